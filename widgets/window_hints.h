#pragma once
// Caption-bar buttons that Qt's flags cannot take away under every X11 window manager.

class QWidget;

namespace pelunda {

// Asks the window manager for a window with a title bar and a sizable border but no caption
// buttons: it can be moved and resized, not minimized, maximized or closed from its caption.
// Does nothing off X11. Call after the native window exists (from its show event).
void RequestNoCaptionButtons(QWidget* window);

}  // namespace pelunda
