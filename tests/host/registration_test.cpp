#include <QColor>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "host_fixture.h"

namespace pelunda::testing {
namespace {

struct CaptionStep {
    const char* event;
    std::function<void()> act;
    QString caption;
};

class RegistrationTest : public HostFixture {
  protected:
    void ExpectCaptions(const std::vector<CaptionStep>& steps) {
        for (const CaptionStep& step : steps) {
            step.act();
            EXPECT_EQ(Caption("Game_Btn"), step.caption) << "after: " << step.event;
        }
    }
    int Span(int slot, int k) {
        return Grid(QStringLiteral("Teams_Grids_%1").arg(slot))->ColumnSpanOf(TeamButton(slot, k));
    }
};

// Game_Btn says what is still missing after every event that sets it: the spinner by its value,
// a save by the value, a delete of the last team by the value, a delete of one of several not
// at all.
TEST_F(RegistrationTest, StartCaptionFollowsEveryEventThatSetsIt) {
    ASSERT_EQ(Caption("Game_Btn"), kNeedTeamsAndLength);
    ExpectCaptions({
        {"spinner 5, no teams", [&] { SetMinutes(5); }, kNeedTeams},
        {"spinner 0", [&] { SetMinutes(0); }, kNeedTeamsAndLength},
        {"save slot 0 with spinner 0", [&] { Register(0, "Совы"); }, kNeedLength},
        {"spinner 5", [&] { SetMinutes(5); }, kStartGame},
        {"spinner 0", [&] { SetMinutes(0); }, kNeedLength},
        {"spinner text typed 10", [&] { TypeSpinnerText("10"); }, kStartGame},
        {"save slot 3", [&] { Register(3, "Лисы"); }, kStartGame},
        {"spinner 0", [&] { SetMinutes(0); }, kNeedLength},
        {"delete slot 0, one of two", [&] { Click(TeamButton(0, 3)); }, kNeedLength},
        {"spinner 5", [&] { SetMinutes(5); }, kStartGame},
        {"delete slot 3, the last, spinner 5", [&] { Click(TeamButton(3, 3)); }, kNeedTeams},
        {"spinner 0", [&] { SetMinutes(0); }, kNeedTeamsAndLength},
        {"save slot 7 with spinner 0", [&] { Register(7, "Волки"); }, kNeedLength},
        {"delete slot 7, the last, spinner 0", [&] { Click(TeamButton(7, 3)); },
         kNeedTeamsAndLength},
    });
}

// While the spinner's text is erased the duration counts as missing, whatever value the spinner
// still holds; a save and a delete of the last team go by the value, a delete of one of several
// leaves the caption alone.
TEST_F(RegistrationTest, StartCaptionFollowsErasedSpinnerText) {
    ExpectCaptions({
        {"save slot 0 with spinner 5",
         [&] {
             SetMinutes(5);
             Register(0, "Совы");
         },
         kStartGame},
        {"spinner text erased, value still 5", [&] { EraseSpinnerText(); }, kNeedLength},
        {"spinner text typed 10", [&] { TypeSpinnerText("10"); }, kStartGame},
        {"spinner text erased, value still 10", [&] { EraseSpinnerText(); }, kNeedLength},
        {"save slot 3, value 10", [&] { Register(3, "Лисы"); }, kStartGame},
        {"spinner text typed 10", [&] { TypeSpinnerText("10"); }, kStartGame},
        {"spinner text erased", [&] { EraseSpinnerText(); }, kNeedLength},
        {"delete slot 0, one of two", [&] { Click(TeamButton(0, 3)); }, kNeedLength},
        {"delete slot 3, the last, value 10", [&] { Click(TeamButton(3, 3)); }, kNeedTeams},
    });
}

// The mark of a registered slot is the transparent background of its result label; typing or
// the spinner never set it, a save sets it, a delete leaves a frameless block of the colour.
TEST_F(RegistrationTest, ResultLabelCarriesTheMark) {
    const QColor green(50, 205, 50);
    BorderLabel* label = ResultLabel(4);
    EXPECT_EQ(label->BackColor(), green);
    EXPECT_EQ(label->BorderWidth, 10);
    EXPECT_EQ(label->text(), QStringLiteral("Зеленый"));

    TypeInto(NameBox(4), QStringLiteral("Лисы"));
    SetMinutes(5);
    EXPECT_EQ(label->BackColor(), green) << "a typed name is not a registration";
    EXPECT_EQ(state.TeamsInGame, 0);
    EXPECT_EQ(Caption("Game_Btn"), kNeedTeams);

    Click(TeamButton(4, 0));
    EXPECT_EQ(label->BackColor().alpha(), 0);
    EXPECT_EQ(label->BorderWidth, 10);
    EXPECT_EQ(label->BorderColor, green);
    EXPECT_EQ(label->text(), QStringLiteral("Лисы"));
    EXPECT_EQ(state.TeamsInGame, 1);
    EXPECT_TRUE(Seen(TeamButton(4, 3)));
    EXPECT_EQ(Caption("Team4_3_Btn"), kDelete);
    EXPECT_EQ(Span(4, 0), 3);

    Click(TeamButton(4, 3));
    EXPECT_EQ(label->BackColor(), green);
    EXPECT_EQ(label->BorderWidth, 0);
    EXPECT_EQ(label->text(), QStringLiteral("Зеленый"));
    EXPECT_EQ(state.TeamsInGame, 0);
    EXPECT_FALSE(Seen(TeamButton(4, 3)));
    EXPECT_EQ(Span(4, 0), 5);
    EXPECT_TRUE(NameBox(4)->text().isEmpty());
    EXPECT_EQ(Caption("Team4_0_Btn"), kEnterName);
}

// A second save of the same slot renews the label's text but counts the team once: one delete
// then leaves no team.
TEST_F(RegistrationTest, SavingTwiceCountsOnce) {
    Register(2, QStringLiteral("Совы"));
    TypeInto(NameBox(2), QStringLiteral("Филины"));
    Click(TeamButton(2, 0));
    EXPECT_EQ(Caption("Team2_0_Btn"), kSave);
    Click(TeamButton(2, 0));
    EXPECT_EQ(state.TeamsInGame, 1);
    EXPECT_EQ(ResultLabel(2)->text(), QStringLiteral("Филины"));

    Click(TeamButton(2, 3));
    EXPECT_EQ(state.TeamsInGame, 0);
    EXPECT_EQ(Caption("Game_Btn"), kNeedTeamsAndLength);
}

// Emptying a registered slot's name box keeps the registration: the first button asks for a
// name and does nothing, the label keeps the saved name, and "Удалить" still unregisters.
TEST_F(RegistrationTest, EmptiedNameBoxKeepsTheRegistration) {
    Register(1, QStringLiteral("Совы"));
    SetMinutes(5);
    TypeInto(NameBox(1), QString());
    ASSERT_TRUE(NameBox(1)->text().isEmpty());
    EXPECT_EQ(Caption("Team1_0_Btn"), kEnterName);
    Click(TeamButton(1, 0));
    EXPECT_EQ(ResultLabel(1)->BackColor().alpha(), 0);
    EXPECT_EQ(ResultLabel(1)->text(), QStringLiteral("Совы"));
    EXPECT_EQ(state.TeamsInGame, 1);
    EXPECT_EQ(Caption("Game_Btn"), kStartGame);

    Click(TeamButton(1, 3));
    EXPECT_EQ(state.TeamsInGame, 0);
    EXPECT_EQ(ResultLabel(1)->BackColor(), QColor(139, 69, 19));
    EXPECT_EQ(Caption("Game_Btn"), kNeedTeams);
}

class NameShownTest : public HostFixture, public ::testing::WithParamInterface<const char*> {};

// A name is used exactly as typed, spaces and markup included, and every label that shows it
// shows those characters: the result label, the name label after the start, the announcements.
TEST_P(NameShownTest, NameIsShownAsTyped) {
    const QString name = QString::fromUtf8(GetParam());
    Register(0, name);
    EXPECT_EQ(ResultLabel(0)->text(), name);
    EXPECT_EQ(ResultLabel(0)->textFormat(), Qt::PlainText);

    StartWith({1}, 45);
    EXPECT_EQ(state.Teams_Scores[0], 1);
    EXPECT_EQ(NameLabel(0)->text(), name);
    EXPECT_EQ(NameLabel(0)->textFormat(), Qt::PlainText);

    // Leaving the shared point 1 ahead of the other team is announced by name.
    Move(0, 0);
    EXPECT_EQ(Notice(),
              QStringLiteral("Команда «") + name + QStringLiteral("» вырывается вперед!"));
    EXPECT_EQ(Label(QStringLiteral("Notification_Label"))->textFormat(), Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(Names, NameShownTest,
                         ::testing::Values("   ", " Ёж  ", "<b>X</b>", "<img src=x>"));

}  // namespace
}  // namespace pelunda::testing
