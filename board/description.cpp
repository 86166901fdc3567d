#include "board/description.h"

#include <QCoreApplication>
#include <utility>

#include "board/board_model.h"
#include "board/integer_text.h"

namespace pelunda {

namespace {

// The texts of the faults: Russian as written here, in the interface's language when shown.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BoardDescription)
};

constexpr int kMinPoints = 2;

// Flag lines are read by position; the caller has made sure the line has four characters.
bool FlagSet(const QString& flagLine, int position) {
    return flagLine[position - 1] == u'1';
}

bool IsBomb(const QString& flagLine) {
    return QStringView(flagLine).left(4) == u"0000";
}

DescriptionFault Fault(int requirement, int line, QString reason) {
    return DescriptionFault{requirement, line, std::move(reason)};
}

// The flag lines of points 1..n-1: four characters "0" or "1" each, and no move that leads past
// the finish.
std::optional<DescriptionFault> CheckMoveFlags(const QStringList& lines, int32_t n) {
    const auto flagLineOf = [n](int point) { return 2 * n + 3 + point; };
    for (int point = 1; point <= n - 1; ++point) {
        const QString& flags = lines[flagLineOf(point)];
        bool wellFormed = flags.size() >= 4;
        for (int position = 0; wellFormed && position < 4; ++position) {
            wellFormed = flags[position] == u'0' || flags[position] == u'1';
        }
        if (!wellFormed) {
            return Fault(
                2, flagLineOf(point),
                Texts::tr("ходы точки %1 не записаны четырьмя знаками «0» или «1»").arg(point));
        }
    }

    for (int point = 1; point <= n - 1; ++point) {
        if (point > n - 4 && FlagSet(lines[flagLineOf(point)], 4)) {
            return Fault(3, flagLineOf(point),
                         Texts::tr("ход 4 с точки %1 ведёт за финиш").arg(point));
        }
    }

    // Bomb lines are "0000", so they never carry a move that these checks could find.
    const auto moveFault = [&](int point, int move) -> std::optional<DescriptionFault> {
        if (point < 1 || !FlagSet(lines[flagLineOf(point)], move))
            return std::nullopt;
        return Fault(4, flagLineOf(point),
                     Texts::tr("ход %1 с точки %2 ведёт за финиш").arg(move).arg(point));
    };
    for (const auto& fault : {moveFault(n - 2, 3), moveFault(n - 1, 2), moveFault(n - 1, 3)}) {
        if (fault)
            return fault;
    }
    return std::nullopt;
}

}  // namespace

QStringList SplitDescription(const QString& text) {
    return text.split(u'\n');
}

std::optional<DescriptionFault> CheckDescription(const QStringList& lines) {
    // N decides everything else, so line 0 is judged before the requirements are taken in order.
    const std::optional<int32_t> pointCount = lines.isEmpty() ? std::nullopt : ParseInt32(lines[0]);
    if (!pointCount) {
        return Fault(2, 0, Texts::tr("число точек не записано целым числом"));
    }
    const int32_t n = *pointCount;
    if (n < kMinPoints || n > kMaxPoints) {
        return Fault(1, 0,
                     Texts::tr("число точек %1 вне пределов от %2 до %3")
                         .arg(n)
                         .arg(kMinPoints)
                         .arg(kMaxPoints));
    }

    const int needed = 3 * n + 3;
    if (lines.size() < needed) {
        return Fault(2, -1,
                     Texts::tr("строк в описании %1, а при числе точек %2 их нужно не меньше %3")
                         .arg(lines.size())
                         .arg(n)
                         .arg(needed));
    }
    const std::optional<int32_t> diameter = ParseInt32(lines[1]);
    if (!diameter) {
        return Fault(2, 1, Texts::tr("диаметр фишки не записан целым числом"));
    }
    for (int line = 3; line <= 2 * n + 2; ++line) {
        if (!ParseInt32(lines[line])) {
            return Fault(
                2, line,
                Texts::tr("координата точки %1 не записана целым числом").arg((line - 1) / 2));
        }
    }

    if (const std::optional<DescriptionFault> fault = CheckMoveFlags(lines, n))
        return fault;

    const auto flagLineOf = [n](int point) { return 2 * n + 3 + point; };
    if (*diameter <= 0) {
        return Fault(5, 1, Texts::tr("диаметр фишки %1, а должен быть больше нуля").arg(*diameter));
    }

    if (IsBomb(lines[flagLineOf(1)])) {
        return Fault(6, flagLineOf(1), Texts::tr("точка 1 не может быть бомбой"));
    }
    return std::nullopt;
}

}  // namespace pelunda
