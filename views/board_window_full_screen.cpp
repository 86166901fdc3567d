// Full-screen mode of the board window, and the size changes that end it.

#include <QScreen>
#include <QTimer>

#include "engine/game.h"
#include "views/board_window.h"
#include "widgets/border_label.h"
#include "widgets/full_screen_leave.h"
#include "widgets/table_layout.h"

namespace pelunda {

void BoardWindow::ApplyFullScreen(bool on) {
    if (on == fullScreen_)
        return;
    TableLayout* grid = GameBoard_Grid->Table();
    if (on) {
        // Size changes on the way in arrive before the window is full screen, and, under a
        // window manager, later still: they are taken as ours until the window has settled.
        fullScreenSettling_ = true;
        if (QScreen* chosen = fullScreenScreen_ ? fullScreenScreen_() : nullptr)
            setScreen(chosen);
        fullScreenSize_ = screen() != nullptr ? screen()->geometry().size() : QSize();
        // The full-screen state alone drops border and caption bar. Changing the window flags
        // would unmap and map the window, and a window manager focuses and lifts a newly mapped
        // full-screen window over every other one, the host's window included; showFullScreen()
        // would activate it likewise.
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) |
                       Qt::WindowFullScreen);
        grid->activate();
        // Set only now: the size changes of the state change itself are not ours to judge.
        fullScreen_ = true;
        // Only the latest entry's period may end the settling: an earlier one's timer can still
        // be pending after a quick leave and enter.
        const int entry = ++fullScreenEntries_;
        QTimer::singleShot(1500, this, [this, entry] {
            if (entry == fullScreenEntries_)
                fullScreenSettling_ = false;
        });
        return;
    }
    fullScreen_ = false;
    fullScreenSettling_ = false;
    for (BorderLabel* label : TeamsRes_Label)
        grid->SetItemMargins(label, QMargins());
    LeaveFullScreenMaximized(this);
    grid->activate();
    if (console_ != nullptr)
        console_->raise();
}

void BoardWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    OnSizeChanged();
    if (backRowView_)
        ApplyBackRowView();
}

void BoardWindow::OnSizeChanged() {
    if (!fullScreen_)
        return;
    if (fullScreenSettling_) {
        if (size() == fullScreenSize_)
            fullScreenSettling_ = false;
        return;
    }
    // Settled full screen: a size change from outside (a resolution change, the window manager)
    // leaves full-screen mode, as the button does.
    game_.SetFullScreen(false);
    ApplyFullScreen(false);
}

}  // namespace pelunda
