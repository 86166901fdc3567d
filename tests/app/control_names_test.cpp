// The control names that shared handlers read: what the constructor writes, the handlers parse.

#include <QString>
#include <optional>

#include <gtest/gtest.h>

#include "app/control_names.h"
#include "engine/game_state.h"

namespace pelunda {
namespace {

// Slot and button come from the digits at positions 4 and 6 of the control name.
TEST(ControlNamesTest, TeamButtonFromItsName) {
    const std::optional<TeamButtonId> id = TeamButtonFromName(QStringLiteral("Team3_1_Btn"));
    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(id->slot, 3);
    EXPECT_EQ(id->button, 1);
    const std::optional<TeamButtonId> last = TeamButtonFromName(QStringLiteral("Team9_4_Btn"));
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->slot, 9);
    EXPECT_EQ(last->button, 4);
    EXPECT_FALSE(TeamButtonFromName(QStringLiteral("Game_Btn")).has_value());
}

// Every name the constructor gives a slot's controls reads back as that slot (and button).
TEST(ControlNamesTest, GeneratedNamesReadBack) {
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        SCOPED_TRACE(slot);
        for (int button = 0; button < 5; ++button) {
            const QString name = TeamButtonName(slot, button);
            const std::optional<TeamButtonId> id = TeamButtonFromName(name);
            ASSERT_TRUE(id.has_value()) << name.toStdString();
            EXPECT_EQ(id->slot, slot);
            EXPECT_EQ(id->button, button);
            EXPECT_EQ(SlotFromTeamButtonName(name), slot);
        }
        EXPECT_EQ(SlotFromNameBoxName(NameBoxName(slot)), slot);
    }
    EXPECT_EQ(TeamButtonName(3, 1), QStringLiteral("Team3_1_Btn"));
    EXPECT_EQ(NameBoxName(7), QStringLiteral("Teams_TB_7"));
    EXPECT_EQ(TeamPanelName(2), QStringLiteral("Teams_Grids_2"));
    EXPECT_EQ(TeamLabelName(4), QStringLiteral("Teams_Label_4"));
    EXPECT_EQ(ResultLabelName(9), QStringLiteral("TeamsRes_Label_9"));
}

// Names without a digit where the slot or the button stands name no slot.
TEST(ControlNamesTest, NamesWithoutDigitsNameNoSlot) {
    struct Case {
        const char* name;
        bool teamButton;
        bool buttonSlot;
        bool nameBoxSlot;
    };
    const Case cases[] = {
        {"", false, false, false},           {"Team", false, false, false},
        {"Team3", false, true, false},       {"Team3_", false, true, false},
        {"Team3_x_Btn", false, true, false}, {"TeamX_1_Btn", false, false, false},
        {"Teams_TB_", false, false, false},  {"Teams_TB_x", false, false, false},
        {"IncTime", false, false, false},    {"Teams_TB_5", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(TeamButtonFromName(name).has_value(), c.teamButton);
        EXPECT_EQ(SlotFromTeamButtonName(name).has_value(), c.buttonSlot);
        EXPECT_EQ(SlotFromNameBoxName(name).has_value(), c.nameBoxSlot);
    }
}

}  // namespace
}  // namespace pelunda
