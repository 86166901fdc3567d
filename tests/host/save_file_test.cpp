// The save file is replaced as one step: a writer stopped anywhere before the rename leaves the
// previous game in it, byte for byte; a folder that cannot be written fails the write and
// leaves the game alone; "Новая игра" and a faulty file each keep one copy aside.

#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QSaveFile>
#include <QTemporaryDir>
#include <csignal>

#include <gtest/gtest.h>

#include "host/save_file.h"

namespace pelunda {
namespace {

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class SaveFileTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    SaveFile file{dir.path()};
    const QByteArray previous = QByteArray("{\"game\": \"before\"}");
    QString fault;
};

// Rule: written and read back, the bytes are the same; a second write replaces them whole.
TEST_F(SaveFileTest, WritesAndReadsBack) {
    EXPECT_FALSE(file.Read().has_value());
    ASSERT_TRUE(file.Write(previous, &fault)) << fault.toStdString();
    EXPECT_EQ(file.Read(), previous);
    ASSERT_TRUE(file.Write("x", &fault));
    EXPECT_EQ(file.Read(), QByteArray("x"));
}

// Rule: a save that is never committed (the writer gave up between write and rename) leaves
// the previous bytes.
TEST_F(SaveFileTest, UncommittedWriteLeavesThePreviousBytes) {
    ASSERT_TRUE(file.Write(previous, &fault));
    {
        QSaveFile writer(file.Path());
        ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
        writer.write(QByteArray(100000, 'n'));
        ASSERT_TRUE(writer.flush());
        EXPECT_EQ(FileBytes(file.Path()), previous);
    }  // destroyed without commit
    EXPECT_EQ(FileBytes(file.Path()), previous);
}

// Rule: a writer process killed (SIGKILL) after its bytes are written and flushed, before the
// rename, leaves the previous bytes.
TEST_F(SaveFileTest, WriterKilledBeforeTheRenameLeavesThePreviousBytes) {
    ASSERT_TRUE(file.Write(previous, &fault));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child: writes the next game, tells the parent, and waits to be killed.
        QSaveFile writer(file.Path());
        if (!writer.open(QIODevice::WriteOnly))
            _exit(3);
        writer.write(QByteArray(1 << 20, 'n'));
        writer.flush();
        const char byte = 'w';
        if (write(ready[1], &byte, 1) != 1)
            _exit(4);
        for (;;)
            pause();
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    EXPECT_EQ(FileBytes(file.Path()), previous);  // written, not renamed
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(FileBytes(file.Path()), previous);
    // The next write goes through as usual.
    ASSERT_TRUE(file.Write("next", &fault)) << fault.toStdString();
    EXPECT_EQ(FileBytes(file.Path()), QByteArray("next"));
}

// Rule: a folder that cannot be written fails the write with a reason, and leaves the file
// that is there.
TEST_F(SaveFileTest, ReadOnlyFolderFailsTheWrite) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE(file.Write(previous, &fault));
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(file.Write("next", &fault));
    EXPECT_FALSE(fault.isEmpty());
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(FileBytes(file.Path()), previous);
}

// Rule: a folder path that cannot exist (under a plain file) fails the write with a reason.
TEST_F(SaveFileTest, FolderThatCannotBeMadeFailsTheWrite) {
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    SaveFile under(dir.filePath(QStringLiteral("plain/pelunda")));
    EXPECT_FALSE(under.Write(previous, &fault));
    EXPECT_FALSE(fault.isEmpty());
}

// Rule: one backup and one faulty copy, each replaced by the next.
TEST_F(SaveFileTest, BackupAndFaultyCopyKeepOneEach) {
    ASSERT_TRUE(file.Write("first", &fault));
    file.KeepAsBackup();
    EXPECT_FALSE(file.Read().has_value());
    EXPECT_EQ(FileBytes(file.BackupPath()), QByteArray("first"));
    ASSERT_TRUE(file.Write("second", &fault));
    file.KeepAsBackup();
    EXPECT_EQ(FileBytes(file.BackupPath()), QByteArray("second"));
    file.KeepAsBackup();  // no file: the backup stays
    EXPECT_EQ(FileBytes(file.BackupPath()), QByteArray("second"));

    ASSERT_TRUE(file.Write("broken", &fault));
    file.KeepAsFaulty();
    EXPECT_EQ(FileBytes(file.FaultyPath()), QByteArray("broken"));
    EXPECT_FALSE(file.Read().has_value());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

}  // namespace
}  // namespace pelunda
