#pragma once
// Shared by the reliability tests: settings read from the environment (so a failing seed can be
// replayed from the command line), Qt strings in failure messages, and the controls of the windows
// that every test here reaches for.

#include <QByteArray>
#include <QLineEdit>
#include <QSpinBox>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "support/test_support.h"
#include "widgets/table_layout.h"

// Qt strings in failures as UTF-8 text, line breaks escaped.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toUtf8().replace("\n", "\\n").constData() << '"';
}

namespace pelunda::testing {

// A whole number from the environment, or nothing when it is unset or not a number.
inline std::optional<int64_t> EnvNumber(const char* name) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == nullptr || *end != '\0')
        return std::nullopt;
    return static_cast<int64_t>(value);
}

// The line edit inside a spinner, where the host types.
inline QLineEdit* SpinnerEdit(QSpinBox* spinner) {
    return spinner->findChild<QLineEdit*>();
}

inline TableLayout* GridOf(QObject* root, const QString& name) {
    auto* panel = Find<TablePanel>(root, name);
    return panel != nullptr ? panel->Table() : nullptr;
}

}  // namespace pelunda::testing
