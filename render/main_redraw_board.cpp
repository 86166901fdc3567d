// One frame of the running game: the board picture, the resting tokens as slices of shared
// discs, the moving ones as whole discs on top; then the picture box shows it.

#include "app/main_window.h"
#include "app/picture_box.h"
#include "render/board_frames.h"

namespace pelunda {

std::array<bool, kTeamSlots> Main::TeamsShown() const {
    std::array<bool, kTeamSlots> shown{};
    for (size_t t = 0; t < shown.size(); ++t)
        shown[t] = IsInGame(static_cast<int>(t));
    return shown;
}

void Main::ReDrawBoard() {
    boardFrames_->Draw(state_, TeamsShown(), Teams_Colors);
    ShowFrame();
}

void Main::ShowFrame() {
    GameBoard_PictureBox->SetImage(&boardFrames_->Foreground(), &boardFrames_->Lock());
    // The frame replaces the rules picture, if that was on show.
    Rules.Drop();
}

}  // namespace pelunda
