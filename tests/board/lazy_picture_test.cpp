#include <QBuffer>
#include <QImage>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "board/board_pictures.h"
#include "board/board_set.h"
#include "board/picture_check.h"

namespace pelunda {
namespace {

QByteArray Png(const QSize& size, const QColor& color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A whole picture passes with its size; a cut, a flipped byte or a missing end does not.
TEST(PictureCheck, WholePicturesPassAndDamagedOnesDoNot) {
    const QByteArray good = Png(QSize(300, 200), QColor(10, 20, 30));
    EXPECT_EQ(CheckPictureBytes(good), QSize(300, 200));
    const BoardSet packaged;
    for (const char* key : {"field1", "field4", "rules"}) {
        SCOPED_TRACE(key);
        const QByteArray bytes = *packaged.ReadBytes(QString::fromLatin1(key));
        EXPECT_EQ(CheckPictureBytes(bytes), QImage::fromData(bytes).size());
        EXPECT_FALSE(CheckPictureBytes(bytes.left(bytes.size() / 2)).has_value()) << "cut";
        EXPECT_FALSE(CheckPictureBytes(bytes.left(bytes.size() - 12)).has_value()) << "no end";
        QByteArray flipped = bytes;
        flipped[flipped.size() / 3] = static_cast<char>(flipped[flipped.size() / 3] ^ 0x10);
        EXPECT_FALSE(CheckPictureBytes(flipped).has_value()) << "a byte flipped";
    }
    EXPECT_FALSE(CheckPictureBytes("PNG?").has_value());
    EXPECT_FALSE(CheckPictureBytes(QByteArray()).has_value());
}

// The CRC of the PNG standard's check value.
TEST(PictureCheck, Crc32OfTheCheckString) {
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
}

// A picture decodes on request at one address, goes when dropped and comes back there.
TEST(LazyPicture, DecodesOnRequestAndDrops) {
    LazyPicture picture(Png(QSize(40, 30), Qt::red), QSize(40, 30));
    EXPECT_FALSE(picture.IsDecoded());
    EXPECT_EQ(picture.size(), QSize(40, 30));
    const QImage* first = &picture.Get();
    EXPECT_EQ(first->pixelColor(5, 5), QColor(Qt::red));
    EXPECT_TRUE(picture.IsDecoded());
    picture.Drop();
    EXPECT_FALSE(picture.IsDecoded());
    EXPECT_EQ(&picture.Get(), first);
    EXPECT_FALSE(first->isNull());
    picture.Drop();
    picture.DecodeInBackground();
    EXPECT_TRUE(picture.IsDecoded());
    EXPECT_EQ(picture.Get().pixelColor(1, 1), QColor(Qt::red));
}

// The board on show and its neighbours are decoded, no other; a game keeps its board alone.
TEST(BoardPictures, OnlyTheBoardOnShowAndItsNeighbours) {
    std::vector<LazyPicture> pictures;
    for (int k = 0; k < 5; ++k)
        pictures.emplace_back(Png(QSize(20 + k, 10), Qt::blue), QSize(20 + k, 10));
    BoardPictures boards(std::move(pictures));
    const auto decoded = [&boards] {
        std::vector<bool> held;
        for (std::size_t k = 0; k < boards.size(); ++k)
            held.push_back(boards[k].IsDecoded());
        return held;
    };
    EXPECT_EQ(boards.Choose(0).width(), 20);
    EXPECT_EQ(decoded(), (std::vector<bool>{true, false, false, false, false}));
    boards.PrefetchAround(0);
    EXPECT_EQ(decoded(), (std::vector<bool>{true, true, false, false, false}));
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(boards.Choose(k).width(), 20 + static_cast<int>(k));
        boards.PrefetchAround(k);
    }
    for (std::size_t k = 0; k < boards.size(); ++k)
        boards[k].Get();  // the decodes under way finish
    boards.Choose(3);
    EXPECT_EQ(decoded(), (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(boards.Take(3).width(), 23);
    EXPECT_EQ(decoded(), (std::vector<bool>{false, false, false, false, false}));
    boards.PrefetchAround(3);
    EXPECT_EQ(decoded(), (std::vector<bool>{false, false, false, false, false}))
        << "no decoding ahead once a game runs";
}

// Flipping keeps the board on show and both its neighbours while the three stay within the
// budget, else the larger neighbour only. The sizes are those of a set like the packaged one:
// two small boards, a middle one and a large one.
TEST(BoardPictures, NeighboursWithinTheBudgetElseTheLargerOne) {
    const std::vector<QSize> sizes = {{1000, 1000}, {1000, 1000}, {2000, 1500}, {2500, 2000}};
    const auto bytes = [&sizes](std::initializer_list<std::size_t> boards) {
        std::int64_t all = 0;
        for (const std::size_t k : boards)
            all += std::int64_t{sizes[k].width()} * sizes[k].height() * 4;
        return all;
    };
    ASSERT_LE(bytes({0, 1, 2}), BoardPictures::kBudgetBytes);
    ASSERT_GT(bytes({1, 2, 3}), BoardPictures::kBudgetBytes);
    std::vector<LazyPicture> pictures;
    for (const QSize& size : sizes)
        pictures.emplace_back(Png(size, Qt::darkGreen), size);
    BoardPictures boards(std::move(pictures));
    struct Step {
        std::size_t shown;
        std::vector<bool> held;
    };
    const Step steps[] = {
        {0, {true, true, false, false}},  // start: the one neighbour
        {1, {true, true, true, false}},   // all three fit
        {2, {false, false, true, true}},  // the three would pass the budget: the larger one
        {3, {false, false, true, true}},  // the last board: the one neighbour
        {2, {false, false, true, true}},  // back: still the larger one
        {1, {true, true, true, false}},   // the small board comes on the click; all three fit
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "board " << step.shown + 1);
        EXPECT_EQ(boards.Choose(step.shown).size(), sizes[step.shown]);
        boards.PrefetchAround(step.shown);
        for (std::size_t k = 0; k < boards.size(); ++k) {
            if (boards[k].IsDecoded())
                boards[k].Get();  // the decodes under way finish before the next flip
        }
        std::vector<bool> held;
        for (std::size_t k = 0; k < boards.size(); ++k)
            held.push_back(boards[k].IsDecoded());
        EXPECT_EQ(held, step.held);
    }
}

// A game takes its board's pixels: the set holds none afterwards, and the decoder gives them
// again from the stored bytes.
TEST(BoardPictures, TheGameTakesItsBoard) {
    std::vector<LazyPicture> pictures;
    pictures.emplace_back(Png(QSize(30, 20), Qt::red), QSize(30, 20));
    pictures.emplace_back(Png(QSize(40, 20), Qt::blue), QSize(40, 20));
    BoardPictures boards(std::move(pictures));
    const uchar* shownBits = boards.Choose(1).constBits();
    const QImage taken = boards.Take(1);
    EXPECT_EQ(taken.constBits(), shownBits) << "handed over, not copied";
    EXPECT_FALSE(boards[0].IsDecoded());
    EXPECT_FALSE(boards[1].IsDecoded());
    EXPECT_TRUE(boards[1].Decoder()() == taken);
    EXPECT_FALSE(boards[1].IsDecoded());
}

// The packaged set comes with board 1 decoded and every other picture compressed.
TEST(BoardPictures, StartUpDecodesBoardOneOnly) {
    QString fault;
    std::optional<LoadedBoardSet> loaded = BoardSet().LoadAndCheck(&fault);
    ASSERT_TRUE(loaded.has_value()) << fault.toStdString();
    ASSERT_EQ(loaded->Background.size(), 4u);
    EXPECT_TRUE(loaded->Background[0].IsDecoded());
    for (std::size_t k = 1; k < 4; ++k)
        EXPECT_FALSE(loaded->Background[k].IsDecoded()) << "board " << k + 1;
    EXPECT_FALSE(loaded->Rules.IsDecoded());
    EXPECT_EQ(loaded->Rules.Get().size(), QSize(3536, 2500));
}

}  // namespace
}  // namespace pelunda
