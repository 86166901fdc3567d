#pragma once
// A running game as the benchmarks and the pacing driver need it: the program with ten registered
// teams on a chosen board, driven through its buttons as the host would, with some teams
// resting in shared slices and a few tokens on their way.

#include <QPushButton>
#include <QString>
#include <QTimer>
#include <memory>

#include "app/program.h"
#include "engine/game.h"
#include "engine/game_state.h"
#include "views/board_window.h"
#include "views/control_window.h"

namespace pelunda::bench {

class GameScene {
  public:
    // Builds and shows the program (not yet sized for the screen: call Resize or show it
    // maximized).
    GameScene();
    ~GameScene();

    BoardWindow& main() { return program_->Board(); }
    Game& game() { return program_->Model(); }
    Program& program() { return *program_; }
    GameState& state() { return state_; }

    // The board window's client size; the picture box follows through the layout.
    void Resize(int width, int height);

    // Registers ten teams, picks board `board` (1-based), sets the minutes and starts; then
    // spreads the teams over the first points so that several share a disc.
    void StartTenTeams(int board);
    // Sets three tokens in motion (moves of two and three steps).
    void StartThreeMoves();
    // Sets `count` tokens in motion (1 to 10): slot 6 alone, slots 6 to 8 as StartThreeMoves,
    // or every slot, each with a move of two or three steps.
    void StartMoves(int count);
    // Clicks a team button when the host could; false when it is hidden or disabled.
    bool Move(int slot, int button);
    // Ticks the animation until every token rests (bounded).
    void RunToRest();

    QTimer* TeamTimer();
    QTimer* GameTimer();
    QWidget* PictureBox();

  private:
    QPushButton* Button(const QString& name);

    GameState state_;
    std::unique_ptr<Program> program_;
};

}  // namespace pelunda::bench
