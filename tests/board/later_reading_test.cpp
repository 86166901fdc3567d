// Boards from disk read as the game reads them: judged from their headers and kept compressed,
// decoded when shown into the same pixels as a read that decodes at once; a decode past its
// budget is given up; all boards together are capped by what they would take decoded.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <functional>

#include <gtest/gtest.h>

#include "board/board_folder.h"
#include "qstring_printer.h"

namespace pelunda {
namespace {

// Six points on a 400 x 300 picture with D = 50: a shortcut on point 1, a bomb on point 3.
const QByteArray kDescription =
    "6\n50\n\n10\n10\n100\n10\n200\n10\n300\n10\n300\n200\n100\n200\n\n1111\n1110\n0000\n1100\n"
    "1000";

QByteArray Encoded(const QImage& image, const char* format,
                   QImageIOHandler::Transformation turn = QImageIOHandler::TransformationNone) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setTransformation(turn);
    EXPECT_TRUE(writer.write(image));
    return buffer.data();
}

QImage Stripes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    return image;
}

class LaterReading : public ::testing::Test {
  protected:
    QString Folder(const QString& name) const { return root_.filePath("boards/" + name); }
    void Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void MakeBoard(const QString& name, const QString& picture, const QByteArray& bytes) {
        Write(Folder(name) + "/board.txt", kDescription);
        Write(Folder(name) + u'/' + picture, bytes);
    }
    QTemporaryDir root_;
};

// Rule: a board read for later holds its size (turned as the camera held it), neither its
// file's bytes nor pixels; decoded when shown (its file read again), it is pixel for pixel what a
// read that decodes at once gives, its path drawn where the settings ask for it.
TEST_F(LaterReading, DecodedWhenShownIntoThePixelsOfAReadAtOnce) {
    QString fontFault;
    const std::optional<PictureFonts> fonts = LoadPictureFonts(&fontFault);
    ASSERT_TRUE(fonts) << fontFault.toStdString();
    MakeBoard("a plain", "board.png", Encoded(Stripes({400, 300}), "png"));
    MakeBoard("b drawn", "board.png", Encoded(Stripes({400, 300}), "png"));
    Write(Folder("b drawn") + "/settings.txt", "path=drawn\n");
    MakeBoard("c turned", "board.jpg",
              Encoded(Stripes({300, 400}), "jpeg", QImageIOHandler::TransformationRotate90));
    const QStringList roots = {root_.filePath("boards")};
    const DiskBoards now = ReadBoardFolders(roots, &*fonts, PictureReading::Decode);
    const DiskBoards later = ReadBoardFolders(roots, &*fonts, PictureReading::Later);
    ASSERT_TRUE(later.faults.isEmpty()) << later.faults.join('\n').toStdString();
    ASSERT_EQ(later.boards.size(), 3u);
    ASSERT_EQ(now.boards.size(), 3u);
    for (size_t i = 0; i < later.boards.size(); ++i) {
        const DiskBoard& board = later.boards[i];
        SCOPED_TRACE(board.folder.toStdString());
        EXPECT_TRUE(board.picture.isNull());
        EXPECT_TRUE(board.pictureBytes.isEmpty());
        EXPECT_EQ(board.pictureSize, QSize(400, 300));
        QString fault;
        const std::optional<QImage> shown = DecodeDiskBoard(board, &*fonts, &fault);
        ASSERT_TRUE(shown) << fault.toStdString();
        EXPECT_EQ(shown->convertToFormat(QImage::Format_ARGB32),
                  now.boards[i].picture.convertToFormat(QImage::Format_ARGB32));
    }
    // The drawn board differs from its plain picture: the path is there.
    EXPECT_NE(now.boards[1].picture.convertToFormat(QImage::Format_ARGB32),
              now.boards[0].picture.convertToFormat(QImage::Format_ARGB32));
}

// Rule: a decode that runs past its budget is given up and said so; within it, it decodes.
TEST_F(LaterReading, ADecodePastItsBudgetIsGivenUp) {
    const QByteArray bytes = Encoded(Stripes({1200, 900}), "png");
    QString fault;
    EXPECT_FALSE(DecodeBoardPicture(bytes, &fault, std::chrono::milliseconds(0)));
    EXPECT_EQ(fault, QStringLiteral("картинка не прочитана за 0 с, её чтение оставлено"));
    fault.clear();
    const std::optional<QImage> decoded = DecodeBoardPicture(bytes, &fault);
    ASSERT_TRUE(decoded) << fault.toStdString();
    EXPECT_EQ(decoded->size(), QSize(1200, 900));
}

// Rule: a picture that declares more pixels than the limit is refused from its header, its
// pixels never decoded (a picture 7000 x 7000 of one colour: a few KB on disk, 196 MB decoded).
TEST_F(LaterReading, APictureOverTheLimitIsRefusedFromItsHeader) {
    QImage huge(7000, 7000, QImage::Format_Mono);
    huge.fill(0);
    const QByteArray bytes = Encoded(huge, "png");
    ASSERT_LT(bytes.size(), 64 * 1024);
    QString fault;
    EXPECT_FALSE(BoardPictureSize(bytes, &fault));
    EXPECT_EQ(fault,
              QStringLiteral("картинка 7000 × 7000 пикселей заняла бы в памяти больше 64 МБ"));
    // With no budget at all the refusal is the same: the decode never began.
    fault.clear();
    EXPECT_FALSE(DecodeBoardPicture(bytes, &fault, std::chrono::milliseconds(0)));
    EXPECT_EQ(fault,
              QStringLiteral("картинка 7000 × 7000 пикселей заняла бы в памяти больше 64 МБ"));
}

// Rule: the boards together may take at most kDecodedBytesAllBoards decoded; the folders past it
// are skipped, each with its line, and the others are kept.
TEST_F(LaterReading, AllBoardsTogetherAreCapped) {
    QImage bomb(4096, 4096, QImage::Format_Mono);  // 64 MB decoded, a few KB on disk
    bomb.fill(0);
    const QByteArray bytes = Encoded(bomb, "png");
    const qint64 held = qint64{4096} * 4096 * 4;
    const int fit = static_cast<int>(BoardFolderLimits::kDecodedBytesAllBoards / held);
    ASSERT_LT(fit, BoardFolderLimits::kBoardsPerRoot - 2);
    for (int i = 0; i < fit + 2; ++i)
        MakeBoard(QStringLiteral("bomb %1").arg(i, 2, 10, QChar(u'0')), "board.png", bytes);
    const DiskBoards read =
        ReadBoardFolders({root_.filePath("boards")}, nullptr, PictureReading::Later);
    EXPECT_EQ(read.boards.size(), static_cast<size_t>(fit));
    ASSERT_EQ(read.faults.size(), 2);
    EXPECT_EQ(read.faults[1],
              QStringLiteral("Поле из папки «%1» пропущено: вместе с полями перед ним картинки "
                             "заняли бы в памяти больше 1024 МБ.")
                  .arg(Folder(QStringLiteral("bomb %1").arg(fit + 1, 2, 10, QChar(u'0')))));
}

}  // namespace
}  // namespace pelunda
