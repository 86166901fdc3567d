#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "widgets/border_label.h"

namespace pelunda {
namespace {

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Gives a plain label or a bordered one the looks that the board window gives result labels.
void Dress(QLabel& label, const QString& text, const QColor& back, QSize size) {
    QPalette colors = label.palette();
    colors.setColor(QPalette::Window, back);
    colors.setColor(QPalette::WindowText, Qt::white);
    label.setPalette(colors);
    label.setAutoFillBackground(true);
    label.setAlignment(Qt::AlignCenter);
    label.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    label.setText(text);
    label.resize(size);
}

QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage PlainLabelImage(const QString& text, const QColor& back, QSize size,
                       Qt::TextFormat format = Qt::PlainText) {
    QLabel plain;
    plain.setTextFormat(format);
    Dress(plain, text, back, size);
    return Grab(plain);
}

struct FrameCase {
    int width;
    int height;
    int borderWidth;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " frame " << c.borderWidth;
}

class BorderLabelFrame : public ::testing::TestWithParam<FrameCase> {};

// The frame is BorderWidth pixels thick along the inside of every edge, and nothing else changes
// colour: a pixel is red exactly when it is closer than BorderWidth to an edge.
TEST_P(BorderLabelFrame, FrameCoversExactlyTheInnerEdges) {
    const FrameCase c = GetParam();
    BorderLabel label;
    Dress(label, QString(), kBlue, QSize(c.width, c.height));
    label.BorderWidth = c.borderWidth;
    label.BorderColor = kRed;
    const QImage image = Grab(label);
    ASSERT_EQ(image.size(), QSize(c.width, c.height));
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const int toEdge = std::min({x, y, c.width - 1 - x, c.height - 1 - y});
            const QRgb expected = toEdge < c.borderWidth ? kRed.rgba() : kBlue.rgba();
            ASSERT_EQ(image.pixel(x, y), expected) << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BorderLabelFrame,
                         ::testing::Values(FrameCase{350, 60, 10}, FrameCase{350, 60, 1},
                                           FrameCase{40, 31, 3},
                                           // Narrower and lower than twice the frame.
                                           FrameCase{15, 8, 10}, FrameCase{15, 7, 10}),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + "_" +
                                    std::to_string(info.param.borderWidth);
                         });

struct PlainCase {
    const char* name;
    int borderWidth;
    QColor borderColor;
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.name;
}

class BorderLabelLooksPlain : public ::testing::TestWithParam<PlainCase> {};

// With no frame width, or a transparent frame colour, the label looks exactly like a plain one.
TEST_P(BorderLabelLooksPlain, SameImageAsAPlainLabel) {
    const PlainCase c = GetParam();
    const QString text = QStringLiteral("Оранжевый");
    const QSize size(350, 60);
    BorderLabel label;
    Dress(label, text, kBlue, size);
    label.BorderWidth = c.borderWidth;
    label.BorderColor = c.borderColor;
    const QImage plain = PlainLabelImage(text, kBlue, size);
    EXPECT_TRUE(Grab(label) == plain);
    // The text does show, so the comparison is not between two empty blocks.
    EXPECT_NE(plain.pixel(175, 30), kBlue.rgba());
}

INSTANTIATE_TEST_SUITE_P(Cases, BorderLabelLooksPlain,
                         ::testing::Values(PlainCase{"WidthZero", 0, kRed},
                                           PlainCase{"WidthNegative", -3, kRed},
                                           PlainCase{"TransparentColour", 10, Qt::transparent}),
                         [](const ::testing::TestParamInfo<PlainCase>& info) {
                             return std::string(info.param.name);
                         });

// Left at its defaults, a label has a 10-pixel frame that does not show: its colour is
// transparent.
TEST(BorderLabel, DefaultFrameDoesNotShow) {
    BorderLabel label;
    EXPECT_EQ(label.BorderWidth, 10);
    Dress(label, QStringLiteral("Синий"), kBlue, QSize(200, 50));
    EXPECT_TRUE(Grab(label) == PlainLabelImage(QStringLiteral("Синий"), kBlue, QSize(200, 50)));
}

// Markup in a team name is shown as the characters typed.
TEST(BorderLabel, TextIsAlwaysPlain) {
    const QString name = QStringLiteral("<b>X</b>");
    const QSize size(350, 60);
    BorderLabel label;
    label.BorderWidth = 0;
    Dress(label, name, kBlue, size);
    const QImage image = Grab(label);
    EXPECT_TRUE(image == PlainLabelImage(name, kBlue, size, Qt::PlainText));
    EXPECT_FALSE(image == PlainLabelImage(name, kBlue, size, Qt::AutoText));
}

// The frame is drawn over the text: a text wider than the label leaves the frame whole.
TEST(BorderLabel, FrameCoversLongText) {
    BorderLabel label;
    Dress(label, QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), kBlue,
          QSize(350, 60));
    label.BorderColor = kRed;
    const QImage image = Grab(label);
    bool textUnderFrame = false;
    const QImage plain = PlainLabelImage(label.text(), kBlue, QSize(350, 60));
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 350; ++x) {
            if (std::min({x, y, 349 - x, 59 - y}) >= 10)
                continue;
            ASSERT_EQ(image.pixel(x, y), kRed.rgba()) << x << "," << y;
            textUnderFrame = textUnderFrame || plain.pixel(x, y) != kBlue.rgba();
        }
    }
    EXPECT_TRUE(textUnderFrame);
}

// A transparent background lets the parent show through; an opaque one hides it.
TEST(BorderLabel, TransparentBackgroundShowsTheParent) {
    QWidget parent;
    QPalette colors = parent.palette();
    colors.setColor(QPalette::Window, QColor(0, 128, 0));
    parent.setPalette(colors);
    parent.setAutoFillBackground(true);
    parent.resize(400, 100);
    auto* label = new BorderLabel(&parent);
    label->setGeometry(20, 20, 350, 60);
    label->BorderColor = kRed;

    label->SetBackColor(kBlue);
    EXPECT_EQ(label->BackColor(), kBlue);
    EXPECT_EQ(Grab(parent).pixel(200, 50), kBlue.rgba());

    label->SetBackColor(Qt::transparent);
    EXPECT_EQ(label->BackColor().alpha(), 0);
    const QImage image = Grab(parent);
    EXPECT_EQ(image.pixel(200, 50), QColor(0, 128, 0).rgba());
    EXPECT_EQ(image.pixel(25, 25), kRed.rgba());
    EXPECT_EQ(image.pixel(10, 10), QColor(0, 128, 0).rgba());
}

class PaintCounter : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Writing BorderWidth schedules no repaint; the new width shows when the label is repainted.
TEST(BorderLabel, WidthChangeWaitsForTheNextRepaint) {
    BorderLabel label;
    Dress(label, QString(), kBlue, QSize(100, 40));
    label.BorderColor = kRed;
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    QTest::qWait(20);
    PaintCounter counter;
    label.installEventFilter(&counter);

    label.BorderWidth = 3;
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, 0);

    label.update();
    QTest::qWait(50);
    EXPECT_GE(counter.paints, 1);
    const QImage image = Grab(label);
    EXPECT_EQ(image.pixel(2, 20), kRed.rgba());
    EXPECT_EQ(image.pixel(3, 20), kBlue.rgba());
    label.removeEventFilter(&counter);
}

}  // namespace
}  // namespace pelunda
