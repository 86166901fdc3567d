#pragma once
// The user's settings file of the program (~/.config/pelunda/pelunda.conf on Linux).

#include <QSettings>

namespace pelunda {

inline QSettings UserSettings() {
    return QSettings(QStringLiteral("pelunda"), QStringLiteral("pelunda"));
}

}  // namespace pelunda
