#pragma once
// The native window of a top-level widget, made before the widget is shown.
//
// QWidget::winId() makes it too, but marks the widget native, and Qt then gives every other child
// of the widget's parent (the host's window's owner, a dialog's window) a native window of its
// own. On Wayland those are subsurfaces over the parent's whole surface, and a compositor that
// tells a client only the outputs where its surface can be seen (sway 1.10) then names none for
// the parent: Qt keeps the window on the screen it last heard of.

class QWidget;
class QWindow;

namespace pelunda {

// `window` is a top-level widget (isWindow()); its children and its parent's stay alien.
QWindow* NativeWindowOf(QWidget* window);

}  // namespace pelunda
