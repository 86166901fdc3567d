#pragma once
// The user's settings file as the tests read and write it behind the program's back: raw keys,
// values the program would never write, keys removed.

#include <QSettings>
#include <QString>

namespace pelunda {

inline QSettings UserSettings() {
    return QSettings(QStringLiteral("pelunda"), QStringLiteral("pelunda"));
}

inline const QString kLanguageKey = QStringLiteral("language");

}  // namespace pelunda
