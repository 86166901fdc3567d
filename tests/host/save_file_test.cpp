// The save file is replaced as one step: a writer stopped anywhere before the rename leaves the
// previous game in it, byte for byte; a folder that cannot be written fails the write and
// leaves the game alone; "Новая игра" and a faulty file each keep one copy aside.

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

#include <gtest/gtest.h>

#include "services/save_file.h"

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

// Runs `body` in a child process whose files may not grow past `limit` bytes (a disk that fills
// up while the save is written); returns the child's exit status.
int InChildWithFileLimit(rlim_t limit, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of killing
        const rlimit cap{limit, limit};
        setrlimit(RLIMIT_FSIZE, &cap);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Rule: a write that the disk cuts short fails the save with a reason, keeps the previous
// file byte for byte and leaves no temporary file behind.
TEST_F(SaveFileTest, AWriteCutShortByAFullDiskKeepsThePreviousFile) {
    ASSERT_TRUE(file.Write(previous, &fault));
    const QByteArray next(20000, 'n');
    const int status = InChildWithFileLimit(8192, [&] {
        QString childFault;
        if (file.Write(next, &childFault))
            return 1;  // a cut file was taken for a whole one
        return childFault.isEmpty() ? 2 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FileBytes(file.Path()), previous);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.json"});
}

// Rule: a journal line that the disk cuts short fails with a reason and is taken back whole, so
// the lines before it stay and the next line starts clean.
TEST_F(SaveFileTest, AJournalLineCutShortIsTakenBack) {
    const QByteArray lines(8100, 'l');
    ASSERT_TRUE(file.AppendToJournal(lines, &fault)) << fault.toStdString();
    const int status = InChildWithFileLimit(8192, [&] {
        QString childFault;
        if (file.AppendToJournal(QByteArray(200, 'n') + '\n', &childFault))
            return 1;
        return childFault.isEmpty() ? 2 : 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FileBytes(file.JournalPath()), lines);
}

// Rule: on a real full file system (a 64 KB tmpfs, where mounting is allowed) the failed save
// keeps the previous file, and the next save after room is made goes through.
TEST_F(SaveFileTest, AFullTmpfsKeepsThePreviousFile) {
    const QString mountPoint = dir.filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    if (mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    {
        SaveFile small(mountPoint);
        ASSERT_TRUE(small.Write(previous, &fault)) << fault.toStdString();
        EXPECT_FALSE(small.Write(QByteArray(200000, 'n'), &fault));
        EXPECT_FALSE(fault.isEmpty());
        EXPECT_EQ(FileBytes(small.Path()), previous);
        ASSERT_TRUE(small.Write("next", &fault)) << fault.toStdString();
        EXPECT_EQ(FileBytes(small.Path()), QByteArray("next"));
    }
    umount(QFile::encodeName(mountPoint).constData());
}

// Rule: what is read or replaced is a regular file of the folder: a FIFO, a device, a link
// (to a file outside, to a FIFO, to /dev/zero) and an oversized file are refused at once with
// a reason, never opened through; a write replaces the link itself and leaves its target.
TEST_F(SaveFileTest, OnlyARegularFileOfTheFolderIsReadOrWritten) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("secret"));
    {
        QFile secret(outside);
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("{\"format\": \"pelunda-game\"}");
    }
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo")));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    struct Case {
        const char* name;
        std::function<void(const QByteArray&)> make;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"FIFO", [](const QByteArray& at) { ASSERT_EQ(mkfifo(at.constData(), 0600), 0); }, "канал"},
        {"link to a FIFO", [&](const QByteArray& at) { ASSERT_EQ(symlink(fifo, at), 0); },
         "ссылка"},
        {"link to /dev/zero", [](const QByteArray& at) { ASSERT_EQ(symlink("/dev/zero", at), 0); },
         "ссылка"},
        {"link out of the folder",
         [&](const QByteArray& at) { ASSERT_EQ(symlink(QFile::encodeName(outside), at), 0); },
         "ссылка"},
        {"a folder", [](const QByteArray& at) { ASSERT_EQ(mkdir(at.constData(), 0700), 0); },
         "папка"},
        {"larger than any save",
         [](const QByteArray& at) {
             QFile big(QFile::decodeName(at));
             ASSERT_TRUE(big.open(QIODevice::WriteOnly));
             ASSERT_TRUE(big.resize(65LL * 1024 * 1024));
         },
         "больше"},
    };
    const QByteArray path = QFile::encodeName(file.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(path);
        QString refusal;
        EXPECT_FALSE(file.Read(&refusal).has_value());
        EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.reason))) << refusal.toStdString();
        file.KeepAsFaulty();
        EXPECT_FALSE(QFileInfo::exists(file.Path()));
        EXPECT_TRUE(file.Write("ours", &fault)) << fault.toStdString();
        EXPECT_EQ(file.Read(&refusal), QByteArray("ours"));
        EXPECT_TRUE(refusal.isEmpty());
        ASSERT_EQ(unlink(path.constData()), 0);
        QDir(file.FaultyPath()).removeRecursively();
        unlink(QFile::encodeName(file.FaultyPath()).constData());
    }
    EXPECT_EQ(FileBytes(outside), QByteArray("{\"format\": \"pelunda-game\"}"));
    // A write over a link replaces the link and leaves its target as it was.
    ASSERT_EQ(symlink(QFile::encodeName(outside), path), 0);
    ASSERT_TRUE(file.Write("ours", &fault));
    EXPECT_FALSE(QFileInfo(file.Path()).isSymLink());
    EXPECT_EQ(FileBytes(outside), QByteArray("{\"format\": \"pelunda-game\"}"));
}

// Rule: the saves are readable by their owner only, whatever the umask.
TEST_F(SaveFileTest, FilesAreCreatedForTheOwnerOnly) {
    const mode_t before = umask(022);
    ASSERT_TRUE(file.Write(previous, &fault));
    umask(before);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(file.Path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace
}  // namespace pelunda
