// Boards from disk: every fault of a board folder skips that board with one line naming the
// folder and the fault, and keeps the boards around it; sound folders load in name order.

#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/board_folder.h"
#include "qstring_printer.h"

namespace pelunda {
namespace {

// Six points on a 400 x 300 picture with D = 50: a shortcut on point 1, a bomb on point 3.
QByteArray Description(
    const QByteArray& lineEnd = "\r\n", int diameter = 50,
    QList<QPoint> points = {{10, 10}, {100, 10}, {200, 10}, {300, 10}, {300, 200}, {100, 200}},
    QList<QByteArray> flags = {"1111", "1110", "0000", "1100", "1000"}) {
    QList<QByteArray> lines;
    lines << QByteArray::number(points.size()) << QByteArray::number(diameter) << "";
    for (const QPoint& point : points)
        lines << QByteArray::number(point.x()) << QByteArray::number(point.y());
    lines << "";
    lines << flags;
    // The join puts line ends between the lines only, so the last flag line has none and a sound
    // description must load without it.
    return lines.join(lineEnd);
}

// Encodes a black picture in memory; the format is chosen apart from the file name it is later
// stored under. Format_Mono takes one bit per pixel, which keeps the very large test pictures
// cheap. The check inside is an EXPECT because an ASSERT returns without a value and so compiles
// in void functions only.
QByteArray Picture(QSize size = QSize(400, 300), const char* format = "PNG",
                   QImage::Format pixels = QImage::Format_RGB32) {
    QImage image(size, pixels);
    image.fill(0);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return buffer.data();
}

// Holds two separate temporary folders: one for the boards, and one outside them as a target for
// links that lead out. The helpers are public because the lambdas in the fault table call them
// from outside the class.
class BoardFolderTest : public ::testing::Test {
  public:
    // A subfolder of the temporary folder, so that a test can delete all boards and build them
    // again while the temporary folder itself stays.
    QString Root() const { return root_.filePath(QStringLiteral("boards")); }
    QString Folder(const QString& name) const { return Root() + u'/' + name; }
    QString Outside(const QString& name) const { return outside_.filePath(name); }

    void Write(const QString& path, const QByteArray& bytes) {
        // The parent folders are made here, so a board folder comes into being with the first file
        // written to it.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A failed ASSERT leaves this helper only; the calling test runs on, already marked as
        // failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
    }
    // A sound board folder with the given name, as a teacher would make it.
    void MakeBoard(const QString& name, const QByteArray& nameText = QByteArray()) {
        // The two defaults fit each other: the token square furthest right and down starts at
        // (300, 200) and ends at (350, 250), inside 400 x 300. Keep that when changing either, or
        // the boards meant to be sound gain a fault of their own.
        Write(Folder(name) + QStringLiteral("/board.txt"), Description());
        Write(Folder(name) + QStringLiteral("/board.png"), Picture());
        if (!nameText.isEmpty())
            Write(Folder(name) + QStringLiteral("/name.txt"), nameText);
    }
    static void Link(const QString& target, const QString& link) {
        // The target goes into the link as written, so a relative one is resolved from the link's
        // own folder and not from the working directory. symlink fails when the link's name is
        // taken: callers remove the old file first.
        QDir().mkpath(QFileInfo(link).path());
        ASSERT_EQ(::symlink(target.toUtf8().constData(), link.toUtf8().constData()), 0);
    }

  protected:
    QTemporaryDir root_;
    QTemporaryDir outside_;
};

// One row of the fault table. The fault is the bare phrase; the test adds the folder, the words
// around it and the closing full stop.
struct FaultCase {
    const char* what;
    // Breaks the folder "m" (already a sound board) in one way.
    std::function<void(BoardFolderTest&, const QString& folder)> spoil;
    QString fault;  // the phrase after "пропущено: "
};

class BoardFolderFaults : public BoardFolderTest {
  public:
    void Spoil(const FaultCase& c) { c.spoil(*this, Folder(QStringLiteral("m"))); }
};

// Asserts, so that a case which should replace a file fails visibly when the file was not there to
// begin with.
void Remove(const QString& path) {
    ASSERT_TRUE(QFile::remove(path)) << path.toStdString();
}

const std::vector<FaultCase>& FaultCases() {
    using F = BoardFolderTest;
    // Built once, at the first call. The lambdas capture nothing and work on a freshly made folder
    // "m", so the same case can run again for the second way of reading. A new case should break
    // one thing only, since exactly one fault line is expected.
    static const std::vector<FaultCase> cases = {
        {"no description", [](F&, const QString& m) { Remove(m + "/board.txt"); },
         QStringLiteral("нет файла board.txt")},
        {"no picture", [](F&, const QString& m) { Remove(m + "/board.png"); },
         QStringLiteral("нет картинки board.png или board.jpg")},
        {"description a symlink out of the folders",
         [](F& t, const QString& m) {
             Remove(m + "/board.txt");
             // The file outside is itself a sound description, so its place is the only thing
             // wrong.
             t.Write(t.Outside("board.txt"), Description());
             F::Link(t.Outside("board.txt"), m + "/board.txt");
         },
         QStringLiteral("board.txt — ссылка за пределы папки")},
        {"description a symlink into a neighbour folder",
         [](F&, const QString& m) {
             Remove(m + "/board.txt");
             // Seen from "m" this leads to the sound description of board "a", still under the
             // boards folder. The limit is therefore the board's own folder, not the root that the
             // boards share.
             F::Link("../a/board.txt", m + "/board.txt");
         },
         QStringLiteral("board.txt — ссылка за пределы папки")},
        {"description a dangling symlink",
         [](F&, const QString& m) {
             Remove(m + "/board.txt");
             // The target does not exist, yet the expected fault is the one for a link leading
             // out, not the one for a missing file.
             F::Link("nowhere.txt", m + "/board.txt");
         },
         QStringLiteral("board.txt — ссылка за пределы папки")},
        {"picture a symlink out of the folders",
         [](F& t, const QString& m) {
             Remove(m + "/board.png");
             t.Write(t.Outside("board.png"), Picture());
             F::Link(t.Outside("board.png"), m + "/board.png");
         },
         QStringLiteral("board.png — ссылка за пределы папки")},
        {"name a symlink to a system file",
         [](F&, const QString& m) { F::Link("/etc/hostname", m + "/name.txt"); },
         QStringLiteral("name.txt — ссылка за пределы папки")},
        {"the folder a symlink out of the boards folder",
         [](F& t, const QString& m) {
             // The real folder has to go before a link can take its name. The link then leads to a
             // complete, sound board, so only the folder's place is at fault.
             QDir(m).removeRecursively();
             t.Write(t.Outside("m/board.txt"), Description());
             t.Write(t.Outside("m/board.png"), Picture());
             F::Link(t.Outside("m"), m);
         },
         QStringLiteral("папка — ссылка за пределы папки boards")},
        {"description a folder",
         [](F&, const QString& m) {
             Remove(m + "/board.txt");
             QDir().mkpath(m + "/board.txt");
         },
         QStringLiteral("board.txt — не обычный файл")},
        {"description a FIFO that would block a reader",
         [](F&, const QString& m) {
             Remove(m + "/board.txt");
             // Opening a FIFO for reading waits until someone opens it for writing. The kind of
             // file has to be found out before the file is opened, or this test would hang instead
             // of failing.
             ASSERT_EQ(::mkfifo((m + "/board.txt").toUtf8().constData(), 0600), 0);
         },
         QStringLiteral("board.txt — не обычный файл")},
        {"description over 64 KB",
         [](F& t, const QString& m) {
             // The text starts as a sound description and only blank lines follow, so the size
             // alone is wrong: 65536 bytes plus the description's own length.
             t.Write(m + "/board.txt", Description() + QByteArray(64 * 1024, '\n'));
         },
         QStringLiteral("файл board.txt больше 64 КБ")},
        {"name over 4 KB",
         [](F& t, const QString& m) { t.Write(m + "/name.txt", QByteArray(4097, 'a')); },
         QStringLiteral("файл name.txt больше 4 КБ")},
        {"picture file over 64 MB, never read",
         [](F&, const QString& m) {
             // Resizing keeps the sound PNG at the start and lengthens the file to one byte over
             // the limit.
             QFile file(m + "/board.png");
             ASSERT_TRUE(file.resize(64 * 1024 * 1024 + 1));  // sparse: no bytes written
         },
         QStringLiteral("файл board.png больше 64 МБ")},
        {"picture neither PNG nor JPEG",
         [](F& t, const QString& m) {
             // BMP data under a .png name: the format is judged by the contents and not by the
             // file's suffix.
             t.Write(m + "/board.png", Picture({400, 300}, "BMP"));
         },
         QStringLiteral("картинка не в формате PNG или JPEG")},
        {"picture cut short",
         [](F& t, const QString& m) { t.Write(m + "/board.png", Picture().left(200)); },
         QStringLiteral("картинка не читается")},
        {"picture with a chunk longer than the file",
         [](F& t, const QString& m) {
             // A PNG begins with an 8-byte signature and a 25-byte header chunk, so offset 33 is
             // right behind the header, which stays readable. The inserted chunk claims 0x70000000
             // bytes, nearly 1.9 billion. The length 15 is given explicitly because the literal
             // holds zero bytes that would otherwise end it.
             QByteArray png = Picture();
             png.insert(33, QByteArray("\x70\x00\x00\x00tEXtComment", 15));
             t.Write(m + "/board.png", png);
         },
         QStringLiteral("картинка не читается")},
        {"picture wider than 8000",
         [](F& t, const QString& m) {
             // One pixel too wide. At four bytes a pixel it would take about 9.6 MB, so the memory
             // limit plays no part here.
             t.Write(m + "/board.png", Picture({8001, 300}, "PNG", QImage::Format_Mono));
         },
         QStringLiteral("картинка 8001 × 300 пикселей больше предела 8000 × 8000")},
        {"picture over 64 MB decoded",
         [](F& t, const QString& m) {
             // Both sides are below 8000, but 4097 x 4097 x 4 = 67,141,636 bytes against the
             // 67,108,864 of 64 MB. The one-bit pixels themselves need only about 2 MB: the limit
             // counts four bytes a pixel, whatever depth the file has.
             t.Write(m + "/board.png", Picture({4097, 4097}, "PNG", QImage::Format_Mono));
         },
         QStringLiteral("картинка 4097 × 4097 пикселей заняла бы в памяти больше 64 МБ")},
        {"one point",
         [](F& t, const QString& m) {
             t.Write(m + "/board.txt", Description("\n", 50, {{10, 10}}, {}));
         },
         QStringLiteral("board.txt, строка 1: число точек 1 вне пределов от 2 до 21")},
        {"lines missing",
         [](F& t, const QString& m) { t.Write(m + "/board.txt", Description().left(30)); },
         QStringLiteral("board.txt: строк в описании 8, а при числе точек 6 их нужно не "
                        "меньше 21")},
        {"a coordinate that is no number",
         [](F& t, const QString& m) {
             t.Write(m + "/board.txt", Description().replace("\r\n100\r\n", "\r\nсто\r\n"));
         },
         QStringLiteral("board.txt, строка 6: координата точки 2 не записана целым числом")},
        {"a shortcut past the finish",
         [](F& t, const QString& m) {
             t.Write(
                 m + "/board.txt",
                 Description("\r\n", 50,
                             {{10, 10}, {100, 10}, {200, 10}, {300, 10}, {300, 200}, {100, 200}},
                             {"1110", "1110", "1111", "1100", "1000"}));
         },
         QStringLiteral("board.txt, строка 19: ход 4 с точки 3 ведёт за финиш")},
        {"point 1 a bomb",
         [](F& t, const QString& m) {
             // Four zeros make a point a bomb, which is allowed on point 3 of the default
             // description but not on the first point.
             t.Write(
                 m + "/board.txt",
                 Description("\r\n", 50,
                             {{10, 10}, {100, 10}, {200, 10}, {300, 10}, {300, 200}, {100, 200}},
                             {"0000", "1110", "1110", "1100", "1000"}));
         },
         QStringLiteral("board.txt, строка 17: точка 1 не может быть бомбой")},
        {"a token square past the right edge",
         [](F& t, const QString& m) {
             // The given coordinates are the square's top left corner: 351 + 50 = 401, one pixel
             // more than the width of 400.
             t.Write(
                 m + "/board.txt",
                 Description("\r\n", 50,
                             {{10, 10}, {351, 10}, {200, 10}, {300, 10}, {300, 200}, {100, 200}}));
         },
         QStringLiteral("квадрат фишки точки 2 (351, 10, сторона 50) выходит за картинку 400 × "
                        "300")},
        {"a token square above the top edge",
         [](F& t, const QString& m) {
             // The number -1 passes as a coordinate, being a whole number; it is the check of the
             // square against the picture that refuses it.
             t.Write(
                 m + "/board.txt",
                 Description("\r\n", 50,
                             {{10, 10}, {100, 10}, {200, 10}, {300, 10}, {300, 200}, {100, -1}}));
         },
         QStringLiteral("квадрат фишки точки 6 (100, -1, сторона 50) выходит за картинку 400 × "
                        "300")},
        {"a token square larger than the picture",
         [](F& t, const QString& m) {
             // A side of 301 fits the width of 400 but not the height of 300, even from the corner
             // (0, 0). Each of the six squares fails, and the line names the first.
             t.Write(m + "/board.txt",
                     Description("\r\n", 301, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}));
         },
         QStringLiteral("квадрат фишки точки 1 (0, 0, сторона 301) выходит за картинку 400 × "
                        "300")},
        {"a draft of the board editor",
         [](F& t, const QString& m) { t.Write(m + "/settings.txt", "path=drawn\ndraft=yes\n"); },
         QStringLiteral("это черновик (доделать его можно в редакторе полей)")},
        {"settings a symlink out of the folders",
         [](F& t, const QString& m) {
             // The settings file is optional and its contents here are harmless, yet a link
             // leading out of the folder still costs the whole board.
             t.Write(t.Outside("settings.txt"), "path=plain\n");
             F::Link(t.Outside("settings.txt"), m + "/settings.txt");
         },
         QStringLiteral("settings.txt — ссылка за пределы папки")},
    };
    return cases;
}

// Each fault: the board is skipped with its one line, the boards before and after it load.
TEST_F(BoardFolderFaults, EachFaultSkipsItsBoardAndKeepsTheOthers) {
    // The same whether the pictures are decoded at once or judged from their headers and kept
    // for later, as the game reads them.
    for (const FaultCase& c : FaultCases()) {
        for (const PictureReading reading : {PictureReading::Decode, PictureReading::Later}) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(reading == PictureReading::Decode ? "decoded" : "for later");
            // Each round starts without boards, since a link left by the round before would make
            // the next symlink call fail. Links are deleted here, not followed, so the files
            // outside stay and are overwritten when needed.
            QDir(Root()).removeRecursively();
            MakeBoard(QStringLiteral("a"));
            MakeBoard(QStringLiteral("m"));
            MakeBoard(QStringLiteral("z"));
            Spoil(c);
            // No fonts are passed. The draft case also asks for a drawn path, but it must still
            // give a single line, the one about the draft.
            const DiskBoards read = ReadBoardFolders({Root()}, nullptr, reading);
            ASSERT_EQ(read.boards.size(), 2u);
            EXPECT_EQ(read.boards[0].folder, Folder(QStringLiteral("a")));
            EXPECT_EQ(read.boards[1].folder, Folder(QStringLiteral("z")));
            ASSERT_EQ(read.faults.size(), 1);
            // The two-argument form of arg fills both places in one pass, so a percent sign in the
            // folder's path is not taken for a placeholder.
            EXPECT_EQ(read.faults[0], QStringLiteral("Поле из папки «%1» пропущено: %2.")
                                          .arg(Folder(QStringLiteral("m")), c.fault));
        }
    }
}

// The user's folders come before the system's, each in the order of the folder names.
TEST_F(BoardFolderTest, RootsInTurnAndFoldersInNameOrder) {
    QTemporaryDir system;
    const QString systemRoot = system.filePath(QStringLiteral("boards"));
    MakeBoard(QStringLiteral("Юг"));
    MakeBoard(QStringLiteral("2 Карта"));
    MakeBoard(QStringLiteral("10 Карта"));
    Write(systemRoot + QStringLiteral("/a/board.txt"), Description());
    Write(systemRoot + QStringLiteral("/a/board.png"), Picture());
    // The third root does not exist; it adds neither a board nor a fault line.
    const DiskBoards read = ReadBoardFolders({Root(), systemRoot, Outside("missing")});
    EXPECT_TRUE(read.faults.isEmpty()) << read.faults.join('\n').toStdString();
    QStringList folders;
    for (const DiskBoard& board : read.boards)
        folders << board.folder;
    // Names are compared character by character, so "10 Карта" precedes "2 Карта". The system's
    // "a" comes last although a Latin letter sorts before "Ю": the roots are not merged into one
    // order.
    EXPECT_EQ(folders, (QStringList{Folder("10 Карта"), Folder("2 Карта"), Folder("Юг"),
                                    systemRoot + QStringLiteral("/a")}));
}

// What a sound folder gives: the description as written (CR LF or LF), the decoded picture,
// the name's first line; JPEG serves, PNG is taken when both are there, and a symlink that
// stays inside the folder is followed.
TEST_F(BoardFolderTest, SoundFoldersLoadWithTheirNames) {
    Write(Folder("a") + "/board.txt", Description("\n"));
    Write(Folder("a") + "/board.jpg", Picture({400, 300}, "JPEG"));
    Write(Folder("a") + "/name.txt", QByteArray("  Карта Европы \r\nвторая строка"));
    Write(Folder("b") + "/board.txt", Description("\r\n"));
    Write(Folder("b") + "/board.png", Picture({500, 300}));
    // Reading this file would give a fault, so the empty fault list shows that it is passed over
    // when a PNG is there.
    Write(Folder("b") + "/board.jpg", QByteArray("not a picture"));
    Write(Folder("c") + "/files/description", Description());
    Link("files/description", Folder("c") + "/board.txt");
    Write(Folder("c") + "/board.png", Picture());
    const DiskBoards read = ReadBoardFolders({Root()});
    EXPECT_TRUE(read.faults.isEmpty()) << read.faults.join('\n').toStdString();
    ASSERT_EQ(read.boards.size(), 3u);
    // Only the first line counts, without the spaces around it.
    EXPECT_EQ(read.boards[0].name, QStringLiteral("Карта Европы"));
    EXPECT_EQ(read.boards[0].description, QString::fromUtf8(Description("\n")));
    EXPECT_EQ(read.boards[0].picture.size(), QSize(400, 300));
    EXPECT_TRUE(read.boards[1].name.isEmpty());
    EXPECT_EQ(read.boards[1].description, QString::fromUtf8(Description("\r\n")));
    // The PNG is the only picture here that is 500 wide, so the size tells which file was taken.
    EXPECT_EQ(read.boards[1].picture.size(), QSize(500, 300));
    EXPECT_EQ(read.boards[2].picture.size(), QSize(400, 300));
}

// A photo whose camera recorded a quarter turn is read turned, as other viewers show it, and the
// token squares are judged on the turned picture.
TEST_F(BoardFolderTest, CamerasTurnIsApplied) {
    // Stored upright, 300 x 400. The square of point 4 spans x from 300 to 350: it would stick out
    // of the picture as stored and fits only once the turn has made it 400 wide.
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(image));
    QString fault;
    const std::optional<DiskBoard> board =
        CheckBoardFiles(Description(), buffer.data(), std::nullopt, &fault);
    ASSERT_TRUE(board.has_value()) << fault.toStdString();
    EXPECT_EQ(board->picture.size(), QSize(400, 300));
}

// The pictures' limits themselves are allowed: 8000 pixels one way, 64 MB decoded exactly.
TEST_F(BoardFolderTest, PicturesAtTheLimitsLoad) {
    // The second size decodes to 4096 x 4096 x 4 = 67,108,864 bytes, exactly 64 MB. With the cases
    // of 8001 and 4097 pixels above, this pins both limits to the pixel.
    for (const QSize size : {QSize(8000, 300), QSize(4096, 4096)}) {
        QString fault;
        const std::optional<DiskBoard> board = CheckBoardFiles(
            Description(), Picture(size, "PNG", QImage::Format_Mono), std::nullopt, &fault);
        ASSERT_TRUE(board.has_value()) << fault.toStdString();
        EXPECT_EQ(board->picture.size(), size);
    }
}

// The settings file's lines: known keys with their values, anything else passed over; what is
// written reads back the same.
TEST(BoardSettingsTest, TextsGiveTheirSettings) {
    // The first flag stands for path=drawn, the second for draft=yes. Spaces around key and value
    // are dropped, but the value must match exactly: DRAWN and 1 leave the flags off, as do lines
    // without a key or an equals sign.
    const struct {
        const char* text;
        BoardSettings settings;
    } cases[] = {
        {"", {false, false}},
        {"path=drawn\r\ndraft=no\r\n", {true, false}},
        {"path=plain\ndraft=yes", {false, true}},
        {"  path = drawn \n", {true, false}},
        {"path=DRAWN\ndraft=1\n", {false, false}},
        {"# from a newer editor\ncolour=blue\npath=drawn\n", {true, false}},
        {"path\ndraft\n=yes\n", {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseBoardSettings(c.text), c.settings);
    }
    for (const BoardSettings settings :
         {BoardSettings{false, false}, BoardSettings{true, false}, BoardSettings{true, true}}) {
        for (const QByteArray& lineEnd : {QByteArray("\n"), QByteArray("\r\n")})
            EXPECT_EQ(ParseBoardSettings(BoardSettingsText(settings, lineEnd)), settings);
    }
}

// A folder whose settings ask for the path has it drawn over its picture when it is read, with
// the fonts given; without them it plays on the plain picture and one line says so. A folder
// without settings (as the editor wrote them before) plays on its picture as it is.
TEST_F(BoardFolderTest, PathIsDrawnWhenTheSettingsAskForIt) {
    MakeBoard(QStringLiteral("a"));
    MakeBoard(QStringLiteral("b"));
    Write(Folder("b") + "/settings.txt", "path=drawn\r\ndraft=no\r\n");
    QString fontFault;
    const std::optional<PictureFonts> fonts = LoadPictureFonts(&fontFault);
    ASSERT_TRUE(fonts) << fontFault.toStdString();
    // Images of different pixel formats never compare equal, so both sides of the later
    // comparisons are converted to the same one.
    const QImage plain = QImage::fromData(Picture()).convertToFormat(QImage::Format_ARGB32);

    const DiskBoards drawn = ReadBoardFolders({Root()}, &*fonts);
    EXPECT_TRUE(drawn.faults.isEmpty()) << drawn.faults.join('\n').toStdString();
    ASSERT_EQ(drawn.boards.size(), 2u);
    EXPECT_EQ(drawn.boards[0].picture.convertToFormat(QImage::Format_ARGB32), plain);
    EXPECT_TRUE(drawn.boards[1].settings.drawPath);
    // Point 1's numbered circle, centred in its square at (10, 10) of side 50, on the black.
    EXPECT_GT(qGray(drawn.boards[1].picture.pixel(35, 35)), 200);
    // The rightmost squares end at x = 350, so this pixel lies clear of the path and keeps the
    // picture's black.
    EXPECT_EQ(qGray(drawn.boards[1].picture.pixel(395, 100)), 0);

    // Without fonts both boards are still returned. A fault line therefore does not always mean a
    // skipped board: this one reports a board shown without its path.
    const DiskBoards unfonted = ReadBoardFolders({Root()});
    ASSERT_EQ(unfonted.boards.size(), 2u);
    EXPECT_EQ(unfonted.boards[1].picture.convertToFormat(QImage::Format_ARGB32), plain);
    EXPECT_EQ(unfonted.faults,
              QStringList{QStringLiteral("Поле из папки «%1» показано без пути: нет шрифтов Noto "
                                         "Sans (пакет fonts-noto-core).")
                              .arg(Folder("b"))});
}

}  // namespace
}  // namespace pelunda
