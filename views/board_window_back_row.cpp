// The view for the back row: the team column readable from the far end of a classroom, each
// plate numbered with the key that selects its team, so that no team is told by colour alone.

#include <QString>
#include <cmath>

#include "engine/game.h"
#include "render/board_frames.h"
#include "views/board_window.h"
#include "widgets/border_label.h"

namespace pelunda {

void BoardWindow::SetBackRowView(bool on) {
    if (on == backRowView_)
        return;
    backRowView_ = on;
    ApplyBackRowView();
}

int BoardWindow::BackRowTextPixels() const {
    return static_cast<int>(std::ceil(kBackRowTextShare * height()));
}

QString BoardWindow::PlateText(int t) const {
    if (!backRowView_)
        return game_.ResultText(t);
    // The digit that selects the slot: 1 to 9, 0 for the tenth.
    return QString::number((t + 1) % 10) + QStringLiteral(" · ") + game_.ResultText(t);
}

void BoardWindow::ApplyBackRowView() {
    const int pixels = backRowView_ ? BackRowTextPixels() : 0;
    for (int t = 0; t < kTeamSlots; ++t) {
        BorderLabel* plate = TeamsRes_Label[static_cast<size_t>(t)];
        plate->SetMinimumTextPixels(pixels);
        plate->SetTwoLineNames(backRowView_);
        plate->setText(PlateText(t));
    }
    if (boardFrames_->Numbered() == backRowView_)
        return;
    boardFrames_->SetNumbered(backRowView_);
    if (!game_.InSetUp())
        ReDrawBoard();
}

}  // namespace pelunda
