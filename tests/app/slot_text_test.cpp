// Text on the slot colours: white where white reaches a contrast of 4.5:1 on the colour, a
// near-black elsewhere, on the team panels, their buttons and the result labels.

#include <QImage>
#include <QPushButton>

#include "app_fixture.h"
#include "render/readable_text.h"
#include "widgets/border_label.h"

namespace pelunda::testing {
namespace {

struct SlotCase {
    int slot;
    QColor colour;
    bool white;  // whether white text reads on it
};

// The slot colours; white reaches 4.5:1 on brown, dark green, blue and violet only.
const SlotCase kSlots[] = {
    {0, QColor(128, 128, 128), false}, {1, QColor(139, 69, 19), true},
    {2, QColor(205, 92, 92), false},   {3, QColor(255, 140, 0), false},
    {4, QColor(50, 205, 50), false},   {5, QColor(0, 100, 0), true},
    {6, QColor(0, 0, 255), true},      {7, QColor(0, 191, 255), false},
    {8, QColor(148, 0, 211), true},    {9, QColor(255, 105, 180), false},
};

TEST(ReadableText, ReachesFourAndAHalfToOneOnEverySlotColour) {
    // The chosen text colour reads at 4.5:1 or more on each of the ten colours, and it is white
    // exactly where white reaches that.
    for (const SlotCase& c : kSlots) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const QColor text = ReadableTextOn(c.colour);
        EXPECT_GE(ContrastRatio(text, c.colour), 4.5);
        EXPECT_EQ(ContrastRatio(Qt::white, c.colour) >= 4.5, c.white);
        EXPECT_EQ(text, c.white ? QColor(Qt::white) : kDarkText);
    }
}

TEST(ReadableText, ContrastRatioHasTheKnownValues) {
    // Black on white is 21:1, a colour on itself 1:1, and the ratio is symmetric.
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0, 191, 255), QColor(0, 191, 255)), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, QColor(0, 0, 255)), 8.59, 0.01);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, QColor(50, 205, 50)),
                     ContrastRatio(QColor(50, 205, 50), Qt::white));
}

// Pixels of a grabbed widget that are close to a colour.
int PixelsNear(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 &&
                std::abs(pixel.green() - colour.green()) < 40 &&
                std::abs(pixel.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

// A button as seen on its panel: the panel's colour shows through its face.
QImage FaceOf(QPushButton* button) {
    return button->parentWidget()->grab(button->geometry()).toImage();
}

class SlotText : public AppFixture {};

TEST_F(SlotText, PanelsButtonsAndResultLabelsUseTheReadableColour) {
    // Before the start: each panel's button caption, its name label and the free result label
    // are drawn in the readable colour of the slot; the buttons' frames stay white.
    for (const SlotCase& c : kSlots) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const QColor text = ReadableTextOn(c.colour);
        EXPECT_EQ(Label(QStringLiteral("Teams_Label_%1").arg(c.slot))
                      ->palette()
                      .color(QPalette::WindowText),
                  text);
        QPushButton* button = TeamButton(c.slot, 0);
        const QImage face = FaceOf(button);
        EXPECT_EQ(face.pixelColor(0, face.height() / 2), QColor(Qt::white));  // the frame
        // The caption: pixels of the text colour inside the frame, none of the other one.
        const QImage caption = face.copy(face.rect().adjusted(4, 4, -4, -4));
        EXPECT_GT(PixelsNear(caption, text), 20);
        EXPECT_EQ(PixelsNear(caption, c.white ? kDarkText : QColor(Qt::white)), 0);
        auto* result = Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_%1").arg(c.slot));
        EXPECT_EQ(result->palette().color(QPalette::WindowText), text);
        EXPECT_GE(ContrastRatio(result->palette().color(QPalette::WindowText), c.colour), 4.5);
    }
}

TEST_F(SlotText, RegisteredNameIsWhiteOnTheWindowAndFreedSlotReadableAgain) {
    // A registered team's label has no face of its own: white on the window's colour. Deleted
    // again, the label gets the slot colour and its readable text back.
    auto* orange = Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_3"));
    Register(3, QStringLiteral("Лисята"));
    EXPECT_EQ(orange->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_GE(ContrastRatio(Qt::white, kDesktopColor), 4.5);
    Click(TeamButton(3, 3));  // "Удалить"
    EXPECT_EQ(orange->BackColor(), QColor(255, 140, 0));
    EXPECT_EQ(orange->palette().color(QPalette::WindowText), kDarkText);
}

TEST_F(SlotText, TeamButtonsDuringTheGameKeepTheReadableColour) {
    // The move buttons on a light panel show dark captions during the game, on a dark one white.
    StartWith({3, 6});
    const QImage orangeMove = FaceOf(TeamButton(3, 0));
    const QImage blueMove = FaceOf(TeamButton(6, 0));
    const QRect inside = orangeMove.rect().adjusted(4, 4, -4, -4);
    EXPECT_GT(PixelsNear(orangeMove.copy(inside), kDarkText), 10);
    EXPECT_GT(PixelsNear(blueMove.copy(inside), QColor(Qt::white)), 10);
    EXPECT_EQ(PixelsNear(blueMove.copy(inside), kDarkText), 0);
}

}  // namespace
}  // namespace pelunda::testing
