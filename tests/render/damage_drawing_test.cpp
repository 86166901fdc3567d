// Frames drawn only where they changed, and scaled and repainted only there, show exactly what a
// whole redraw and a whole rescale show: on every packaged board, through a seeded game with
// tokens crossing, leaving and joining shared points and exploding, and after full screen, a
// resize and a screen change.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <random>

#include "app/offscreen_screens.h"
#include "render/frame_shapes.h"
#include "support/test_support.h"
#include "widgets/border_label.h"
#include "widgets/picture_box.h"

namespace pelunda::testing {
namespace {

// Notes that a widget was painted.
class PaintSeen : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

class DamageDrawing : public MainFixture {
  protected:
    PictureBox* Box() { return Find<PictureBox>(board, "GameBoard_PictureBox"); }

    void StartTen(int field, std::uint32_t seed) {
        random_.seed(seed);
        QTest::qWait(200);  // the window's own show and resize first, on a busy machine too
        for (int k = 1; k < field; ++k)
            Click(Button("NextField_Btn"));
        StartWith({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        for (int t = 0; t < kTeamSlots; ++t) {
            colors_[static_cast<size_t>(t)] =
                Find<BorderLabel>(board, QStringLiteral("TeamsRes_Label_%1").arg(t))->BorderColor;
        }
        Box()->installEventFilter(&paints_);
        board_ = BoardSet()
                     .ReadPicture(QStringLiteral("field%1").arg(field))
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(board_.isNull());
    }

    // The frame as a whole redraw makes it: the board picture, every shape filled on it.
    QImage WholeRedraw() {
        std::array<bool, kTeamSlots> shown{};
        for (int t = 0; t < kTeamSlots; ++t) {
            shown[static_cast<size_t>(t)] =
                !Find<QWidget>(board, QStringLiteral("TeamsRes_Label_%1").arg(t))->isHidden();
        }
        FrameShapes shapes;
        ComputeFrameShapes(state, shown, shapes);
        QImage frame = board_.copy();
        QPainter painter(&frame);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        for (int k = 0; k < shapes.count; ++k) {
            const FrameShape& shape = shapes.items[static_cast<size_t>(k)];
            painter.setBrush(colors_[static_cast<size_t>(shape.slot)]);
            const QRectF square(shape.left, shape.top, shape.diameter, shape.diameter);
            if (shape.wholeDisc) {
                painter.drawEllipse(square);
                continue;
            }
            QPainterPath pie;
            pie.moveTo(square.center());
            pie.arcTo(square, -static_cast<double>(shape.startAngle),
                      -static_cast<double>(shape.sweepAngle));
            pie.closeSubpath();
            painter.drawPath(pie);
        }
        return frame;
    }

    // What the board window shows of the picture, repainted region by region, against a fresh
    // box that scales the whole frame, inside the zoom rectangle.
    void ExpectScreenIsWholeRescale(const char* when) {
        SCOPED_TRACE(when);
        PictureBox* box = Box();
        // The game's own timers hold still while the window is compared: a tick of theirs in
        // the wait below would draw a frame whose repaint is still to come.
        auto* team = (&game->AnimationTimer());
        auto* clock = (&game->ClockTimer());
        const bool teamRan = team->isActive();
        const bool clockRan = clock->isActive();
        team->stop();
        clock->stop();
        struct Restart {
            QTimer* timer;
            bool ran;
            ~Restart() {
                if (ran)
                    timer->start();
            }
        } restartTeam{team, teamRan}, restartClock{clock, clockRan};
        // The repaint that the last frames asked for; the platform holds it for a frame's time.
        if (!paints_.painted)
            static_cast<void>(QTest::qWaitFor([this] { return paints_.painted; }, 5000));
        // Whatever else the event loop holds for the window, on a busy machine too.
        QTest::qWait(50);
        paints_.painted = false;
        ASSERT_EQ(box->Image(), &board->ForegroundImage());
        const QImage& frame = board->ForegroundImage();
        ASSERT_TRUE(frame == WholeRedraw()) << "the frame differs from a whole redraw";
        const QRect zoom = PictureBox::ZoomRect(frame.size(), box->size());
        const QRect onWindow(box->mapTo(board, zoom.topLeft()), zoom.size());
        const QImage screen = board->screen()
                                  ->grabWindow(board->winId())
                                  .toImage()
                                  .copy(onWindow)
                                  .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), zoom.size());
        PictureBox fresh;
        fresh.resize(box->size());
        fresh.SetImage(&frame);
        QImage whole(box->size(), QImage::Format_RGB32);
        whole.fill(Qt::black);
        fresh.render(&whole, QPoint(), QRegion(), QWidget::RenderFlags());
        const QImage expected = whole.copy(zoom);

        QRect differing;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                if (screen.pixel(x, y) != expected.pixel(x, y))
                    differing |= QRect(x, y, 1, 1);
            }
        }
        ASSERT_TRUE(differing.isEmpty())
            << "the window shows other pixels in " << differing.x() << "," << differing.y() << " "
            << differing.width() << "x" << differing.height() << " of " << zoom.width() << "x"
            << zoom.height();
    }

    // One tick of a seeded host: now and then a visible move button of a random team.
    void Step() {
        std::uniform_int_distribution<int> chance(0, 9), slot(0, kTeamSlots - 1), button(0, 4);
        if (chance(random_) < 3) {
            QPushButton* move = TeamButton(slot(random_), button(random_));
            if (move != nullptr && Seen(move) && move->isEnabled()) {
                const int t = move->objectName().mid(4, 1).toInt();
                const int point = state.Teams_Scores[static_cast<size_t>(t)];
                leftShared_ =
                    leftShared_ || state.Points[static_cast<size_t>(point - 1)].occupants > 1;
                Click(move);
            }
        }
        std::array<int, kMaxPoints> before{};
        for (int i = 0; i < state.PointsAmount; ++i)
            before[static_cast<size_t>(i)] =
                static_cast<int>(state.Points[static_cast<size_t>(i)].occupants);
        std::array<TeamMoves, kTeamSlots> moves = state.Moves;
        game->AnimationTick();
        paints_.painted = false;  // a repaint of this frame is due
        for (int t = 0; t < kTeamSlots; ++t) {
            const size_t s = static_cast<size_t>(t);
            exploded_ = exploded_ || (state.Moves[s].jump < -1 && moves[s].jump >= 0);
            if (moves[s].ticksLeft != 0 && state.Moves[s].ticksLeft == 0) {
                const int point = state.Teams_Scores[s] - 1;
                joinedShared_ = joinedShared_ || before[static_cast<size_t>(point)] >= 1;
            }
            for (int u = t + 1; u < kTeamSlots; ++u) {
                const TeamCircle& a = state.Teams_Circles[s];
                const TeamCircle& b = state.Teams_Circles[static_cast<size_t>(u)];
                const bool bothMoving = state.Moves[s].ticksLeft != 0 &&
                                        state.Moves[static_cast<size_t>(u)].ticksLeft != 0;
                crossed_ =
                    crossed_ ||
                    (bothMoving && QRectF(a.left, a.top, a.diameter, a.diameter)
                                       .intersects(QRectF(b.left, b.top, b.diameter, b.diameter)));
            }
        }
    }

    std::mt19937 random_;
    PaintSeen paints_;
    std::array<QColor, kTeamSlots> colors_{};
    QImage board_;
    bool crossed_ = false, leftShared_ = false, joinedShared_ = false, exploded_ = false;
};

// Every board, a seeded game of ten teams: each compared frame is the whole redraw, and the
// window shows its whole rescale.
TEST_F(DamageDrawing, SeededGamesMatchWholeRedrawAndRescale) {
    for (int field = 1; field <= 4; ++field) {
        const std::uint32_t seed = 1600u + static_cast<std::uint32_t>(field);
        SCOPED_TRACE(::testing::Message() << "board " << field << ", seed " << seed);
        Build();
        crossed_ = leftShared_ = joinedShared_ = exploded_ = false;
        StartTen(field, seed);
        ExpectScreenIsWholeRescale("first frame");
        for (int tick = 1; tick <= 900; ++tick) {
            Step();
            SCOPED_TRACE(::testing::Message() << "tick " << tick);
            if (tick % 6 == 0) {
                ExpectScreenIsWholeRescale("during the game");
                if (HasFatalFailure())
                    return;
            }
            if (crossed_ && leftShared_ && joinedShared_ && exploded_ && tick > 300)
                break;
        }
        EXPECT_TRUE(crossed_) << "no tokens crossed";
        EXPECT_TRUE(leftShared_) << "no token left a shared point";
        EXPECT_TRUE(joinedShared_) << "no token joined an occupied point";
        EXPECT_TRUE(exploded_) << "no token exploded";
    }
}

// After full screen, a resize and a screen change, the window shows the whole rescale of the
// frames that follow.
TEST_F(DamageDrawing, FullScreenResizeAndScreenChangeKeepTheWholeRescale) {
    StartTen(4, 1616u);
    for (int tick = 0; tick < 40; ++tick)
        Step();
    ExpectScreenIsWholeRescale("windowed");
    Click(Button("FullSize_Btn"));
    QCoreApplication::processEvents();
    for (int tick = 0; tick < 20; ++tick)
        Step();
    ExpectScreenIsWholeRescale("full screen");
    Click(Button("FullSize_Btn"));
    board->showNormal();
    board->resize(1111, 777);
    QCoreApplication::processEvents();
    for (int tick = 0; tick < 20; ++tick)
        Step();
    ExpectScreenIsWholeRescale("resized");
    OffscreenScreens screens;
    if (!screens.Available())
        GTEST_SKIP() << "the offscreen platform lets no screens be set";
    // The board window goes to a screen of its own when one is plugged in, right of the first.
    const QScreen* first = QGuiApplication::primaryScreen();
    const QRect desk = first->geometry();
    screens.Set(
        {{first->name(), desk},
         {QStringLiteral("television"), QRect(QPoint(desk.right() + 1, 0), QSize(3840, 2160))}});
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return board->screen()->name() == QStringLiteral("television") &&
                   board->frameGeometry() == board->screen()->availableGeometry();
        },
        5000));
    QTest::qWait(200);
    for (int tick = 0; tick < 20; ++tick)
        Step();
    ExpectScreenIsWholeRescale("another screen");
    Drop();  // the windows go before the screens change back
}

}  // namespace
}  // namespace pelunda::testing
