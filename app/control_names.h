#pragma once
// The object names of the controls that a shared handler tells apart by name, written and read
// here only. Per-slot names carry the slot as one decimal digit at a fixed position:
// "Team<slot>_<button>_Btn" (positions 4 and 6), "Teams_TB_<slot>" (position 9); the others are
// compared whole.

#include <QString>
#include <optional>

namespace pelunda {

inline const QString kPrevFieldName = QStringLiteral("PrevField_Btn");
inline const QString kNextFieldName = QStringLiteral("NextField_Btn");
inline const QString kIncTimeName = QStringLiteral("IncTime");
inline const QString kDecTimeName = QStringLiteral("DecTime");

QString TeamButtonName(int slot, int button);  // "Team3_1_Btn"
QString NameBoxName(int slot);                 // "Teams_TB_3"
QString TeamPanelName(int slot);               // "Teams_Grids_3"
QString TeamLabelName(int slot);               // "Teams_Label_3"
QString ResultLabelName(int slot);             // "TeamsRes_Label_3"

// Slot and button of a team button from its name: the digits at positions 4 and 6.
struct TeamButtonId {
    int slot = 0;
    int button = 0;
};
std::optional<TeamButtonId> TeamButtonFromName(const QString& name);

// The slot of a team button from the digit at position 4 alone, as the panel's own buttons
// (save and delete) are told apart.
std::optional<int> SlotFromTeamButtonName(const QString& name);

// The slot of a name box from the digit at position 9.
std::optional<int> SlotFromNameBoxName(const QString& name);

}  // namespace pelunda
