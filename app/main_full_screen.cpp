// Full-screen mode of the board window, driven by FullSize_Btn's caption, and the size changes
// that end it.

#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "app/captions.h"
#include "app/main_window.h"
#include "app/table_layout.h"
#include "render/border_label.h"

namespace pelunda {

void Main::FullSize_Btn_Click(QObject*) {
    TableLayout* grid = GameBoard_Grid->Table();
    if (FullSize_Btn->text() == kEnterFullScreen) {
        // Size changes on the way in arrive while the caption still says "enter", and, under a
        // window manager, later still: they are taken as ours until the window has settled.
        fullScreenSettling_ = true;
        fullScreenSize_ = screen() != nullptr ? screen()->geometry().size() : QSize();
        // The full-screen state alone drops border and caption bar. Changing the window flags
        // would unmap and map the window, and a window manager focuses and lifts a newly mapped
        // full-screen window over every other one, the host's window included; showFullScreen()
        // would activate it likewise.
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)) |
                       Qt::WindowFullScreen);
        grid->activate();
        FullSize_Btn->setText(kLeaveFullScreen);
        // Only the latest entry's period may end the settling: an earlier one's timer can still
        // be pending after a quick leave and enter.
        const int entry = ++fullScreenEntries_;
        QTimer::singleShot(1500, this, [this, entry] {
            if (entry == fullScreenEntries_)
                EndFullScreenSettling();
        });
    } else {
        fullScreenSettling_ = false;
        FullSize_Btn->setText(kEnterFullScreen);
        for (BorderLabel* label : TeamsRes_Label)
            grid->SetItemMargins(label, QMargins());
        setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) |
                       Qt::WindowMaximized);
        grid->activate();
        ControlForm->raise();
    }
}

void Main::EndFullScreenSettling() {
    fullScreenSettling_ = false;
}

void Main::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    OnSizeChanged();
}

void Main::OnSizeChanged() {
    if (!InFullScreen())
        return;
    if (fullScreenSettling_) {
        if (size() == fullScreenSize_)
            fullScreenSettling_ = false;
        return;
    }
    // Settled full screen: a size change from outside (a resolution change, the window manager)
    // leaves full-screen mode, as the button does.
    FullSize_Btn_Click(this);
}

}  // namespace pelunda
