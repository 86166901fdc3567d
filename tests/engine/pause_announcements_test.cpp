// What the host tells the room during a pause: the line goes on saying that the game is paused,
// and the messages sent and the time changed meanwhile are announced after the resume, each for
// its five seconds, the time first, once, as it then stands.

#include <QStringList>

#include <gtest/gtest.h>

#include "board/board_set.h"
#include "engine/game.h"

namespace pelunda::testing {
namespace {

const QString kPaused = QStringLiteral("Игра поставлена на паузу");
const QString kResumed = QStringLiteral("Игра возобновлена! Всем удачи :)");

class PauseAnnouncements : public ::testing::Test {
  protected:
    void SetUp() override {
        game.UseBoards(4, [set = BoardSet()](int field) { return set.ReadDescription(field + 1); });
        game.TypeName(0, QStringLiteral("Совы"));
        ASSERT_EQ(game.Register(0), Verdict::Done);
        ASSERT_EQ(game.SetMinutes(20), Verdict::Done);
        ASSERT_EQ(game.Start(), Verdict::Done);
        for (int i = 0; i < 10; ++i)
            game.ClockTick();
        ASSERT_EQ(game.Pause(), Verdict::Done);
    }
    // The texts the line shows, in order, over `seconds` of the clock after the resume (the
    // resume's own line first).
    QStringList LinesAfterResume(int seconds = 40) {
        QStringList lines;
        EXPECT_EQ(game.Resume(), Verdict::Done);
        lines << game.Notice();
        for (int i = 0; i < seconds; ++i) {
            game.ClockTick();
            if (!game.Notice().isEmpty() && game.Notice() != lines.last())
                lines << game.Notice();
        }
        return lines;
    }

    GameState state;
    Game game{state};
};

// Rule: a message and time changes during the pause leave the pause's line on show; the time
// counts at once, on the clock.
TEST_F(PauseAnnouncements, ThePauseLineStays) {
    const int64_t before = state.Time;
    EXPECT_EQ(game.SendMessage(QStringLiteral("Через минуту продолжим")), Verdict::Done);
    EXPECT_EQ(game.AddTime(5), Verdict::Done);
    EXPECT_EQ(game.TakeAwayTime(2), Verdict::Done);
    EXPECT_EQ(game.Notice(), kPaused);
    EXPECT_EQ(state.Time, before + 3 * 60);
    EXPECT_EQ(game.ClockText(), QStringLiteral("22:50"));
    EXPECT_EQ(game.HeldMessages(), QStringList{QStringLiteral("Через минуту продолжим")});
}

// Rule: after the resume's line, the time changed as it then stands (once, whatever the host
// did back and forth; nothing when it came back to where it was), then the messages in the
// order they were sent, each shown for five seconds of the clock.
TEST_F(PauseAnnouncements, AnnouncedAfterTheResumeInOrder) {
    const struct {
        const char* name;
        std::vector<int> changes;  // minutes: added when positive, taken away when negative
        QStringList messages;
        QStringList lines;  // after the resume's own
    } cases[] = {
        {"a message", {}, {"Тише!"}, {"Тише!"}},
        {"two messages", {}, {"Раз", "Два"}, {"Раз", "Два"}},
        {"time added twice, a message",
         {5, 2},
         {"Второй тур"},
         {"Игра продлена на 7 минут", "Второй тур"}},
        {"time added and more taken away", {3, -5}, {}, {"Игра закончится раньше на 2 минут"}},
        {"time added and taken away again", {4, -4}, {"Ещё"}, {"Ещё"}},
        {"nothing", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(game.Paused());
        for (int minutes : c.changes)
            ASSERT_EQ(minutes > 0 ? game.AddTime(minutes) : game.TakeAwayTime(-minutes),
                      Verdict::Done);
        for (const QString& message : c.messages)
            ASSERT_EQ(game.SendMessage(message), Verdict::Done);
        const QStringList lines = LinesAfterResume();
        EXPECT_EQ(lines, QStringList{kResumed} + c.lines);
        EXPECT_TRUE(game.Notice().isEmpty()) << game.Notice().toStdString();
        EXPECT_TRUE(game.HeldMessages().isEmpty());
        ASSERT_EQ(game.Pause(), Verdict::Done);
    }
}

// Rule: each held line is on show as long as a message sent while the clock runs.
TEST_F(PauseAnnouncements, EachHeldLineIsShownAsLongAsAnyMessage) {
    const auto secondsShown = [this](const QString& text) {
        int seconds = 0;
        for (int i = 0; i < 30; ++i) {
            game.ClockTick();
            seconds += game.Notice() == text ? 1 : 0;
        }
        return seconds;
    };
    ASSERT_EQ(game.Resume(), Verdict::Done);
    secondsShown(kResumed);
    ASSERT_EQ(game.SendMessage(QStringLiteral("Сразу")), Verdict::Done);
    const int running = secondsShown(QStringLiteral("Сразу"));
    ASSERT_GE(running, 4);
    ASSERT_EQ(game.Pause(), Verdict::Done);
    game.SendMessage(QStringLiteral("Первое"));
    game.SendMessage(QStringLiteral("Второе"));
    ASSERT_EQ(game.Resume(), Verdict::Done);
    QStringList seconds;
    for (int i = 0; i < 30; ++i) {
        game.ClockTick();
        seconds << game.Notice();
    }
    EXPECT_EQ(seconds.count(QStringLiteral("Первое")), running);
    EXPECT_EQ(seconds.count(QStringLiteral("Второе")), running);
    EXPECT_LT(seconds.indexOf(QStringLiteral("Первое")), seconds.indexOf(QStringLiteral("Второе")));
}

// Rule: the end drops what was held: the game comes back from the results (undo) and resumes
// without it.
TEST_F(PauseAnnouncements, TheEndDropsWhatWasHeld) {
    game.SendMessage(QStringLiteral("Забытое"));
    game.AddTime(5);
    ASSERT_EQ(game.End(), Verdict::Done);
    EXPECT_TRUE(game.HeldMessages().isEmpty());
    ASSERT_EQ(game.Undo(), Verdict::Done);
    ASSERT_TRUE(game.Paused());
    EXPECT_EQ(LinesAfterResume(), QStringList{kResumed});
}

// Rule: while the clock runs a message is on the line at once, as before.
TEST_F(PauseAnnouncements, RunningTheMessageIsShownAtOnce) {
    ASSERT_EQ(game.Resume(), Verdict::Done);
    ASSERT_EQ(game.SendMessage(QStringLiteral("Сейчас")), Verdict::Done);
    EXPECT_EQ(game.Notice(), QStringLiteral("Сейчас"));
    ASSERT_EQ(game.AddTime(1), Verdict::Done);
    EXPECT_EQ(game.Notice(), QStringLiteral("Игра продлена на 1 минут"));
}

}  // namespace
}  // namespace pelunda::testing
