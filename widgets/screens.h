#pragma once
// Which screen shows what on a machine with a projector: the host's window on the primary
// screen, the board window on another one.

#include <QRect>
#include <QSize>

class QScreen;

namespace pelunda {

// The screen for the board window while the host's window is on `hostScreen`: the first other
// screen, or `hostScreen` itself when it is the only one.
QScreen* ProjectorScreen(QScreen* hostScreen);

// The screen that shows the middle of a window's frame, or null when none does.
QScreen* ScreenShowing(const QRect& frame);

// A rectangle of `size` centred in `area`, shrunk where it would not fit.
QRect CentredIn(const QRect& area, QSize size);

}  // namespace pelunda
