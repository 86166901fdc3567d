#pragma once
// Opens a dialog or an extra window over the window it belongs to, so that the host can never
// lose it: owned by that window (transient, so the window manager stacks it above), fitted to
// the screen the owner is on, centred on the owner, raised and given the keyboard.
//
// It waits for the owner to be on screen under the window manager: a transient window mapped
// before its owner is managed ends up under the owner once the owner maps and is activated
// (openbox, xfwm4 and metacity alike), and a modal one then freezes the owner unseen.

class QWidget;

namespace pelunda {

void ShowAbove(QWidget* window, QWidget* owner);

// The window a dialog belongs over: the host's window, or the board window while the host has
// hidden the host's window.
QWidget* WindowInSight(QWidget* hostWindow, QWidget* boardWindow);

// The window's size cut to the available part of the owner's screen, its frame centred on the
// owner and kept inside that part.
void PlaceOver(QWidget* window, const QWidget* owner);

}  // namespace pelunda
