/*
 * Reads and writes the settings through a QSettings object made anew in each call, so no value is
 * cached between calls. ProgramFile serves every setting but the port, which goes through
 * RemoteFile; both pick their file by whether configFolder_ is empty.
 */
#include "settings/settings.h"

#include <QSettings>
#include <utility>

namespace pelunda {

namespace {

const QString kLanguageKey = QStringLiteral("language");
const QString kMutedKey = QStringLiteral("sound/muted");
const QString kBackRowViewKey = QStringLiteral("view/backRow");
const QString kRemotePortKey = QStringLiteral("port");
const QString kRecentBoardsKey = QStringLiteral("editor/recentBoards");

}  // namespace

Settings::Settings(QString configFolder) : configFolder_(std::move(configFolder)) {}

QSettings Settings::ProgramFile() const {
    // QSettings cannot be copied: each return builds it directly in the caller, so a named local
    // would not compile here.
    if (!configFolder_.isEmpty()) {
        return QSettings(configFolder_ + QStringLiteral("/pelunda/pelunda.conf"),
                         QSettings::IniFormat);
    }
    return QSettings(QStringLiteral("pelunda"), QStringLiteral("pelunda"));
}

QSettings Settings::RemoteFile() const {
    if (!configFolder_.isEmpty())
        return QSettings(configFolder_ + QStringLiteral("/pelunda/remote.ini"),
                         QSettings::IniFormat);
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("pelunda"),
                     QStringLiteral("remote"));
}

Language Settings::InterfaceLanguage() const {
    // A missing key reads as an empty string, which is no known code, so it ends in Russian just
    // as "de" would.
    return LanguageOfCode(ProgramFile().value(kLanguageKey).toString()).value_or(Language::Russian);
}

void Settings::SetInterfaceLanguage(Language language) {
    // The temporary is destroyed at the end of the statement, and that writes the change out.
    ProgramFile().setValue(kLanguageKey, LanguageCode(language));
}

bool Settings::Muted() const {
    return ProgramFile().value(kMutedKey, false).toBool();
}

void Settings::SetMuted(bool muted) {
    ProgramFile().setValue(kMutedKey, muted);
}

bool Settings::BackRowView() const {
    return ProgramFile().value(kBackRowViewKey, false).toBool();
}

void Settings::SetBackRowView(bool on) {
    ProgramFile().setValue(kBackRowViewKey, on);
}

quint16 Settings::RemotePort() const {
    QSettings file = RemoteFile();
    // Only an absent key is filled in; an unusable value stays in the file as it is.
    if (!file.contains(kRemotePortKey))
        file.setValue(kRemotePortKey, kDefaultRemotePort);
    bool ok = false;
    // Read as int so that 70000 is seen to be out of range; cast straight to quint16 it would pass
    // as 4464.
    const int port = file.value(kRemotePortKey).toInt(&ok);
    return ok && port >= 1024 && port <= 65535 ? static_cast<quint16>(port) : kDefaultRemotePort;
}

QStringList Settings::RecentBoards() const {
    return ProgramFile().value(kRecentBoardsKey).toStringList();
}

void Settings::SetRecentBoards(const QStringList& folders) {
    ProgramFile().setValue(kRecentBoardsKey, folders);
}

}  // namespace pelunda
