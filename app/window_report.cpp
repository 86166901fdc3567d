/*
 * A repeating timer drives everything here on the thread that runs the event loop. Each tick first
 * serves a pending picture request, then asks Qt afresh for its screens, focus and top-level
 * widgets and replaces the report with the result. No window state is kept between ticks, so a
 * change shows up at the next one. The helpers turn native windows back into widget names, so that
 * focus, parent and window entries use the same names.
 */
#include "app/window_report.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace pelunda {

namespace {

constexpr int kReportMs = 200;

QString NameOf(const QObject* object) {
    if (object == nullptr)
        return QStringLiteral("-");
    const QString name = object->objectName();
    return name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name;
}

// The widget a native window belongs to, for its object name.
const QObject* OwnerOf(const QWindow* window) {
    // The window must not be null: a widget without a native window yet has a null handle and
    // would match it.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window)
            return widget;
    }
    return window;
}

// The flags can combine: maximized and minimized together give "maximized,minimized". A window
// that is merely active counts as "normal".
QString StatesOf(Qt::WindowStates states) {
    QStringList names;
    if (states & Qt::WindowFullScreen)
        names << QStringLiteral("fullscreen");
    if (states & Qt::WindowMaximized)
        names << QStringLiteral("maximized");
    if (states & Qt::WindowMinimized)
        names << QStringLiteral("minimized");
    return names.isEmpty() ? QStringLiteral("normal") : names.join(QLatin1Char(','));
}

}  // namespace

// The application becomes the parent, so it must exist before the report is constructed.
WindowReport::WindowReport(QString path)
    : QObject(qApp), path_(std::move(path)), timer_(new QTimer(this)) {
    connect(timer_, &QTimer::timeout, this, [this] {
        GrabWhenAsked();
        Write();
    });
    timer_->start(kReportMs);
}

QString WindowReport::RequestedPath() {
    return qEnvironmentVariable("PELUNDA_WINDOW_REPORT");
}

void WindowReport::Write() {
    QStringList lines;
    lines << QStringLiteral("platform ") + QGuiApplication::platformName();
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        // The last argument brings its own leading space, so the line of a secondary screen ends
        // right after its height.
        lines << QStringLiteral("screen %1 %2 %3 %4 %5%6")
                     .arg(screen->name())
                     .arg(area.x())
                     .arg(area.y())
                     .arg(area.width())
                     .arg(area.height())
                     .arg(screen == primary ? QStringLiteral(" primary") : QString());
    }
    const QWindow* focus = QGuiApplication::focusWindow();
    lines << QStringLiteral("focus ") +
                 (focus != nullptr ? NameOf(OwnerOf(focus)) : QStringLiteral("-"));
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const QWindow* window = widget->windowHandle();
        if (!widget->isVisible() || window == nullptr)
            continue;
        const QWindow* parent = window->transientParent();
        lines << QStringLiteral(
                     "window %1 screen=%2 size=%3x%4 states=%5 parent=%6 modal=%7 "
                     "title=%8")
                     .arg(NameOf(widget))
                     .arg(window->screen() != nullptr ? window->screen()->name()
                                                      : QStringLiteral("-"))
                     .arg(window->width())
                     .arg(window->height())
                     .arg(StatesOf(window->windowStates()))
                     .arg(parent != nullptr ? NameOf(OwnerOf(parent)) : QStringLiteral("-"))
                     .arg(window->modality() != Qt::NonModal ? 1 : 0)
                     .arg(widget->windowTitle());
    }
    // Readers find either the previous report or the new one, whole. If the file cannot be opened,
    // this tick is skipped and the next one tries again.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    file.commit();
}

void WindowReport::GrabWhenAsked() {
    const QString request = path_ + QStringLiteral(".grab");
    if (!QFileInfo::exists(request))
        return;
    const QDir folder = QFileInfo(path_).dir();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            widget->grab().save(folder.filePath(NameOf(widget) + QStringLiteral(".png")));
    }
    // Removed only after the loop, so once the request has vanished, saving has been tried for
    // every visible window.
    QFile::remove(request);
}

}  // namespace pelunda
