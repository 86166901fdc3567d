// The board window on the projector: where the two windows open on a machine with two or more
// screens, and where they go when a screen is unplugged or plugged in during a game.

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QTimer>
#include <vector>

#include "app_fixture.h"
#include "offscreen_screens.h"

namespace pelunda::testing {
namespace {

const QString kEnter = QStringLiteral("Полноэкранный режим\nокна игры");
const QString kLeave = QStringLiteral("Выйти из\nполноэкранного режима");

const VirtualScreen kDesk{QStringLiteral("desk"), QRect(0, 0, 1920, 1080)};
const VirtualScreen kProjector{QStringLiteral("projector"), QRect(1920, 0, 1280, 720)};

QScreen* ScreenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

void Settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

class Screens : public AppFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(screens_.Available()) << "the offscreen platform lets no screens be set";
        screens_.Set(StartScreens());
        AppFixture::SetUp();
        Settle();
    }
    void TearDown() override {
        AppFixture::TearDown();  // the windows go before the screens change back
    }
    virtual std::vector<VirtualScreen> StartScreens() { return {kDesk, kProjector}; }

    void ChangeScreens(const std::vector<VirtualScreen>& screens) {
        screens_.Set(screens);
        Settle();
    }
    QWidget* Board() { return board; }
    // The screen that shows a window, by the middle of its frame, as the host would see it.
    static QString ScreenOf(QWidget* window) {
        QScreen* screen = QGuiApplication::screenAt(window->frameGeometry().center());
        return screen != nullptr ? screen->name() : QStringLiteral("(none)");
    }
    static bool Inside(QWidget* window, const QString& screenName) {
        QScreen* screen = ScreenNamed(screenName);
        return screen != nullptr && screen->geometry().contains(window->frameGeometry());
    }
    // Maximized and filling the working area of the named screen.
    bool BoardMaximizedOn(const QString& screenName) {
        QScreen* screen = ScreenNamed(screenName);
        return screen != nullptr && Board()->windowState().testFlag(Qt::WindowMaximized) &&
               !Board()->windowState().testFlag(Qt::WindowFullScreen) &&
               Board()->frameGeometry() == screen->availableGeometry();
    }
    // A game with a token on its way, so that the screens change under a running animation.
    void StartGameWithMovingToken() {
        StartWith({0, 4});
        Click(TeamButton(4, 2));
        ASSERT_TRUE((&game->AnimationTimer())->isActive());
        game->AnimationTick();
    }
    // The game goes on: the token arrives, the clock ticks, the next moves are offered.
    void ExpectGameGoesOn() {
        const int before = state.Time;
        EXPECT_GT(RunAnimation(), 0);
        EXPECT_EQ(state.Teams_Scores[4], 4);  // point 1 plus three
        game->ClockTick();
        EXPECT_EQ(state.Time, before - 1);
        EXPECT_TRUE(Seen(TeamButton(4, 0)));
    }

    OffscreenScreens screens_;
};

TEST_F(Screens, BoardOpensMaximizedOnTheProjectorAndHostsWindowOnThePrimary) {
    // With two screens the board window fills the second one, the host's window is on the first.
    EXPECT_TRUE(BoardMaximizedOn(kProjector.name)) << Board()->frameGeometry().x();
    EXPECT_EQ(ScreenOf(ControlWindow()), kDesk.name);
    EXPECT_TRUE(Inside(ControlWindow(), kDesk.name));
    EXPECT_EQ(Board()->screen()->name(), kProjector.name);
    EXPECT_EQ(ControlWindow()->screen()->name(), kDesk.name);
}

TEST_F(Screens, UnpluggedProjectorBringsTheBoardBackAndTheGameGoesOn) {
    // The board window's screen goes while a token moves: the board comes to the remaining
    // screen, maximized, under the host's window, and the move completes.
    StartGameWithMovingToken();
    ChangeScreens({kDesk});
    EXPECT_TRUE(BoardMaximizedOn(kDesk.name)) << ScreenOf(Board()).toStdString();
    EXPECT_TRUE(Inside(ControlWindow(), kDesk.name));
    ExpectGameGoesOn();
}

TEST_F(Screens, UnpluggedPrimaryBringsTheHostsWindowOver) {
    // The host's screen goes: the host's window comes onto the one left, whole, and the board
    // window stays maximized there.
    StartGameWithMovingToken();
    ChangeScreens({kProjector});
    EXPECT_TRUE(Inside(ControlWindow(), kProjector.name))
        << ScreenOf(ControlWindow()).toStdString();
    EXPECT_TRUE(BoardMaximizedOn(kProjector.name));
    ExpectGameGoesOn();
}

TEST_F(Screens, FullScreenFollowsTheBoardToTheRemainingScreen) {
    // A full-screen board window whose screen goes is full screen on the remaining one, and the
    // button still says how to leave it.
    QPushButton* toggle = Button(QStringLiteral("FullSize_Btn"));
    Click(toggle);
    ASSERT_TRUE(ProcessEventsUntil(
        [&] { return Board()->geometry() == ScreenNamed(kProjector.name)->geometry(); }));
    ChangeScreens({kDesk});
    ASSERT_TRUE(ProcessEventsUntil([&] { return Board()->geometry() == kDesk.geometry; }))
        << ScreenOf(Board()).toStdString();
    EXPECT_TRUE(Board()->windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_EQ(toggle->text(), kLeave);
    Click(toggle);
    Settle();
    EXPECT_TRUE(BoardMaximizedOn(kDesk.name));
    EXPECT_EQ(toggle->text(), kEnter);
}

TEST_F(Screens, ProjectorSwappedForAnotherTakesTheBoard) {
    // One projector unplugged and another, below the desk screen, plugged in at the same time:
    // the board window goes to the new one, not to the host's screen.
    const VirtualScreen below{QStringLiteral("below"), QRect(0, 1080, 1024, 768)};
    ChangeScreens({kDesk, below});
    EXPECT_TRUE(BoardMaximizedOn(below.name)) << ScreenOf(Board()).toStdString();
    EXPECT_TRUE(Inside(ControlWindow(), kDesk.name));
}

class OneScreenAtStart : public Screens {
  protected:
    std::vector<VirtualScreen> StartScreens() override { return {kDesk}; }
};

TEST_F(OneScreenAtStart, WindowsStayWhereTheyWereShown) {
    // With one screen neither window is moved or maximized by the program.
    EXPECT_FALSE(Board()->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(Board()->size(), QSize(1600, 900));
    EXPECT_EQ(ScreenOf(Board()), kDesk.name);
    EXPECT_EQ(ScreenOf(ControlWindow()), kDesk.name);
}

TEST_F(OneScreenAtStart, ProjectorPluggedInMidGameTakesTheBoard) {
    // A second screen added during the game gets the board window, maximized; the host's window
    // stays where it is, and the game goes on.
    StartGameWithMovingToken();
    const QRect hostWindow = ControlWindow()->frameGeometry();
    ChangeScreens({kDesk, kProjector});
    EXPECT_TRUE(BoardMaximizedOn(kProjector.name)) << ScreenOf(Board()).toStdString();
    EXPECT_EQ(ControlWindow()->frameGeometry(), hostWindow);
    ExpectGameGoesOn();
}

}  // namespace
}  // namespace pelunda::testing
