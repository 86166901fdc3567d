#pragma once
// The font resolution the program runs at. Its point sizes are written for 96 dots per inch,
// which is what Qt takes when the desktop names no resolution; a desktop that names one (the X
// resource Xft.dpi, which Qt also turns into the device pixel ratio, or Qt's own scale
// variables) is followed, so that both windows grow with the desktop's scale.

#include <QByteArray>
#include <functional>
#include <optional>

namespace pelunda {

// The value of Xft.dpi in the text of the X resource database, if it names a positive one.
std::optional<double> XftDpiIn(const QByteArray& resources);

// Whether the desktop names a resolution or scale of its own: `variable` reads an environment
// variable (empty when unset), `resources` is the X resource database's text.
bool DesktopNamesScale(const std::function<QByteArray(const char*)>& variable,
                       const QByteArray& resources);

// The X resource database of the display in DISPLAY, read before Qt connects; empty off X11.
QByteArray ReadXResources();

// Fixes the font resolution at 96 dpi unless the desktop names its own. Call before the
// application object exists.
void ChooseFontResolution();

}  // namespace pelunda
