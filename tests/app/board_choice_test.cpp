// The board choice before the start: the arrows flip through the set's boards, each shown as
// its plain picture, and are visible only where there is a board to go to.

#include <QPushButton>

#include "app_fixture.h"
#include "widgets/picture_box.h"

namespace pelunda::testing {
namespace {

const QSize kBoardSizes[] = {QSize(2000, 1239), QSize(2000, 1125), QSize(1920, 1408),
                             QSize(3001, 1689)};
const QSize kRulesSize(3536, 2500);

class BoardChoice : public AppFixture {
  protected:
    PictureBox* Picture() {
        return Find<PictureBox>(board, QStringLiteral("GameBoard_PictureBox"));
    }
    QPushButton* Previous() { return Button(QStringLiteral("PrevField_Btn")); }
    QPushButton* Next() { return Button(QStringLiteral("NextField_Btn")); }
    // The board shown, the chosen index and the arrows agree with board `k` (1-based).
    void ExpectBoard(int k) {
        ASSERT_NE(Picture()->Image(), nullptr);
        EXPECT_EQ(Picture()->Image()->size(), kBoardSizes[k - 1]);
        EXPECT_EQ(state.fieldChosen, k - 1);
        EXPECT_EQ(Seen(Previous()), k > 1);
        EXPECT_EQ(Seen(Next()), k < 4);
    }
};

TEST_F(BoardChoice, ArrowsWalkTheFourBoardsAndHideAtTheEnds) {
    // Board 1 at start with only the next arrow; three clicks reach board 4 and hide it; the
    // previous arrow then shows board 3 with both arrows visible.
    ExpectBoard(1);
    const QImage* first = Picture()->Image();
    Click(Next());
    ExpectBoard(2);
    Click(Next());
    ExpectBoard(3);
    const QImage* third = Picture()->Image();
    Click(Next());
    ExpectBoard(4);
    Click(Previous());
    ExpectBoard(3);
    EXPECT_EQ(Picture()->Image(), third);  // the same loaded picture, not a copy
    Click(Previous());
    Click(Previous());
    ExpectBoard(1);
    EXPECT_EQ(Picture()->Image(), first);
}

TEST_F(BoardChoice, FlippingWhileTheRulesAreShownBringsBackTheBoard) {
    // With the rules picture on screen an arrow shows the newly chosen board; the rules button
    // still offers to show the board, and does so.
    QPushButton* rules = Button(QStringLiteral("ShowRules_Btn"));
    Click(rules);
    ASSERT_EQ(Picture()->Image()->size(), kRulesSize);
    Click(Next());
    ExpectBoard(2);
    EXPECT_EQ(rules->text(), QStringLiteral("Показать\nигровое поле"));
    Click(rules);
    ExpectBoard(2);
    EXPECT_EQ(rules->text(), QStringLiteral("Показать\nправила игры"));
}

TEST_F(BoardChoice, TheStartReadsTheBoardChosenLast) {
    // Choosing board 2 and then board 1 again before the start plays board 1 (21 points).
    Click(Next());
    Click(Previous());
    StartWith({0});
    EXPECT_EQ(state.PointsAmount, 21);
    EXPECT_FALSE(Seen(Next()));
    EXPECT_FALSE(Seen(Previous()));
}

TEST_F(BoardChoice, OneBoardSetShowsNeitherArrow) {
    // A set of a single board has nowhere to go: neither arrow shows.
    BoardSetCopy set(1);
    Build(BoardSet(set.Root()));
    QApplication::processEvents();
    EXPECT_EQ(state.fieldsNumber, 1);
    ASSERT_NE(Picture()->Image(), nullptr);
    EXPECT_EQ(Picture()->Image()->size(), kBoardSizes[0]);
    EXPECT_FALSE(Seen(Previous()));
    EXPECT_FALSE(Seen(Next()));
}

TEST_F(BoardChoice, TwoBoardSetStopsAtItsSecondBoard) {
    // With two boards the next arrow reaches board 2 and disappears there.
    BoardSetCopy set(2);
    Build(BoardSet(set.Root()));
    QApplication::processEvents();
    EXPECT_TRUE(Seen(Next()));
    Click(Next());
    EXPECT_EQ(Picture()->Image()->size(), kBoardSizes[1]);
    EXPECT_FALSE(Seen(Next()));
    EXPECT_TRUE(Seen(Previous()));
}

}  // namespace
}  // namespace pelunda::testing
