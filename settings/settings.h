#pragma once
// The user's settings, one typed accessor a setting. They are kept in the program's settings
// file, ~/.config/pelunda/pelunda.conf (XDG_CONFIG_HOME), which the game and the board editor
// share; the phone remote's port in remote.ini beside it. Every read and write goes to the file
// at once, so that a second program and the next start see what was set.
//
//   language      [General] language=ru|en       the interface's language; Russian without it
//   muted         [General] sound/muted          F8
//   back-row view [General] view/backRow         F9
//   remote port   remote.ini port=               8480 unless another port from 1024 on is kept
//   recent boards [editor] recentBoards          the board folders the editor opened last

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "settings/language.h"

namespace pelunda {

class Settings {
  public:
    // The port the phone remote asks for unless the settings keep another.
    static constexpr quint16 kDefaultRemotePort = 8480;

    // The settings of the user the program runs as.
    Settings() = default;
    // The settings of a program run with XDG_CONFIG_HOME=configFolder (the editor's trial of a
    // board, which has a home of its own).
    explicit Settings(QString configFolder);

    Language InterfaceLanguage() const;
    void SetInterfaceLanguage(Language language);

    bool Muted() const;
    void SetMuted(bool muted);

    bool BackRowView() const;
    void SetBackRowView(bool on);

    // The port kept, written into remote.ini when there is none yet so that the host can find
    // where to change it.
    quint16 RemotePort() const;

    // The board folders the editor opened, the latest first, as they were kept: whether each is
    // still there is the editor's to see.
    QStringList RecentBoards() const;
    void SetRecentBoards(const QStringList& folders);

  private:
    QSettings ProgramFile() const;
    QSettings RemoteFile() const;

    QString configFolder_;  // empty: the user's own
};

}  // namespace pelunda
