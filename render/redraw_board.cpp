// One frame of the running game: the board picture, the resting tokens as slices of shared
// discs, the moving ones as whole discs on top; then the picture box shows it.

#include <QMetaObject>

#include "app/main_window.h"
#include "app/picture_box.h"
#include "render/border_label.h"

namespace pelunda {

std::array<bool, kTeamSlots> Main::TeamsShown() const {
    std::array<bool, kTeamSlots> shown{};
    for (size_t t = 0; t < shown.size(); ++t)
        shown[t] = IsInGame(static_cast<int>(t));
    return shown;
}

void Main::ReDrawBoard() {
    ComputeFrameShapes(state_, TeamsShown(), frameShapes_);
    {
        std::lock_guard<std::mutex> lock(frameLock_);
        framePainter_.Draw(frameShapes_, Teams_Colors);
        ++framesDrawn_;
    }
    GameBoard_PictureBox->SetImage(&framePainter_.Foreground(), &frameLock_);
    // The frame replaces the rules picture, if that was on show.
    Rules.Drop();
}

void Main::DrawFrameOnWorker() {
    {
        std::lock_guard<std::mutex> lock(frameLock_);
        // A frame drawn meanwhile on the user-interface thread is newer: keep it.
        if (framesDrawn_ > 0)
            return;
        framePainter_.Draw(firstFrameShapes_, Teams_Colors);
        ++framesDrawn_;
    }
    // The picture box is a user-interface control: it gets the frame on that thread.
    QMetaObject::invokeMethod(
        this, [this] { GameBoard_PictureBox->SetImage(&framePainter_.Foreground(), &frameLock_); },
        Qt::QueuedConnection);
}

}  // namespace pelunda
