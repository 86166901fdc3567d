// The whole game once more with the interface in English (language=en in the settings file):
// the captions are the named ones, read in the new language, the game's own texts are taken from
// the translation, and a few are spelled out so that a translation that fell back to Russian
// fails. No phase is read from a text: the game's phase is asked of the model.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "host_fixture.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "support/settings_file.h"

namespace pelunda::testing {
namespace {

QString GameText(const char* source, int n = -1) {
    return QCoreApplication::translate("pelunda::Game", source, nullptr, n);
}

class WholeGameEnglishTest : public HostFixture {
  protected:
    void SetUp() override {
        UserSettings().setValue(kLanguageKey, QStringLiteral("en"));
        HostFixture::SetUp();
        ProcessEvents();
    }
    void TearDown() override {
        HostFixture::TearDown();
        UserSettings().remove(kLanguageKey);
    }
};

TEST_F(WholeGameEnglishTest, HostRunsAGameToTheEndOfItsTime) {
    ASSERT_EQ(program->Languages().Current(), Language::English);
    EXPECT_EQ(Caption("Game_Btn"), QStringLiteral("To start, enter\nteams and length"));
    Register(0, QStringLiteral("Owls"));
    Register(4, QStringLiteral("Foxes"));
    TypeSpinnerText("5");
    ASSERT_EQ(Caption("Game_Btn"), kStartGame.Text());
    Click(Button("Game_Btn"));
    board->JoinBoardThread();
    ProcessEvents();
    ASSERT_EQ(game->Phase(), GamePhase::Running);
    EXPECT_EQ(Caption("Game_Btn"), kFinishGame.Text());
    EXPECT_EQ(Clock(), QStringLiteral("5:00"));
    EXPECT_EQ(Notice(), QStringLiteral("The game has started! Good luck, everyone :)"));

    Move(0, 1);
    EXPECT_EQ(Notice(), QStringLiteral("Team “Owls” takes the lead!"));
    Tick(10);
    EXPECT_TRUE(Notice().isEmpty());

    Click(TeamButton(4, 0));
    game->AnimationTick();
    EXPECT_EQ(Caption("ShowRules_Btn"), kRulesBlocked.Text());
    RunAnimation();
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowRules.Text());

    Click(Button("PauseGame_Btn"));
    ASSERT_EQ(game->Phase(), GamePhase::Paused);
    EXPECT_EQ(Notice(), GameText("Игра поставлена на паузу"));
    EXPECT_EQ(Caption("PauseGame_Btn"), QStringLiteral("Resume the game"));
    TypeSpinnerText("1");
    Click(Button("IncTime"));
    EXPECT_EQ(state.Time, 350);
    Click(Button("PauseGame_Btn"));
    ASSERT_EQ(game->Phase(), GamePhase::Running);
    EXPECT_EQ(Notice(), GameText("Игра возобновлена! Всем удачи :)"));
    EXPECT_EQ(Caption("PauseGame_Btn"), kPause.Text());

    // One minute and two: the English plural that Russian does without.
    Click(Button("IncTime"));
    EXPECT_EQ(Notice(), QStringLiteral("Game extended by 1 minute"));
    TypeSpinnerText("2");
    Click(Button("DecTime"));
    EXPECT_EQ(Notice(), QStringLiteral("The game will end 2 minutes earlier"));
    EXPECT_EQ(Notice(), GameText("Игра закончится раньше на %n минут", 2));

    Tick(static_cast<int>(state.Time) - 1);
    EXPECT_EQ(Caption("Game_Btn"), kFinishGame.Text());
    Tick();
    ASSERT_EQ(game->Phase(), GamePhase::Finished);
    EXPECT_EQ(Caption("Game_Btn"), kExit.Text());
    EXPECT_EQ(Caption("Game_Btn"), QStringLiteral("Exit"));
    EXPECT_EQ(Clock(), QStringLiteral("Results"));
    EXPECT_EQ(Notice(), GameText("Игра окончена! Всем спасибо за участие :)"));
    EXPECT_EQ(ResultLabel(0)->text(), QStringLiteral("Owls\nPlace 1"));
    EXPECT_EQ(ResultLabel(1)->text(), QStringLiteral("Brown"));
    EXPECT_EQ(NameLabel(4)->text(), QStringLiteral("Foxes\nPlace 2"));

    Click(Button("ShowRules_Btn"));
    EXPECT_EQ(Caption("ShowRules_Btn"), kShowBoard.Text());
}

}  // namespace
}  // namespace pelunda::testing
