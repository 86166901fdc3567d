#pragma once
// The host's commands that keys and menus reach, made once and shared by both windows: each a
// QAction that calls the game and is enabled when the game offers it now. The keys work from
// either window (each window has its own shortcut for the same action); the menu items are in
// the control window's context menu.
//
//   F2 rules or board     F3 pause or resume     F4 end the game
//   F5 add time           F6 take away time      F11 full screen     Ctrl+Z undo
//   F10 the phone remote on or off (in the menus of both windows)
//   Ctrl+N a new game with the same teams, once the results are shown (in the menus of both
//          windows then, and only then)
//   Shift+F1 the host's guide ("Справка", also in the menu)
//   F7 the board window to the next screen (in the menus of both windows)
//   F9 the view for the back row, on or off (also in the menus of both windows; kept in the
//      user's settings)
//   "Язык: Русский / English", the interface's language (in the menus of both windows)
//
// A text box claims Ctrl+Z for its own text; in this program the key takes back a move.

#include <QObject>
#include <QStringList>
#include <functional>

#include "settings/language.h"

class QAction;
class QKeySequence;
class QUrl;
class QWidget;

namespace pelunda {

class Game;

class GameActions : public QObject {
    Q_OBJECT

  public:
    GameActions(Game& game, QWidget* boardWindow, QWidget* controlWindow);

    QAction* Undo() const { return undo_; }
    QAction* NewGame() const { return newGame_; }
    QAction* Rules() const { return rules_; }
    QAction* Pause() const { return pause_; }
    QAction* End() const { return end_; }
    QAction* AddTime() const { return addTime_; }
    QAction* TakeAwayTime() const { return takeAwayTime_; }
    QAction* FullScreen() const { return fullScreen_; }
    // Whoever places the windows connects to it.
    QAction* NextScreen() const { return nextScreen_; }
    QAction* PhoneRemote() const { return phoneRemote_; }
    QAction* Guide() const { return guide_; }
    QAction* BackRowView() const { return backRowView_; }
    QAction* LanguageSwitch() const { return language_; }

    // How "Справка" opens the guide, and where it looks for it (the desktop's browser and the
    // install prefix in the program; stand-ins in tests).
    void UseGuide(QStringList candidates, std::function<bool(const QUrl&)> open);
    // The guide of the interface's language, from the install prefix.
    void UseGuideIn(Language language);

  signals:
    // The view for the back row was turned on or off (and the setting kept).
    void backRowViewToggled(bool on);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // text: a source text of the context "pelunda::GameActions".
    QAction* Make(const char* text, const QString& name, const QKeySequence& keys);
    void MakeGameKeys();
    void MakeMenuItems();
    void MakeLanguageItem();
    void ShowPhase();
    // The minutes F5 and F6 add or take away: the spinner's, at least one.
    int KeyMinutes() const;

    Game& game_;
    QWidget* boardWindow_;
    QWidget* controlWindow_;
    QAction* undo_ = nullptr;
    QAction* newGame_ = nullptr;
    QAction* rules_ = nullptr;
    QAction* pause_ = nullptr;
    QAction* end_ = nullptr;
    QAction* addTime_ = nullptr;
    QAction* takeAwayTime_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QAction* nextScreen_ = nullptr;
    QAction* phoneRemote_ = nullptr;
    QAction* guide_ = nullptr;
    QAction* backRowView_ = nullptr;
    QAction* language_ = nullptr;
    QStringList guideCandidates_;
    std::function<bool(const QUrl&)> openGuide_;
};

}  // namespace pelunda
