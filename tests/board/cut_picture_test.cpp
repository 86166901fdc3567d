// A JPEG cut off in copying decodes with a grey part, which its decoder only warns about: it is
// refused, by the editor's decode and by the game's reading of a folder from the file's start,
// while a whole one passes, a camera's data after its end included.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "board/board_folder.h"
#include "board/board_picture_decode.h"
#include "qstring_printer.h"

namespace pelunda {
namespace {

QByteArray Jpeg(bool progressive) {
    QImage image(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

const QString kCut = QStringLiteral(
    "картинка обрезана: файл JPEG кончается раньше самой картинки (его недокопировали?)");

TEST(CutPicture, AWholeJpegPassesAndACutOneIsRefused) {
    for (const bool progressive : {false, true}) {
        SCOPED_TRACE(progressive ? "progressive" : "baseline");
        const QByteArray whole = Jpeg(progressive);
        EXPECT_TRUE(JpegEndsWhole(whole));
        QString fault;
        EXPECT_TRUE(DecodeBoardPicture(whole, &fault)) << fault.toStdString();
        // What a phone puts after the picture (a motion photo's video) changes nothing.
        QByteArray trailer = whole;
        for (int i = 0; i < 5000; ++i)
            trailer += char((i * 7919) % 251);
        EXPECT_TRUE(JpegEndsWhole(trailer));
        for (const double kept : {0.2, 0.5, 0.9, 0.999}) {
            const QByteArray cut = whole.left(qsizetype(whole.size() * kept));
            EXPECT_FALSE(JpegEndsWhole(cut)) << kept;
            fault.clear();
            EXPECT_FALSE(DecodeBoardPicture(cut, &fault)) << kept;
            EXPECT_EQ(fault, kCut);
        }
        EXPECT_TRUE(JpegTailEndsImage(whole.right(64)));
        EXPECT_FALSE(JpegTailEndsImage(whole.left(whole.size() - 10).right(64)));
    }
}

// The game reads a JPEG board's header from the start of its file only: its end is looked at
// too, so that a cut one is skipped with its reason at the load instead of shown grey.
TEST(CutPicture, TheGameSkipsAFolderWithACutJpeg) {
    QTemporaryDir root;
    const QByteArray whole = Jpeg(false);
    for (const auto& [name, bytes] :
         {std::pair{QStringLiteral("whole"), whole},
          std::pair{QStringLiteral("cut"), whole.left(whole.size() - 300)}}) {
        const QString folder = root.filePath(name);
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile description(folder + QStringLiteral("/board.txt"));
        ASSERT_TRUE(description.open(QIODevice::WriteOnly));
        description.write("2\n50\n\n10\n10\n100\n100\n\n1000");
        description.close();
        QFile picture(folder + QStringLiteral("/board.jpg"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.write(bytes);
    }
    const DiskBoards read = ReadBoardFolders({root.path()}, nullptr, PictureReading::Later);
    ASSERT_EQ(read.boards.size(), 1u);
    EXPECT_EQ(read.boards[0].folder, root.filePath(QStringLiteral("whole")));
    EXPECT_EQ(read.faults,
              QStringList{BoardFolderFault(root.filePath(QStringLiteral("cut")), kCut)});
}

}  // namespace
}  // namespace pelunda
