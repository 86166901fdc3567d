// What the packaged set shows in English: the rules picture of its own, and the board plates
// lettered again at decode time, only inside the plates, the Russian pictures untouched.

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include <gtest/gtest.h>

#include "board/board_set.h"
#include "board/lazy_picture.h"
#include "board/packaged_plates.h"
#include "boardart/board_description.h"
#include "boardart/board_geometry.h"
#include "boardart/board_scene.h"
#include "boardart/packaged_styles.h"
#include "boardart/path_overlay.h"

namespace pelunda {
namespace {

// The value_or supplies Russian here, so the rows for an empty and an unknown code pass whether
// LanguageOfCode returns nothing or Russian itself.
TEST(Language, TheSettingsValueNamesTheLanguage) {
    const struct {
        const char* value;
        Language expected;
    } cases[] = {{"en", Language::English},
                 {"ru", Language::Russian},
                 {"", Language::Russian},
                 {"fr", Language::Russian}};
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfCode(QString::fromUtf8(c.value)).value_or(Language::Russian),
                  c.expected)
            << c.value;
    // The Russian finish word has to be the shared constant, so a change to kFinishWord carries
    // over to the plates.
    EXPECT_EQ(PlateWordsIn(Language::Russian).finish, kFinishWord);
    EXPECT_EQ(PlateWordsIn(Language::English).bomb, QStringLiteral("BOMB"));
}

TEST(Language, TheRulesPictureFollowsTheLanguage) {
    const BoardSet packaged;
    QString fault;
    // Not const, because the test takes the English picture out of the set further down.
    std::optional<LoadedBoardSet> set = packaged.LoadAndCheck(&fault);
    ASSERT_TRUE(set) << qPrintable(fault);
    const QImage russian = RulesPicture(*set, Language::Russian).Get();
    const QImage english = RulesPicture(*set, Language::English).Get();
    // Each language is compared with the picture read straight from the package by name, so
    // swapped pictures fail here.
    EXPECT_EQ(russian, packaged.ReadPicture(QStringLiteral("rules")));
    EXPECT_EQ(english, packaged.ReadPicture(QStringLiteral("rules_en")));
    EXPECT_EQ(english.size(), russian.size());
    // The two checks by name would still pass if both names held the same picture; this one would
    // not.
    EXPECT_NE(english, russian);
    // A set without the English picture shows the Russian one.
    set->EnglishRules = LazyPicture();
    // Addresses are compared, not pixels: RulesPicture has to return a reference to the set's own
    // member, and a copy of the Russian picture would fail.
    EXPECT_EQ(&RulesPicture(*set, Language::English), &set->Rules);
}

struct Board {
    QImage picture;
    QString description;
    BoardScene scene;
};

// Gathers what one packaged board needs for the plate checks. The geometry is made at the
// picture's own size, so the plate rectangles of the scene are in picture pixels and can be tested
// against pixel positions without scaling.
Board PackagedBoard(int number, const PictureFonts& fonts) {
    const BoardSet packaged;
    Board board;
    board.picture = packaged.ReadPicture(QStringLiteral("field%1").arg(number));
    board.description = packaged.ReadDescription(number).value_or(QString());
    QString error;
    const auto description = ParseBoardDescription(board.description, &error);
    const auto scene =
        MakeBoardScene(MakeBoardGeometry(*description, board.picture.size()), fonts, &error);
    // When no scene can be made the board keeps a default one, and the caller's check for at least
    // two plates stops the test.
    if (scene)
        board.scene = *scene;
    return board;
}

// A pixel counts as inside when its centre is: pixel (10, 4) is tested at (10.5, 4.5). A pixel
// that a plate's edge covers by less than half along an axis may therefore count as outside, and
// must not change.
bool InsideAPlate(const BoardScene& scene, QPoint pixel) {
    for (const WordPlate& plate : scene.plates) {
        if (plate.rect.contains(QPointF(pixel) + QPointF(0.5, 0.5)))
            return true;
    }
    return false;
}

TEST(Language, EnglishPlatesChangeOnlyThePlates) {
    QString error;
    const auto fonts = LoadPictureFonts(&error);
    ASSERT_TRUE(fonts) << qPrintable(error);
    for (int number = 1; number <= kPackagedBoardCount; ++number) {
        const Board board = PackagedBoard(number, *fonts);
        ASSERT_FALSE(board.picture.isNull());
        ASSERT_GE(board.scene.plates.size(), 2U) << "board " << number;
        // Asking for Russian must give the picture back equal to the one passed in, with no plate
        // painted again.
        EXPECT_EQ(PackagedBoardInLanguage(board.picture, number, board.description,
                                          Language::Russian, *fonts),
                  board.picture);
        // The time is printed for the reader of the log; no limit is checked.
        QElapsedTimer clock;
        clock.start();
        const QImage english = PackagedBoardInLanguage(board.picture, number, board.description,
                                                       Language::English, *fonts);
        std::printf("board %d: plates lettered in English in %lld ms\n", number,
                    static_cast<long long>(clock.elapsed()));
        // Fatal on purpose: the loops below take their bounds from the English picture and read
        // both pictures with them.
        ASSERT_EQ(english.size(), board.picture.size());
        // Rows are compared as raw QRgb values, so both pictures must share one 32-bit format.
        // Without the conversion equal colours could be stored differently and count as changes.
        const QImage russian = board.picture.convertToFormat(english.format());
        int changedInside = 0;
        int changedOutside = 0;
        for (int y = 0; y < english.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(russian.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(english.constScanLine(y));
            for (int x = 0; x < english.width(); ++x) {
                // The plates are searched just for pixels that differ, which keeps the scan of a
                // whole board cheap. The conditional picks the counter that is incremented.
                if (a[x] != b[x])
                    ++(InsideAPlate(board.scene, QPoint(x, y)) ? changedInside : changedOutside);
            }
        }
        EXPECT_EQ(changedOutside, 0) << "board " << number;
        // An average over the board's plates: with two plates more than 400 pixels must differ. It
        // catches a result in which hardly anything was lettered.
        EXPECT_GT(changedInside, 200 * static_cast<int>(board.scene.plates.size()))
            << "board " << number;
    }
}

// The game's lazily decoded board gives the lettered picture from every way of decoding it.
TEST(Language, ALazyPictureLettersThePlatesAfterEachDecode) {
    QString error;
    const auto fonts = LoadPictureFonts(&error);
    ASSERT_TRUE(fonts) << qPrintable(error);
    const BoardSet packaged;
    const QByteArray bytes = packaged.ReadBytes(QStringLiteral("field2")).value_or(QByteArray());
    const QString description = packaged.ReadDescription(2).value_or(QString());
    // Russian needs no work after decoding, so the finish is empty and tests as false.
    EXPECT_FALSE(PackagedPlatesIn(2, description, Language::Russian, *fonts));
    const QImage russian = QImage::fromData(bytes);
    const QImage english =
        PackagedBoardInLanguage(russian, 2, description, Language::English, *fonts);
    ASSERT_NE(english, russian);

    LazyPicture picture(bytes, russian.size());
    EXPECT_EQ(picture.Get(), russian);
    // The picture has already been got once without a finish, so setting one must make the next
    // Get return the lettered picture and not the earlier result.
    picture.SetFinish(PackagedPlatesIn(2, description, Language::English, *fonts));
    EXPECT_EQ(picture.Get(), english);
    // Decoder returns a callable, run here at once; its result must include the finish as well.
    EXPECT_EQ(picture.Decoder()(), english);
    picture.Drop();
    // Nothing waits between this call and Take, so Take has to deliver the lettered picture
    // whether or not the background work has ended.
    picture.DecodeInBackground();
    EXPECT_EQ(picture.Take(), english);
    // An empty finish brings the Russian picture back, so lettering must not have altered what the
    // picture is decoded from.
    picture.SetFinish({});
    EXPECT_EQ(picture.Get(), russian);
}

// A board from disk whose path the game draws gets its plates in the language too.
TEST(Language, ADrawnPathLettersItsPlatesInTheLanguage) {
    QString error;
    const auto fonts = LoadPictureFonts(&error);
    ASSERT_TRUE(fonts) << qPrintable(error);
    const BoardSet packaged;
    const auto board =
        ParseBoardDescription(packaged.ReadDescription(2).value_or(QString()), &error);
    ASSERT_TRUE(board) << qPrintable(error);
    QImage plain(QSize(2000, 1125), QImage::Format_ARGB32);
    // On a single colour, whatever differs between the two results comes from the drawing and not
    // from the picture beneath.
    plain.fill(QColor(90, 140, 200));
    // No language is passed here: the default argument has to differ from English for the
    // comparison below to hold.
    const auto russian = DrawPathOver(plain, *board, *fonts, &error);
    const auto english = DrawPathOver(plain, *board, *fonts, &error, Language::English);
    ASSERT_TRUE(russian && english) << qPrintable(error);
    // Made at the size of the plain picture, so its plate rectangles fall where DrawPathOver
    // painted them.
    const auto scene = MakeBoardScene(MakeBoardGeometry(*board, plain.size()), *fonts, &error);
    ASSERT_TRUE(scene);
    for (const WordPlate& plate : scene->plates) {
        // Rounded outwards to whole pixels, so the plate's partly covered edges are in the copy
        // too.
        const QRect inside = plate.rect.toAlignedRect();
        EXPECT_NE(russian->copy(inside), english->copy(inside)) << qPrintable(plate.text);
    }
}

// The editor's preview paints the scene through a zoomed painter: its plates are in the
// language too, at their places under the transform.
TEST(Language, APaintedOverlayLettersItsPlatesThroughTheTransform) {
    QString error;
    const auto fonts = LoadPictureFonts(&error);
    ASSERT_TRUE(fonts) << qPrintable(error);
    const BoardSet packaged;
    const auto board =
        ParseBoardDescription(packaged.ReadDescription(2).value_or(QString()), &error);
    ASSERT_TRUE(board) << qPrintable(error);
    const QSize size(2000, 1125);
    const auto scene = MakeBoardScene(MakeBoardGeometry(*board, size), *fonts, &error);
    ASSERT_TRUE(scene) << qPrintable(error);
    // Paints the full-size scene into an image of half the size. A plate at (400, 200) sized 120
    // by 40 must land at (200, 100) sized 60 by 20, which holds just when the lettering goes
    // through the painter's transform.
    const auto paint = [&](Language language) {
        QImage shown(size / 2, QImage::Format_ARGB32);
        shown.fill(QColor(90, 140, 200));
        QPainter painter(&shown);
        painter.scale(0.5, 0.5);
        PaintPathOverlay(painter, *scene, *fonts, language);
        return shown;
    };
    const QImage russian = paint(Language::Russian);
    const QImage english = paint(Language::English);
    // Painting twice in one language gives equal pixels, so the differences found below are due to
    // the language.
    EXPECT_EQ(russian, paint(Language::Russian));
    for (const WordPlate& plate : scene->plates) {
        // The same halving as the painter's scale, applied to the plate's corner and size.
        const QRectF half(plate.rect.topLeft() / 2, plate.rect.size() / 2);
        const QRect inside = half.toAlignedRect();
        EXPECT_NE(russian.copy(inside), english.copy(inside)) << qPrintable(plate.text);
    }
    // Outside the plates the two are the same picture.
    QImage russianBare = russian;
    // These are copies to be painted on; QImage shares data until it is written, so the two
    // originals stay as they were.
    QImage englishBare = english;
    QPainter clearRussian(&russianBare);
    QPainter clearEnglish(&englishBare);
    for (const WordPlate& plate : scene->plates) {
        const QRectF half(plate.rect.topLeft() / 2, plate.rect.size() / 2);
        // Both copies get the same black over each plate, with two pixels more on every side for
        // smoothed edges that reach past the rectangle. What is left to compare is the picture
        // around the plates.
        clearRussian.fillRect(half.adjusted(-2, -2, 2, 2), Qt::black);
        clearEnglish.fillRect(half.adjusted(-2, -2, 2, 2), Qt::black);
    }
    // Both painters are ended before their images are compared, so that the painting is complete.
    clearRussian.end();
    clearEnglish.end();
    EXPECT_EQ(russianBare, englishBare);
}

}  // namespace
}  // namespace pelunda
