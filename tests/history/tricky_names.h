#pragma once
// Team names that a spreadsheet file or a database could break: quotes, commas, line breaks,
// emoji, a leading space, a lone quote.

#include <QString>
#include <QStringList>

namespace pelunda::testing {

inline QStringList TrickyNames() {
    return {QStringLiteral("Совы \"Ночные\", 5-й «А»"),
            QStringLiteral("Лисы\nи волки"),
            QStringLiteral("🦊 Лисички 🎲"),
            QStringLiteral("\""),
            QStringLiteral(","),
            QStringLiteral("Строка\r\nвторая"),
            QStringLiteral(" пробел впереди"),
            QStringLiteral("=1+2"),
            QStringLiteral("Ёжики; точка с запятой"),
            QStringLiteral("")};
}

}  // namespace pelunda::testing
