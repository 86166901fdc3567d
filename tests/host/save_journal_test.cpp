// The clock's journal beside the save: while only the clock moves the save is not written again,
// each second is a short line appended beside it, and the next start puts the last line back.

#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "engine/clock_journal.h"
#include "engine/clock_text.h"
#include "keeper_fixture.h"

namespace pelunda::testing {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SaveJournalTest : public KeeperFixture {
  protected:
    QString SavePath() { return program->Keeper().File()->Path(); }
    QString JournalPath() { return program->Keeper().File()->JournalPath(); }
    QString SavedKey() {
        return QJsonDocument::fromJson(Bytes(SavePath()))
            .object()
            .value(QStringLiteral("clock"))
            .toString();
    }
    // The start, the real clock's second kept from coming during the test.
    void Start(std::initializer_list<int> teams) {
        StartWith(teams, 45);
        GameTimer()->start(3600 * 1000);
    }
    // Seconds of the clock, each saved before the next comes.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) {
            Tick();
            Flush();
        }
    }
    // The program ends as a kill would leave it, starts again and the host resumes.
    GameRecord Restarted() {
        BuildKept();
        EXPECT_NE(Notice(), nullptr);
        if (Notice() == nullptr)
            return {};
        resumeText = Notice()->text();
        Answer(QStringLiteral("Resume_Btn"));
        return game->TakeRecord();
    }
    QString resumeText;
};

// Rule: seconds of the clock and time added leave the save as it was: each is one short line of
// the journal, and the next start resumes at the last of them.
TEST_F(SaveJournalTest, TheClockIsJournalLinesAndComesBack) {
    Start({0, 3});
    Move(0, 1);
    Spinner()->setValue(3);
    Flush();
    const QByteArray saved = Bytes(SavePath());
    ASSERT_FALSE(saved.isEmpty());
    Seconds(5);
    Click(Button(QStringLiteral("IncTime")));
    Flush();
    Seconds(2);
    EXPECT_EQ(Bytes(SavePath()), saved);
    const QByteArray journal = Bytes(JournalPath());
    EXPECT_EQ(journal.count('\n'), 8) << journal.constData();
    EXPECT_LT(journal.size(), 8 * 100);
    const GameRecord written = game->TakeRecord();
    ASSERT_EQ(written.play.secondsPlayed, 7);

    const GameRecord resumed = Restarted();
    EXPECT_TRUE(resumeText.contains(ClockText(written.state.Time))) << resumeText.toStdString();
    EXPECT_SAME_GAME(resumed, AsResumed(written));
}

// Rule: a change of the game itself is a whole save again, the journal emptied; and after
// kLinesPerSave lines the game is saved whole whatever happens.
TEST_F(SaveJournalTest, ChangesOfTheGameAndEveryHundredTwentySecondsAreWholeSaves) {
    Start({0, 3});
    Flush();
    Seconds(3);
    const QByteArray beforeMove = Bytes(SavePath());
    Move(3, 0);
    Flush();
    EXPECT_NE(Bytes(SavePath()), beforeMove);
    EXPECT_FALSE(QFile::exists(JournalPath()));
    const QString key = SavedKey();
    Seconds(120);
    EXPECT_EQ(SavedKey(), key);
    EXPECT_EQ(Bytes(JournalPath()).count('\n'), 120);
    Seconds(1);
    EXPECT_NE(SavedKey(), key);
    EXPECT_FALSE(QFile::exists(JournalPath()));
    const GameRecord written = game->TakeRecord();
    EXPECT_SAME_GAME(Restarted(), AsResumed(written));
}

// Rule: a journal that is not the save's own, or not ours, is passed over at the start (the
// save's own clock comes back) and is never written through.
TEST_F(SaveJournalTest, AJournalThatDoesNotFitIsPassedOver) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("notes"));
    struct Case {
        const char* name;
        std::function<void(const QString& journal, const QString& key)> spoil;
    };
    const std::vector<Case> cases = {
        {"an older save's line",
         [](const QString& journal, const QString&) {
             QFile file(journal);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(ClockLine(QStringLiteral("0123abcd"), {5, 2695, 0}));
         }},
        {"a time past what a game holds",
         [](const QString& journal, const QString& key) {
             QFile file(journal);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(ClockLine(key, {int64_t{1} << 52, 0, 0}));
         }},
        {"a link out of the folder",
         [&](const QString& journal, const QString& key) {
             QFile file(outside);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(ClockLine(key, {5, 2695, 0}));
             file.close();
             ASSERT_EQ(::symlink(outside.toUtf8().constData(), journal.toUtf8().constData()), 0);
         }},
        {"a FIFO",
         [](const QString& journal, const QString&) {
             ASSERT_EQ(::mkfifo(journal.toUtf8().constData(), 0600), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drop();
        folder.remove();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        BuildKept();
        Start({1});
        Flush();
        const GameRecord written = game->TakeRecord();
        c.spoil(JournalPath(), SavedKey());
        const QByteArray outsideBefore = Bytes(outside);
        EXPECT_SAME_GAME(Restarted(), AsResumed(written));
        // Resumed, the game is saved whole, and its seconds go to a journal of its own.
        Click(Button(QStringLiteral("PauseGame_Btn")));
        GameTimer()->start(3600 * 1000);
        Flush();
        Seconds(2);
        EXPECT_EQ(Bytes(JournalPath()).count('\n'), 2);
        EXPECT_EQ(Bytes(outside), outsideBefore);
        QFile::remove(outside);
    }
}

}  // namespace
}  // namespace pelunda::testing
