/*
 * Picks screens from Qt's current list and centres rectangles, keeping no state.
 */
#include "widgets/screens.h"

#include <QGuiApplication>
#include <QScreen>

namespace pelunda {

QScreen* ProjectorScreen(QScreen* hostScreen) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != hostScreen)
            return screen;
    }
    return hostScreen;
}

QScreen* ScreenShowing(const QRect& frame) {
    return QGuiApplication::screenAt(frame.center());
}

QRect CentredIn(const QRect& area, QSize size) {
    // Each side is cut by itself: 800 x 600 in an area of 700 x 900 becomes 700 x 600.
    QRect placed(QPoint(0, 0), size.boundedTo(area.size()));
    placed.moveCenter(area.center());
    return placed;
}

}  // namespace pelunda
