#pragma once
// Leaves full screen for the maximized state. On X11 that is one change of the window state;
// a Wayland compositor (KWin) drops a request to maximize that reaches it while the window is
// still full screen, so there the window leaves full screen first and is maximized once the
// compositor has applied the leave.

class QWidget;

namespace pelunda {

void LeaveFullScreenMaximized(QWidget* window);

}  // namespace pelunda
