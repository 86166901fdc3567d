#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include "render/background_tiles.h"

namespace pelunda {
namespace {

// A bitmap whose pixels all differ, of a size that leaves part tiles at the right and bottom.
QImage Board(int width, int height) {
    QImage board(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            board.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    }
    return board;
}

void Scribble(QImage& bitmap, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            bitmap.setPixel(x, y, qRgb(255, 0, 255));
    }
}

// The board kept under an area comes back there exactly, in part tiles at the edges too, and
// nothing outside the area is touched.
TEST(BackgroundTiles, KeptBoardComesBackWhereAsked) {
    constexpr int kWidth = 3 * BackgroundTiles::kTileSize + 7;
    constexpr int kHeight = 2 * BackgroundTiles::kTileSize + 5;
    const QImage board = Board(kWidth, kHeight);
    struct Case {
        QRect covered, restored;
    };
    for (const Case& c : {Case{QRect(10, 10, 40, 30), QRect(10, 10, 40, 30)},
                          Case{QRect(80, 50, 60, 60), QRect(85, 55, 100, 100)},
                          Case{QRect(-5, -5, 20, 20), QRect(0, 0, 15, 15)},
                          Case{QRect(0, 0, kWidth, kHeight), QRect(33, 1, 40, 60)}}) {
        SCOPED_TRACE(::testing::Message() << c.covered.x() << "," << c.covered.y() << " "
                                          << c.covered.width() << "x" << c.covered.height());
        QImage bitmap = board.copy();
        BackgroundTiles tiles;
        tiles.Reset(bitmap.size());
        tiles.Keep(bitmap, c.covered);
        Scribble(bitmap, c.covered & bitmap.rect());
        QImage expected = bitmap.copy();
        const QRect back = c.restored & c.covered & bitmap.rect();
        for (int y = back.top(); y <= back.bottom(); ++y) {
            for (int x = back.left(); x <= back.right(); ++x)
                expected.setPixel(x, y, board.pixel(x, y));
        }
        tiles.Restore(bitmap, c.restored);
        EXPECT_TRUE(bitmap == expected);
    }
}

// Tiles stay kept while a marked area meets them and go once none does; their buffers are
// reused, and an area outside the bitmap keeps nothing.
TEST(BackgroundTiles, UncoveredTilesGo) {
    constexpr int kTile = BackgroundTiles::kTileSize;
    QImage bitmap = Board(10 * kTile, 10 * kTile);
    BackgroundTiles tiles;
    tiles.Reset(bitmap.size());
    const QRect first(kTile / 2, kTile / 2, kTile, kTile);   // meets four tiles
    const QRect second(5 * kTile, 5 * kTile, 2 * kTile, 1);  // meets two
    tiles.Keep(bitmap, first);
    tiles.Keep(bitmap, second);
    tiles.Keep(bitmap, QRect(-50, -50, 10, 10));
    EXPECT_EQ(tiles.KeptCount(), 6);
    tiles.StartMarking();
    tiles.MarkCovered(second);
    tiles.LetUncoveredGo();
    EXPECT_EQ(tiles.KeptCount(), 2);
    // The first area's tiles are bare board again as far as the tiles know: nothing to restore.
    Scribble(bitmap, first);
    const QImage scribbled = bitmap.copy();
    tiles.Restore(bitmap, first);
    EXPECT_TRUE(bitmap == scribbled);
    tiles.StartMarking();
    tiles.LetUncoveredGo();
    EXPECT_EQ(tiles.KeptCount(), 0);
}

}  // namespace
}  // namespace pelunda
