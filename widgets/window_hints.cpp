#include "widgets/window_hints.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWidget>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace pelunda {

namespace {
// Motif window manager hints, as window managers read them from _MOTIF_WM_HINTS: which of the
// fields are set, then the functions and the decorations the window asks for.
enum MotifFields : uint32_t { kHintsFunctions = 1, kHintsDecorations = 2 };
enum MotifFunctions : uint32_t { kFunctionResize = 2, kFunctionMove = 4 };
enum MotifDecorations : uint32_t {
    kDecorationBorder = 2,
    kDecorationResizeHandle = 4,
    kDecorationTitle = 8,
};
}  // namespace

void RequestNoCaptionButtons(QWidget* window) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    static const char kName[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof(kName) - 1, kName), nullptr);
    if (atom == nullptr)
        return;
    const std::array<uint32_t, 5> hints = {
        kHintsFunctions | kHintsDecorations, kFunctionMove | kFunctionResize,
        kDecorationBorder | kDecorationResizeHandle | kDecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), atom->atom, atom->atom, 32,
                        static_cast<uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
    free(atom);
}

}  // namespace pelunda
