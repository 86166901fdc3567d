/*
 * Decides from the environment whether windows can be opened, and handles Qt's own failure to open
 * them. ScreenAvailable passes two variables to ChoosesX11 and tries a real connection only when
 * X11 is the sole way. PlatformOpening installs HoldOrEnd as Qt's message handler for its lifetime
 * and replays the held messages at its end. Handler and list are shared by the process, so its
 * lifetimes must not overlap.
 */
#include "app/display_check.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace pelunda {

bool ChoosesX11(std::string_view qpaPlatform, std::string_view waylandDisplay) {
    if (qpaPlatform.empty())
        return waylandDisplay.empty();
    // A list of "name" or "name:options" entries separated by ';', tried in order; only a list
    // of xcb entries leaves Qt no other way out.
    bool named = false;
    // "xcb:a;wayland" passes its first entry and returns false at the second; ";" names nothing,
    // so the Wayland display decides.
    while (!qpaPlatform.empty()) {
        const std::size_t end = qpaPlatform.find(';');
        std::string_view entry = qpaPlatform.substr(0, end);
        qpaPlatform =
            end == std::string_view::npos ? std::string_view() : qpaPlatform.substr(end + 1);
        entry = entry.substr(0, entry.find(':'));
        if (entry.empty())
            continue;
        if (entry != "xcb")
            return false;
        named = true;
    }
    return named || waylandDisplay.empty();
}

bool X11ServerAnswers() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return false;
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    // xcb_connect reports failure through the connection's error state, not a null pointer, and a
    // failed connection still has to be disconnected.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* heldMessages = nullptr;

void HoldOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt found no platform it could open: the same line as without a display.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(kNoDisplayMessage.size()),
                     kNoDisplayMessage.data());
        std::fflush(stderr);
        // _Exit runs no destructors or exit handlers and need not flush streams, hence the flush
        // before it.
        std::_Exit(kNoDisplayStatus);
    }
    // The context holds bare pointers, so its strings are copied to outlast this call.
    heldMessages->push_back({type, QByteArray(context.file), QByteArray(context.function),
                             QByteArray(context.category), context.line, text});
}

}  // namespace

PlatformOpening::PlatformOpening() {
    heldMessages = new std::vector<HeldMessage>();
    previousHandler = qInstallMessageHandler(HoldOrEnd);
}

PlatformOpening::~PlatformOpening() {
    // The old handler returns before the list is let go, because HoldOrEnd uses the list
    // unchecked.
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage>* held = heldMessages;
    heldMessages = nullptr;
    for (const HeldMessage& m : *held) {
        const QMessageLogContext context(m.file.isEmpty() ? nullptr : m.file.constData(), m.line,
                                         m.function.isEmpty() ? nullptr : m.function.constData(),
                                         m.category.isEmpty() ? nullptr : m.category.constData());
        if (previousHandler != nullptr)
            previousHandler(m.type, context, m.text);
        else
            qt_message_output(m.type, context, m.text);
    }
    delete held;
}

bool ScreenAvailable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!ChoosesX11(platform != nullptr ? platform : "", wayland != nullptr ? wayland : ""))
        return true;
    return X11ServerAnswers();
}

}  // namespace pelunda
