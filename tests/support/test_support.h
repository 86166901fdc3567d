#pragma once
// Helpers for tests that drive the real windows as a host would: a fixture that builds the
// program (the game and its windows) on the offscreen platform, lookup of controls by their
// names, and clicks on visible, enabled controls only.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <memory>

#include <gtest/gtest.h>

#include "app/program.h"
#include "board/board_set.h"
#include "engine/game.h"
#include "engine/game_state.h"
#include "views/board_window.h"
#include "views/control_window.h"

namespace pelunda::testing {

// Looks a control up by its object name anywhere under a window (the board window's search
// takes in the control window, which it owns).
template <class T>
T* Find(QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no control named " << name.toStdString();
    return found;
}

// True when the widget would be seen: it and all its parents are shown.
bool Seen(const QWidget* widget);

// Clicks a button as the host would: fails the test when it is hidden or disabled.
void Click(QPushButton* button);

// Types text into a box (replacing what is there), one edit as the host would paste it.
void TypeInto(QLineEdit* box, const QString& text);

// Drives the animation of `game` until no token moves (bounded); returns the ticks it took.
int RunAnimationOf(Game& game, int maxTicks = 10000);

class MainFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds and shows the program; the fixture's SetUp does it with the packaged set.
    void Build(BoardSet set = BoardSet());
    // Builds the program without showing it, on the fixture's state.
    void Make(BoardSet set = BoardSet());
    void Drop();  // the program gone, as at the end of a run

    QPushButton* Button(const QString& name) { return Find<QPushButton>(board, name); }
    QLabel* Label(const QString& name) { return Find<QLabel>(board, name); }
    QPushButton* TeamButton(int slot, int k);
    QLineEdit* NameBox(int slot);
    QSpinBox* Spinner();

    // Registration through the panels: types the name and clicks its save button.
    void Register(int slot, const QString& name);
    void SetMinutes(int minutes);
    // Registers the slots with names "Команда <slot>", sets the minutes and starts.
    void StartWith(std::initializer_list<int> slotList, int minutes = 45);

    // Runs the event loop as the program does, then ends the process with the loop's status
    // once everything is torn down. For death tests of the program's end: a run that does not
    // end within five seconds ends with status 3.
    [[noreturn]] void RunToTheEnd();

    // Drives the animation timer until no token moves (bounded).
    int RunAnimation(int maxTicks = 10000) { return RunAnimationOf(*game, maxTicks); }

    GameState state;
    std::unique_ptr<Program> program;
    Game* game = nullptr;
    BoardWindow* board = nullptr;
    ControlWindow* control = nullptr;
};

}  // namespace pelunda::testing
