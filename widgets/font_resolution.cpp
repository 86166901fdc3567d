/*
 * Decides whether fonts run at a fixed 96 dpi. ChooseFontResolution reads the X resource text over
 * a short-lived connection of its own, hands it with an environment reader to DesktopNamesScale,
 * and writes QT_FONT_DPI only when neither source names a scale. An empty text, as after a failed
 * connection, counts as naming nothing.
 */
#include "widgets/font_resolution.h"

#include <xcb/xcb.h>
#include <QList>
#include <QtGlobal>
#include <cstdlib>

namespace pelunda {

std::optional<double> XftDpiIn(const QByteArray& resources) {
    for (const QByteArray& rawLine : resources.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        const int colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != "Xft.dpi")
            continue;
        bool ok = false;
        const double dpi = line.mid(colon + 1).trimmed().toDouble(&ok);
        // A value such as "abc" or "0" does not end the search: later lines are still tried, and
        // the first positive number wins.
        if (ok && dpi > 0.0)
            return dpi;
    }
    return std::nullopt;
}

bool DesktopNamesScale(const std::function<QByteArray(const char*)>& variable,
                       const QByteArray& resources) {
    for (const char* name :
         {"QT_FONT_DPI", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_USE_PHYSICAL_DPI"}) {
        if (!variable(name).isEmpty())
            return true;
    }
    return XftDpiIn(resources).has_value();
}

QByteArray ReadXResources() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (qEnvironmentVariableIsEmpty("DISPLAY") || (!platform.isEmpty() && platform != "xcb"))
        return QByteArray();
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    QByteArray resources;
    if (xcb_connection_has_error(connection) == 0) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
        // xcb_connect has stored the display's screen number, 1 for ":0.1"; if the setup lists too
        // few screens, rem reaches 0 and nothing is read.
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem > 0) {
            // The whole property, up to 1 MiB (the length is counted in 32-bit units).
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                connection,
                xcb_get_property(connection, 0, screens.data->root, XCB_ATOM_RESOURCE_MANAGER,
                                 XCB_ATOM_STRING, 0, 1 << 18),
                nullptr);
            if (reply != nullptr) {
                resources = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                                       xcb_get_property_value_length(reply));
                free(reply);
            }
        }
    }
    // Needed after a failed connect too: xcb_connect returns an object even then, and this frees
    // it.
    xcb_disconnect(connection);
    return resources;
}

void ChooseFontResolution() {
    const bool desktopScale =
        DesktopNamesScale([](const char* name) { return qgetenv(name); }, ReadXResources());
    // QT_FONT_DPI is among the names checked, so a non-empty value is kept and a second call
    // changes nothing.
    if (!desktopScale)
        qputenv("QT_FONT_DPI", "96");
}

}  // namespace pelunda
