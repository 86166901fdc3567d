// The clock's journal: which line of it a save takes, and what counts as a change of the clock
// alone.

#include <gtest/gtest.h>

#include "engine/clock_journal.h"

namespace pelunda {
namespace {

GameRecord Running() {
    GameRecord record;
    record.phase = GamePhase::Running;
    record.state.Time = 600;
    record.play.secondsPlayed = 300;
    record.state.ShowNotice = 0;
    return record;
}

// Rule: the last whole line of the save's key is taken; lines of another key, a line cut short
// by a kill and lines that do not read are passed over; with none the record stays.
TEST(ClockJournalTest, TheLastWholeLineOfTheSaveIsTaken) {
    const QByteArray a1 = ClockLine(QStringLiteral("a"), {599, 301, 0});
    const QByteArray a2 = ClockLine(QStringLiteral("a"), {598, 302, 3});
    const QByteArray b1 = ClockLine(QStringLiteral("b"), {100, 800, 0});
    struct Case {
        const char* name;
        QByteArray journal;
        std::optional<ClockFacts> taken;
    };
    const std::vector<Case> cases = {
        {"empty", "", std::nullopt},
        {"one line", a1, ClockFacts{599, 301, 0}},
        {"the last of two", a1 + a2, ClockFacts{598, 302, 3}},
        {"another save's line after", a1 + b1, ClockFacts{599, 301, 0}},
        {"only another save's lines", b1 + b1, std::nullopt},
        {"the last cut short", a1 + a2.left(a2.size() - 4), ClockFacts{599, 301, 0}},
        {"the last without its newline", a1 + a2.chopped(1), ClockFacts{599, 301, 0}},
        {"a line of noise between", a1 + "\x01\xff{not json\n" + a2, ClockFacts{598, 302, 3}},
        {"a time in halves",
         a1 + R"({"key":"a","notice":0,"played":302,"time":598.5})"
              "\n",
         ClockFacts{599, 301, 0}},
        {"seconds played below zero",
         a1 + R"({"key":"a","notice":0,"played":-1,"time":598})"
              "\n",
         ClockFacts{599, 301, 0}},
        {"a field missing",
         a1 + R"({"key":"a","played":302,"time":598})"
              "\n",
         ClockFacts{599, 301, 0}},
        {"a key of another kind",
         a1 + R"({"key":7,"notice":0,"played":302,"time":598})"
              "\n",
         ClockFacts{599, 301, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord record = Running();
        const bool taken = ApplyClockJournal(c.journal, QStringLiteral("a"), record);
        EXPECT_EQ(taken, c.taken.has_value());
        EXPECT_EQ(ClockFactsOf(record), c.taken.value_or(ClockFactsOf(Running())));
    }
    GameRecord record = Running();
    EXPECT_FALSE(ApplyClockJournal(a1, QString(), record)) << "a save without a key";
}

// Rule: the clock's second, time added and the notice's countdown are the clock alone; a score,
// a phase or a name is a change of the game.
TEST(ClockJournalTest, OnlyTheClocksFactsAreTheClock) {
    const GameRecord written = Running();
    struct Case {
        const char* name;
        void (*change)(GameRecord&);
        bool clockAlone;
    };
    const std::vector<Case> cases = {
        {"nothing", [](GameRecord&) {}, true},
        {"a second", [](GameRecord& r) { r.state.Time -= 1, r.play.secondsPlayed += 1; }, true},
        {"time added", [](GameRecord& r) { r.state.Time += 300; }, true},
        {"the notice counting down", [](GameRecord& r) { r.state.ShowNotice = 4; }, true},
        {"a score", [](GameRecord& r) { r.state.Teams_Scores[2] = 3; }, false},
        {"the pause", [](GameRecord& r) { r.phase = GamePhase::Paused; }, false},
        {"a name", [](GameRecord& r) { r.teams[0].consoleName = QStringLiteral("Совы"); }, false},
        {"a finish time", [](GameRecord& r) { r.play.finishedAfter[1] = 40; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameRecord now = written;
        c.change(now);
        EXPECT_EQ(OnlyTheClockMoved(written, now), c.clockAlone);
    }
}

}  // namespace
}  // namespace pelunda
