// The writer's thread: whatever is handed over last is what the file holds once it is waited
// for, handing over never waits for the disk, a failed write is told with its reason, and the
// writer's end writes what is still handed over.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

#include "services/save_file.h"
#include "services/save_writer.h"

namespace pelunda {
namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Rule: of many saves handed over in a row the last one is in the file after Wait, and none of
// the others is left half written.
TEST(SaveWriterTest, TheLastSaveHandedOverIsTheOneWritten) {
    QTemporaryDir dir;
    SaveFile file(dir.path());
    std::atomic<int> faults{0};
    SaveWriter writer(file, [&](const QString&) { ++faults; });
    for (int i = 0; i < 300; ++i)
        writer.Hand(QByteArray(1000 + i, static_cast<char>('a' + i % 26)));
    writer.Wait();
    EXPECT_EQ(FileBytes(file.Path()), QByteArray(1299, static_cast<char>('a' + 299 % 26)));
    EXPECT_EQ(faults.load(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.json"});
}

// Rule: a write that fails (no folder can be made) is told once per failed write with a reason.
TEST(SaveWriterTest, AFailedWriteIsToldWithItsReason) {
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    SaveFile file(dir.filePath(QStringLiteral("plain/pelunda")));
    std::mutex mutex;
    std::vector<QString> told;
    SaveWriter writer(file, [&](const QString& fault) {
        std::lock_guard<std::mutex> lock(mutex);
        told.push_back(fault);
    });
    writer.Hand("x");
    writer.Wait();
    std::lock_guard<std::mutex> lock(mutex);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].isEmpty());
}

// Rule: the writer's end writes the save still handed over.
TEST(SaveWriterTest, TheEndWritesWhatIsHandedOver) {
    QTemporaryDir dir;
    SaveFile file(dir.path());
    {
        SaveWriter writer(file, nullptr);
        writer.Hand("first");
        writer.Hand("last");
    }
    EXPECT_EQ(FileBytes(file.Path()), QByteArray("last"));
}

// Rule: a journal line is appended once its save is on the disk; a new save empties the journal,
// and a line of a save that is not the one on the disk is let go.
TEST(SaveWriterTest, JournalLinesFollowTheirSave) {
    QTemporaryDir dir;
    SaveFile file(dir.path());
    SaveWriter writer(file, nullptr);
    writer.Hand("first", QStringLiteral("k1"));
    writer.HandClockLine(QStringLiteral("k1"), "one\n");
    writer.Wait();
    writer.HandClockLine(QStringLiteral("k1"), "two\n");
    writer.Wait();
    EXPECT_EQ(FileBytes(file.JournalPath()), QByteArray("one\ntwo\n"));
    writer.HandClockLine(QStringLiteral("k0"), "older\n");
    writer.Wait();
    EXPECT_EQ(FileBytes(file.JournalPath()), QByteArray("one\ntwo\n"));
    writer.Hand("second", QStringLiteral("k2"));
    writer.Wait();
    EXPECT_EQ(FileBytes(file.Path()), QByteArray("second"));
    EXPECT_FALSE(QFile::exists(file.JournalPath()));
    writer.HandClockLine(QStringLiteral("k1"), "late\n");
    writer.HandClockLine(QStringLiteral("k2"), "three\n");
    writer.Wait();
    EXPECT_EQ(FileBytes(file.JournalPath()), QByteArray("three\n"));
    EXPECT_TRUE((QFileInfo(file.JournalPath()).permissions() &
                 (QFileDevice::ReadGroup | QFileDevice::ReadOther)) == 0);
}

}  // namespace
}  // namespace pelunda
