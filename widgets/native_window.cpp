#include "widgets/native_window.h"

#include <QWidget>
#include <QWindow>

namespace pelunda {

namespace {
// QWidget::create() makes the native window and nothing else, as winId() does for a window
// before it marks it native; it is protected, so it is reached through a pointer to the member,
// which a class derived from QWidget may take.
struct WindowMaking : QWidget {
    static constexpr auto kCreate = &WindowMaking::create;
};
}  // namespace

QWindow* NativeWindowOf(QWidget* window) {
    if (window->windowHandle() == nullptr)
        (window->*WindowMaking::kCreate)(0, true, true);
    return window->windowHandle();
}

}  // namespace pelunda
