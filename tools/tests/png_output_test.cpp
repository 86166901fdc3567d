#include "tools/boardgen/png_output.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tools/boardgen/rules_picture.h"
#include "tools/tests/shipped_boards.h"

namespace pelunda {
namespace {

struct PngHeader {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = -1;
};

// Reads the IHDR chunk, which a PNG file must start with.
PngHeader ReadPngHeader(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    const QByteArray bytes = file.read(26);
    if (bytes.size() < 26 || !bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR") {
        ADD_FAILURE() << path.toStdString() << " does not start like a PNG file";
        return {};
    }
    auto big = [&](int at) {
        return (uchar(bytes[at]) << 24) | (uchar(bytes[at + 1]) << 16) |
               (uchar(bytes[at + 2]) << 8) | uchar(bytes[at + 3]);
    };
    return {big(16), big(20), uchar(bytes[24]), uchar(bytes[25])};
}

QImage IndexedPicture(const QList<QRgb>& palette) {
    QImage picture(16, 8, QImage::Format_Indexed8);
    picture.setColorTable(palette);
    picture.fill(0);
    return picture;
}

// An opaque board picture is still written with an alpha channel: 8-bit RGBA (colour type 6).
TEST(PngOutput, BoardPicturesAreRgba) {
    QTemporaryDir folder;
    QImage opaque(20, 10, QImage::Format_RGB32);
    opaque.fill(QColor(10, 200, 30));
    QString error;
    const QString path = folder.filePath(QStringLiteral("board.png"));
    ASSERT_TRUE(SaveRgbaPng(opaque, path, &error)) << error.toStdString();
    const PngHeader header = ReadPngHeader(path);
    EXPECT_EQ(header.bitDepth, 8);
    EXPECT_EQ(header.colourType, 6);
}

// A palette picture is written with its palette (colour type 3); one whose table holds only
// greys would come out as a greyscale PNG and is refused, as is a picture without a table.
TEST(PngOutput, PalettePicturesKeepTheirPalette) {
    QTemporaryDir folder;
    QString error;
    const QString path = folder.filePath(QStringLiteral("rules.png"));
    ASSERT_TRUE(SavePalettePng(IndexedPicture({qRgb(0, 0, 0), qRgb(0, 191, 255)}), path, &error))
        << error.toStdString();
    EXPECT_EQ(ReadPngHeader(path).colourType, 3);

    EXPECT_FALSE(
        SavePalettePng(IndexedPicture({qRgb(0, 0, 0), qRgb(255, 255, 255)}), path, &error));
    EXPECT_FALSE(error.isEmpty());
    QImage rgb(4, 4, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    EXPECT_FALSE(SavePalettePng(rgb, path, &error));
}

// Saving the same picture twice gives the same bytes.
TEST(PngOutput, SavingIsRepeatable) {
    QTemporaryDir folder;
    QImage picture(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            picture.setPixel(x, y, qRgba(x * 4, y * 4, (x ^ y) * 4, 255));
        }
    }
    QString error;
    const QString first = folder.filePath(QStringLiteral("first.png"));
    const QString second = folder.filePath(QStringLiteral("second.png"));
    ASSERT_TRUE(SaveRgbaPng(picture, first, &error));
    ASSERT_TRUE(SaveRgbaPng(picture, second, &error));
    QFile a(first), b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

// The committed pictures have the sizes and PNG kinds of the board set: boards as 8-bit RGBA,
// the rules as a palette picture of 3536 x 2500.
TEST(CommittedPictures, HaveTheBoardSetSizesAndKinds) {
    const QDir resources(ResourcesDir());
    for (const BoardPictureJob& job : BoardPictureJobs()) {
        SCOPED_TRACE(job.PictureFileName().toStdString());
        const PngHeader header = ReadPngHeader(resources.filePath(job.PictureFileName()));
        EXPECT_EQ(QSize(header.width, header.height), job.size);
        EXPECT_EQ(header.bitDepth, 8);
        EXPECT_EQ(header.colourType, 6);
    }
    const PngHeader rules = ReadPngHeader(resources.filePath(kRulesFileName));
    EXPECT_EQ(QSize(rules.width, rules.height), kRulesPictureSize);
    EXPECT_EQ(rules.bitDepth, 8);
    EXPECT_EQ(rules.colourType, 3);
}

}  // namespace
}  // namespace pelunda
