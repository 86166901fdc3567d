// The cues through whole games: one cue for each event of the game, none for what happens
// during a pause unless the host did it, the last minute's cue and colour, and silence once the
// host mutes (remembered for the next run).

#include <QAction>

#include "engine/clock_warning.h"
#include "sound/cue_fixture.h"
#include "views/results_views.h"
#include "widgets/looks.h"

namespace pelunda::testing {
namespace {

class CuesThroughGames : public CueFixture {};

TEST_F(CuesThroughGames, EveryEventOfAGameSoundsItsCueOnce) {
    Register(0, QStringLiteral("Совы"));
    Register(1, QStringLiteral("Лисы"));
    SetMinutes(3);
    Click(Button("Game_Btn"));
    board->JoinBoardThread();
    ProcessEvents();
    EXPECT_EQ(Heard(), QStringLiteral("start"));

    // Совы: a step, the shortcut, two threes, and a step back onto the bomb at point 11.
    for (int k : {0, 3, 2, 2, 4})
        Move(0, k);
    EXPECT_EQ(state.Teams_Scores[0], 1);
    EXPECT_EQ(Heard(), QStringLiteral("start shortcut bomb"));

    // Лисы to the finish, with two shortcuts on the way.
    MoveToLastButOne(1);
    Move(1, 0);
    EXPECT_EQ(state.PlaceOf(1), 1);
    EXPECT_EQ(Heard(), QStringLiteral("start shortcut bomb shortcut shortcut finish"));

    Tick(119);
    EXPECT_EQ(Clock(), QStringLiteral("1:01"));
    EXPECT_EQ(played->size(), 6u);
    Tick();
    EXPECT_EQ(Heard(), QStringLiteral("start shortcut bomb shortcut shortcut finish one_minute"));
    EXPECT_EQ(played->back().timeLeft, 60);
    Tick(60);
    EXPECT_EQ(Caption("Game_Btn"), kExit);
    EXPECT_EQ(Heard(),
              QStringLiteral("start shortcut bomb shortcut shortcut finish one_minute end"));
    EXPECT_EQ(played->back().timeLeft, 0);
}

TEST_F(CuesThroughGames, APauseSilencesTheGameButNotTheHostsOwnActions) {
    StartWith({0, 3}, 5);
    for (int k : {0, 3, 2, 2})
        Move(0, k);
    ASSERT_EQ(state.Teams_Scores[0], 12);
    const QString before = Heard();
    EXPECT_EQ(before, QStringLiteral("start shortcut"));

    // The token is on its way to the bomb when the host pauses; it explodes during the pause.
    Click(TeamButton(0, 4));
    game->AnimationTick();
    Click(Button("PauseGame_Btn"));
    RunAnimation();
    EXPECT_EQ(state.Teams_Scores[0], 1);
    EXPECT_EQ(Heard(), before) << "the bomb sounded during the pause";

    // The host takes four of the five minutes away: the clock shows its last minute.
    TypeSpinnerText("4");
    Click(Button("DecTime"));
    EXPECT_EQ(Clock(), QStringLiteral("1:00"));
    EXPECT_EQ(Heard(), before + QStringLiteral(" one_minute"));
    // And ends the game while it is paused.
    Click(Button("Game_Btn"));
    EXPECT_EQ(Caption("Game_Btn"), kExit);
    EXPECT_EQ(Heard(), before + QStringLiteral(" one_minute end"));
}

TEST_F(CuesThroughGames, TokensThatArriveAfterTheEndMakeNoSound) {
    StartWith({0, 5}, 5);
    for (int k : {0, 3, 2, 2})
        Move(0, k);
    Click(TeamButton(0, 4));  // back onto the bomb
    game->AnimationTick();
    Click(Button("Game_Btn"));
    const QString atTheEnd = Heard();
    EXPECT_EQ(atTheEnd, QStringLiteral("start shortcut end"));
    RunAnimation();
    EXPECT_EQ(state.Teams_Scores[0], 1);
    EXPECT_EQ(Heard(), atTheEnd);
}

TEST_F(CuesThroughGames, TheLastMinuteTurnsTheClockAndAddedTimeTurnsItBack) {
    ASSERT_GE(ContrastRatio(kClockWarningColor, kDesktopColor), 4.5);
    StartWith({2}, 2);
    EXPECT_EQ(ClockColour(), QColor(Qt::white));
    Tick(59);
    EXPECT_EQ(Clock(), QStringLiteral("1:01"));
    EXPECT_EQ(ClockColour(), QColor(Qt::white));
    Tick();
    EXPECT_EQ(ClockColour(), kClockWarningColor);
    EXPECT_EQ(Heard(), QStringLiteral("start one_minute"));
    Tick(30);
    EXPECT_EQ(ClockColour(), kClockWarningColor);
    EXPECT_EQ(played->size(), 2u) << "one cue for the last minute, not one a second";

    TypeSpinnerText("1");
    Click(Button("IncTime"));
    EXPECT_EQ(Clock(), QStringLiteral("1:30"));
    EXPECT_EQ(ClockColour(), QColor(Qt::white));
    Tick(30);
    EXPECT_EQ(ClockColour(), kClockWarningColor);
    EXPECT_EQ(Heard(), QStringLiteral("start one_minute one_minute"));

    Click(Button("Game_Btn"));
    EXPECT_EQ(Clock(), QStringLiteral("Результаты"));
    EXPECT_EQ(ClockColour(), QColor(Qt::white));
}

TEST_F(CuesThroughGames, AOneMinuteGameWarnsFromItsStartWithoutASecondCue) {
    StartWith({0}, 1);
    EXPECT_EQ(ClockColour(), kClockWarningColor);
    Tick(59);
    Tick();
    EXPECT_EQ(Heard(), QStringLiteral("start end"));
}

TEST_F(CuesThroughGames, MutingOnF8SilencesEveryCueAndIsRememberedForTheNextRun) {
    EXPECT_EQ(control->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction* mute = program->Results().MuteAction();
    ASSERT_TRUE(control->actions().contains(mute));
    EXPECT_TRUE(mute->isCheckable());
    EXPECT_EQ(mute->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_FALSE(mute->isChecked());

    PressInControlWindow(Qt::Key_F8);
    EXPECT_TRUE(program->Events().Muted());
    EXPECT_TRUE(mute->isChecked());

    // The next run starts muted, and plays nothing through a whole game.
    Build();
    played = std::make_shared<std::vector<PlayedCue>>();
    program->Events().UseSound(std::make_unique<RecordingSoundCues>(played, state));
    EXPECT_TRUE(program->Events().Muted());
    EXPECT_TRUE(program->Results().MuteAction()->isChecked());
    StartWith({0, 1}, 2);
    for (int k : {0, 3, 2, 2, 4})
        Move(0, k);
    Tick(120);
    EXPECT_EQ(Caption("Game_Btn"), kExit);
    EXPECT_EQ(Heard(), QString());

    // Sound back on from the context menu's item: the next cue is heard.
    program->Results().MuteAction()->trigger();
    EXPECT_FALSE(program->Events().Muted());
    Build();
    Listen();
    StartWith({0}, 5);
    EXPECT_EQ(Heard(), QStringLiteral("start"));
}

}  // namespace
}  // namespace pelunda::testing
