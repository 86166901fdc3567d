/*
 * Writes the object names of per-slot controls and reads slot and button numbers back from fixed
 * character positions. The readers look at those positions alone, not at the letters around them,
 * so the caller must already know which kind of name it holds.
 */
#include "app/control_names.h"

namespace pelunda {

namespace {
std::optional<int> DigitAt(const QString& name, qsizetype position) {
    if (name.size() <= position || !name[position].isDigit())
        return std::nullopt;
    return name[position].digitValue();
}
}  // namespace

QString TeamButtonName(int slot, int button) {
    return QStringLiteral("Team%1_%2_Btn").arg(slot).arg(button);
}

QString NameBoxName(int slot) {
    return QStringLiteral("Teams_TB_") + QString::number(slot);
}

QString TeamPanelName(int slot) {
    return QStringLiteral("Teams_Grids_") + QString::number(slot);
}

QString TeamLabelName(int slot) {
    return QStringLiteral("Teams_Label_") + QString::number(slot);
}

QString ResultLabelName(int slot) {
    return QStringLiteral("TeamsRes_Label_") + QString::number(slot);
}

// "Team3_1_Btn" gives slot 3 and button 1. A two-digit slot would push the button's digit along.
std::optional<TeamButtonId> TeamButtonFromName(const QString& name) {
    const std::optional<int> slot = DigitAt(name, 4);
    const std::optional<int> button = DigitAt(name, 6);
    if (!slot || !button)
        return std::nullopt;
    return TeamButtonId{*slot, *button};
}

std::optional<int> SlotFromTeamButtonName(const QString& name) {
    return DigitAt(name, 4);
}

std::optional<int> SlotFromNameBoxName(const QString& name) {
    return DigitAt(name, 9);
}

}  // namespace pelunda
