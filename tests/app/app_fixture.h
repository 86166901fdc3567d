#pragma once
// The windows' tests: the program built with the program's font substitutes, the table that places
// a control, pixel geometry after a resize, and copies of the packaged board set to break.

#include <QApplication>
#include <QColor>
#include <QElapsedTimer>
#include <QFile>
#include <QMargins>
#include <QRect>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "support/test_support.h"
#include "widgets/looks.h"
#include "widgets/table_layout.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}
inline void PrintTo(const QSize& s, std::ostream* os) {
    *os << s.width() << " x " << s.height();
}
inline void PrintTo(const QMargins& m, std::ostream* os) {
    *os << "QMargins(" << m.left() << ", " << m.top() << ", " << m.right() << ", " << m.bottom()
        << ")";
}
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "rgba(" << c.red() << ", " << c.green() << ", " << c.blue() << ", " << c.alpha() << ")";
}
QT_END_NAMESPACE

namespace pelunda::testing {

// A label's outer margin as the board and control windows give it, and everyone else's.
inline const QMargins kLabelMargins(3, 0, 3, 0);
inline const QMargins kControlMargins(3, 3, 3, 3);

class AppFixture : public MainFixture {
  protected:
    void SetUp() override {
        InstallFontSubstitutes();  // as the program's entry point does
        MainFixture::SetUp();
        QApplication::processEvents();
    }

    QWidget* Control(const QString& name) { return Find<QWidget>(board, name); }
    QWidget* ControlWindow() { return static_cast<QWidget*>(control); }
};

// The table that places a control: the one of the panel it sits in.
inline TableLayout* TableOf(const QWidget* widget) {
    if (widget == nullptr || widget->parentWidget() == nullptr)
        return nullptr;
    return dynamic_cast<TableLayout*>(widget->parentWidget()->layout());
}

// Lets every table lay out what changed (Qt 6.8 lays out a label shown again only then).
inline void LayOutTables() {
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    }
}

// Gives a window's client area a size and lets every table in it lay out.
inline void ResizeClient(QWidget* window, QSize size) {
    window->resize(size);
    LayOutTables();
}

// A control's rectangle in the coordinates of the window it is shown in.
inline QRect InWindow(const QWidget* widget) {
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Processes events until the condition holds or the time is up; returns the condition.
template <class Condition>
bool ProcessEventsUntil(Condition condition, int milliseconds = 3000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < milliseconds) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return condition();
}

// WCAG contrast ratio of two opaque colours (1 to 21).
inline double ContrastRatio(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The packaged board set copied to a temporary folder, first `boards` boards only, ready to be
// broken key by key.
class BoardSetCopy {
  public:
    explicit BoardSetCopy(int boards) {
        Put(QStringLiteral("fieldsNumber"), QByteArray::number(boards));
        for (int k = 1; k <= boards; ++k) {
            Copy(QStringLiteral("field%1").arg(k));
            Copy(QStringLiteral("field%1specs").arg(k));
        }
        Copy(QStringLiteral("rules"));
    }
    void Put(const QString& key, const QByteArray& bytes) {
        QFile file(Path(key));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void Remove(const QString& key) { ASSERT_TRUE(QFile::remove(Path(key))); }
    QString Root() const { return dir_.path(); }

  private:
    void Copy(const QString& key) {
        ASSERT_TRUE(QFile::copy(kPackagedBoardSetRoot + u'/' + key, Path(key)))
            << key.toStdString();
        // Copies of resources come read-only; Put overwrites them.
        QFile::setPermissions(Path(key), QFile::ReadOwner | QFile::WriteOwner);
    }
    QString Path(const QString& key) const { return dir_.filePath(key); }
    QTemporaryDir dir_;
};

}  // namespace pelunda::testing
