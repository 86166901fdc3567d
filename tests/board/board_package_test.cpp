// A board as one file (.pelunda): packed from its folder and taken in again byte for byte, the
// archive itself the same bytes each time; one made by a file manager (the files inside the
// board's folder) is read too; and a table of hostile archives is refused, each with its
// reason, before anything is written.

#include <sys/stat.h>
#include <zip.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

#include "board/board_folder.h"
#include "board/board_package.h"
#include "board/board_set.h"
#include "qstring_printer.h"

namespace pelunda {
namespace {

// A file that cannot be opened reads as empty bytes, just like an empty file, so a caller that
// compares two reads also has to check that the files exist.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening for writing drops the old content, which lets one path be written again and again. A
// failed ASSERT leaves this helper alone, not the test that called it.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A path that ends in a slash stands for a folder. The mode carries the file type bits as well as
// the permissions, so a link is an entry with S_IFLNK whose bytes are its target.
struct Entry {
    QString path;
    QByteArray bytes;
    mode_t mode = S_IFREG | 0644;
};

// An archive of the entries as given, written with libzip the way any zip tool would.
QByteArray Zip(const std::vector<Entry>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    // The archive takes over the source and zip_close gives it up; this extra reference keeps the
    // finished bytes readable afterwards, and zip_source_free below releases it.
    zip_source_keep(out);
    for (const Entry& entry : entries) {
        const QByteArray name = entry.path.toUtf8();
        zip_int64_t index = -1;
        if (entry.path.endsWith(u'/')) {
            index = zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            // The buffer is not copied, and the final 0 tells libzip not to free it. The data is
            // read in zip_close, so the entries must live until then.
            zip_source_t* data = zip_source_buffer(archive, entry.bytes.constData(),
                                                   zip_uint64_t(entry.bytes.size()), 0);
            index = zip_file_add(archive, name.constData(), data, ZIP_FL_ENC_UTF_8);
        }
        EXPECT_GE(index, 0) << name.constData();
        // The Unix mode sits in the upper 16 bits of the attributes: a link with 0777 is 0xA1FF
        // and is stored as 0xA1FF0000. Without this a link would look like a plain file.
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(entry.mode) << 16);
    }
    EXPECT_EQ(zip_close(archive), 0);
    // The archive is complete in the buffer only after zip_close, so it is opened, measured and
    // read from here on.
    zip_source_open(out);
    zip_stat_t stat;
    zip_source_stat(out, &stat);
    QByteArray bytes(qsizetype(stat.size), '\0');
    zip_source_read(out, bytes.data(), stat.size);
    zip_source_close(out);
    zip_source_free(out);
    zip_error_fini(&error);
    return bytes;
}

// The sizes an archive's one entry declares, in its local header and the central directory,
// set to `size`: an entry that gives more than it says.
QByteArray DeclaringSize(QByteArray archive, quint32 size) {
    // Zip numbers are little-endian: a size of 100 is written as the bytes 64 00 00 00 in hex.
    const auto put = [&archive, size](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            archive[at + i] = char((size >> (8 * i)) & 0xFF);
    };
    put(22);  // the local header's uncompressed size
    // The first central record belongs to the first entry, the same one whose local header opens
    // the archive. In an archive of several entries the others keep their true sizes.
    const qsizetype central = archive.indexOf(QByteArray("PK\x01\x02", 4));
    EXPECT_GT(central, 0);
    put(central + 24);
    return archive;
}

// Each test gets its own temporary folder with a complete board on disk: the description and
// picture of packaged board 3, plus a name and settings. The description and picture are also kept
// in memory, so that archives can be built by hand from sound parts.
class BoardPackageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const BoardSet set;
        description_ = set.ReadBytes(QStringLiteral("field3specs")).value();
        picture_ = set.ReadBytes(QStringLiteral("field3")).value();
        board_ = scratch_.filePath(QStringLiteral("boards/Лес"));
        ASSERT_TRUE(QDir().mkpath(board_));
        Write(board_ + QStringLiteral("/board.txt"), description_);
        Write(board_ + QStringLiteral("/board.png"), picture_);
        // The name differs from the folder's own «Лес», so a result that took the folder's name
        // would show. The CR LF must come through the round trip unchanged.
        Write(board_ + QStringLiteral("/name.txt"), QStringLiteral("Лес у реки\r\n").toUtf8());
        Write(board_ + QStringLiteral("/settings.txt"), "path=plain\r\ndraft=no\r\n");
    }
    // The board's own files, as an archive's entries under `folder` ("" for its top).
    std::vector<Entry> BoardEntries(const QString& folder = QString()) const {
        // The folder is put straight in front of each name, so it has to end in a slash.
        return {{folder + QStringLiteral("board.txt"), description_},
                {folder + QStringLiteral("board.png"), picture_}};
    }

    QTemporaryDir scratch_;
    QString board_;
    QByteArray description_;
    QByteArray picture_;
};

TEST_F(BoardPackageTest, ARoundTripKeepsEveryByte) {
    QString fault;
    const QString file = scratch_.filePath(QStringLiteral("stick/Лес у реки.pelunda"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    ASSERT_TRUE(WriteBoardPackage(board_, file, &fault)) << fault.toStdString();
    // Nothing of the writing is left beside it.
    EXPECT_EQ(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Лес у реки.pelunda")});
    const std::optional<BoardPackage> package = ReadBoardPackage(file, &fault);
    ASSERT_TRUE(package) << fault.toStdString();
    EXPECT_EQ(package->name, QStringLiteral("Лес у реки"));

    // This folder does not exist yet; installing has to create it.
    const QString other = scratch_.filePath(QStringLiteral("colleague/boards"));
    const std::optional<QString> installed =
        InstallBoardPackage(*package, other, QStringLiteral("Поле"), &fault);
    ASSERT_TRUE(installed) << fault.toStdString();
    EXPECT_EQ(*installed, other + QStringLiteral("/Лес у реки"));
    for (const char* name : {"board.txt", "board.png", "name.txt", "settings.txt"}) {
        EXPECT_EQ(Read(*installed + u'/' + QLatin1String(name)),
                  Read(board_ + u'/' + QLatin1String(name)))
            << name;
    }
    // Four files, hidden ones counted, means that nothing was added and that none of the
    // comparisons above matched two missing files.
    EXPECT_EQ(QDir(*installed).entryList(QDir::Files | QDir::Hidden).size(), 4);
    // The board reads as any board from disk, and packs to the very same archive.
    QString why;
    EXPECT_TRUE(ReadBoardFolder(*installed, other, &why)) << why.toStdString();
    // The two folders differ in name and place, so the archives can be equal only if neither gets
    // into the bytes.
    EXPECT_EQ(PackBoardFolder(*installed, &fault), Read(file));
    // Taken in twice, it is one board; another board of its name keeps its folder.
    EXPECT_EQ(InstallBoardPackage(*package, other, QStringLiteral("Поле"), &fault), installed);
    // One changed file makes the installed folder a different board. The same package then goes
    // into a new folder with 2 after the name, and the changed one is not overwritten.
    Write(*installed + QStringLiteral("/name.txt"), "Другое поле\n");
    EXPECT_EQ(InstallBoardPackage(*package, other, QStringLiteral("Поле"), &fault),
              other + QStringLiteral("/Лес у реки 2"));
}

// A file manager's "Compress": the board's files inside its folder; names of other files are
// passed over.
TEST_F(BoardPackageTest, AnArchiveOfTheFolderIsReadToo) {
    std::vector<Entry> entries{{QStringLiteral("Лес/"), {}, S_IFDIR | 0755}};
    for (const Entry& entry : BoardEntries(QStringLiteral("Лес/")))
        entries.push_back(entry);
    entries.push_back({QStringLiteral("Лес/Thumbs.db"), QByteArray(100, 'x')});
    QString fault;
    const std::optional<BoardPackage> package = UnpackBoard(Zip(entries), &fault);
    ASSERT_TRUE(package) << fault.toStdString();
    ASSERT_EQ(package->files.size(), 2u);
    // The folder is stripped from the names. Four entries went in, and the two board files come
    // out, the description first.
    EXPECT_EQ(package->files[0].first, QStringLiteral("board.txt"));
    EXPECT_EQ(package->files[1].second, picture_);
}

// Each row is matched against its exact fault text, so an archive refused for some other reason
// fails the test too.
TEST_F(BoardPackageTest, HostileArchivesAreRefused) {
    QImage small(400, 300, QImage::Format_RGB32);
    small.fill(Qt::darkGreen);
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(small.save(&buffer, "JPEG", 90));
    }
    // The cut keeps the start of the JPEG and loses its last third, the end marker included.
    const QByteArray cutJpeg = jpeg.left(jpeg.size() * 2 / 3);
    // The smallest board allowed, two points: their count, the chip's diameter, a blank line, four
    // numbers for the points, a blank line and one line of moves. That is 9 lines, as 16 points
    // take 3 + 32 + 1 + 15 = 51.
    const QByteArray smallBoard = QByteArrayLiteral("2\n50\n\n10\n10\n100\n100\n\n1000");
    // The sound board goes in first, so the added entry alone is the cause of the refusal.
    const auto with = [this](std::vector<Entry> more) {
        std::vector<Entry> entries = BoardEntries();
        for (Entry& entry : more)
            entries.push_back(std::move(entry));
        return entries;
    };
    const struct {
        const char* what;
        // A function rather than ready bytes, so that the largest archives exist only while their
        // own case runs.
        std::function<QByteArray()> archive;
        QString fault;
    } cases[] = {
        {"a path out of the folder",
         [&] {
             return Zip(with({{QStringLiteral("../board.txt"), description_}}));
         },
         QStringLiteral("путь «../board.txt» в архиве ведёт за пределы папки поля")},
        {"an absolute path",
         [&] {
             return Zip(with({{QStringLiteral("/etc/board.txt"), description_}}));
         },
         QStringLiteral("путь «/etc/board.txt» в архиве ведёт за пределы папки поля")},
        {"a Windows path",
         [&] {
             // A backslash counts as a separator too, although zip itself uses the forward slash.
             return Zip(with({{QStringLiteral("..\\board.txt"), description_}}));
         },
         QStringLiteral("путь «..\\board.txt» в архиве ведёт за пределы папки поля")},
        {"a path two folders deep",
         [&] {
             // One folder above the files is accepted, as in the test before this one; two are
             // not.
             return Zip({{QStringLiteral("a/b/board.txt"), description_}});
         },
         QStringLiteral("путь «a/b/board.txt» в архиве ведёт за пределы папки поля")},
        {"a link",
         [&] {
             return Zip({{QStringLiteral("board.txt"), description_},
                         {QStringLiteral("board.png"), "/etc/passwd", S_IFLNK | 0777}});
         },
         QStringLiteral("«board.png» в архиве — ссылка, а не файл")},
        {"a zip bomb: 200 MB of zeros",
         [&] {
             // Zeros deflate to a tiny part of their size, so the file passes the cap on its own
             // length and the limit on unpacked bytes has to stop it. The name is not a board's,
             // so files that would be passed over count as well.
             return Zip(with({{QStringLiteral("filler.bin"), QByteArray(200 << 20, '\0')}}));
         },
         QStringLiteral("файлы архива заняли бы больше 64 МБ")},
        {"a huge entry",
         [&] {
             // 1 MiB is far below the limit for the whole archive; a tighter limit for the single
             // file refuses it.
             return Zip({{QStringLiteral("board.txt"), QByteArray(1 << 20, '1')},
                         {QStringLiteral("board.png"), picture_}});
         },
         QStringLiteral("файл board.txt в архиве больше, чем бывает у поля")},
        {"an entry that gives more than it declares",
         [&] {
             // The same 1 MiB now claims to be 100 bytes, which gets past a check of the declared
             // size. It has to be caught by what really unpacks, hence the different fault.
             return DeclaringSize(Zip({{QStringLiteral("board.txt"), QByteArray(1 << 20, '1')},
                                       {QStringLiteral("board.png"), picture_}}),
                                  100);
         },
         QStringLiteral("файл board.txt в архиве больше, чем в нём записано")},
        {"a second picture",
         [&] {
             return Zip(with({{QStringLiteral("board.jpg"), jpeg}}));
         },
         QStringLiteral("в архиве две картинки, а у поля она одна")},
        {"files in two folders",
         [&] {
             return Zip({{QStringLiteral("a/board.txt"), description_},
                         {QStringLiteral("b/board.png"), picture_}});
         },
         QStringLiteral("в архиве файлы лежат в разных папках")},
        {"too many entries",
         [&] {
             // One entry over the limit. The expected text spells out 17 and 16, so it has to
             // change along with kEntries.
             std::vector<Entry> many;
             for (int i = 0; i < BoardPackageLimits::kEntries + 1; ++i)
                 many.push_back({QStringLiteral("note%1.txt").arg(i), "x"});
             return Zip(many);
         },
         QStringLiteral("в архиве 17 файлов, а в поле их не больше 16")},
        {"no picture",
         [&] {
             return Zip({{QStringLiteral("board.txt"), description_}});
         },
         QStringLiteral("в архиве нет файла board.txt или картинки поля")},
        {"a description the game refuses",
         [&] {
             // Lines are counted from 1 in this fault, while the faults of BoardSet count them
             // from 0.
             return Zip({{QStringLiteral("board.txt"), "30\n50\n"},
                         {QStringLiteral("board.png"), picture_}});
         },
         QStringLiteral("board.txt, строка 1: число точек 30 вне пределов от 2 до 21")},
        {"a picture cut off",
         [&] {
             // The same pair with the whole JPEG is accepted below, so the cut alone makes the
             // difference.
             return Zip({{QStringLiteral("board.txt"), smallBoard},
                         {QStringLiteral("board.jpg"), cutJpeg}});
         },
         QStringLiteral("картинка обрезана: файл JPEG кончается раньше самой картинки (его "
                        "недокопировали?)")},
        {"not an archive", [] { return QByteArray("PK\x03\x04 and nothing more"); },
         QStringLiteral("это не файл поля .pelunda (не архив zip или архив повреждён)")},
    };
    // The sound small board, as a check of the table's own fixture.
    QString fault;
    ASSERT_TRUE(UnpackBoard(
        Zip({{QStringLiteral("board.txt"), smallBoard}, {QStringLiteral("board.jpg"), jpeg}}),
        &fault))
        << fault.toStdString();
    const QString root = scratch_.filePath(QStringLiteral("taken"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that the text of the case before cannot pass for this one's.
        fault.clear();
        const QString file = scratch_.filePath(QStringLiteral("hostile.pelunda"));
        Write(file, c.archive());
        EXPECT_FALSE(ReadBoardPackage(file, &fault));
        // A row with no text asks only that some reason is given.
        if (!c.fault.isEmpty())
            EXPECT_EQ(fault, c.fault);
        else
            EXPECT_FALSE(fault.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(root));
    }
}

// The .pelunda file itself is capped before it is read.
TEST_F(BoardPackageTest, AFileLargerThanABoardIsNotRead) {
    const QString file = scratch_.filePath(QStringLiteral("large.pelunda"));
    QFile large(file);
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // Resizing sets the length without building any content. The result is no zip archive either,
    // so a fault about size shows that the length is checked first.
    ASSERT_TRUE(large.resize(BoardPackageLimits::kFileBytes + 1));
    large.close();
    QString fault;
    EXPECT_FALSE(ReadBoardPackage(file, &fault));
    EXPECT_EQ(fault, QStringLiteral("файл %1 больше 65 МБ").arg(file));
}

TEST(BoardFolderName, UnsafeCharactersGo) {
    // The dots, slash, colon, question mark and outer spaces go, while the space between the words
    // stays. Something is left, so the second argument is not used.
    EXPECT_EQ(BoardFolderNameFor(QStringLiteral("  ../Карта: Европа?  "), QStringLiteral("x")),
              QStringLiteral("Карта Европа"));
    // Nothing is left of a name made of dots, and the second argument takes its place.
    EXPECT_EQ(BoardFolderNameFor(QStringLiteral("..."), QStringLiteral("Поле")),
              QStringLiteral("Поле"));
}

}  // namespace
}  // namespace pelunda
