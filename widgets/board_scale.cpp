#include "widgets/board_scale.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "widgets/border_label.h"
#include "widgets/table_layout.h"

namespace pelunda {

namespace {
constexpr double kDesignWidth = 1920.0;
constexpr double kDesignHeight = 1080.0;
}  // namespace

double BoardScaleFor(QSize screen) {
    if (screen.isEmpty())
        return 1.0;
    return std::min(screen.width() / kDesignWidth, screen.height() / kDesignHeight);
}

BoardWindowScale::BoardWindowScale(QWidget* board) : board_(board) {}

void BoardWindowScale::Follow() {
    if (board_ == nullptr)
        return;
    // Only the widgets that carry a font of their own; the rest inherit the scaled ones.
    fontPoints_.clear();
    fontPoints_.emplace_back(board_, board_->font().pointSizeF());
    for (QWidget* widget : board_->findChildren<QWidget*>()) {
        if (widget->window() == board_ && widget->testAttribute(Qt::WA_SetFont))
            fontPoints_.emplace_back(widget, widget->font().pointSizeF());
    }
    board_->installEventFilter(this);
    WatchWindow();
    Update();
}

bool BoardWindowScale::eventFilter(QObject* watched, QEvent* event) {
    // The native window, whose screen is watched, exists from the first show on.
    if (watched == board_ && event->type() == QEvent::Show)
        WatchWindow();
    return QObject::eventFilter(watched, event);
}

void BoardWindowScale::WatchWindow() {
    QWindow* window = board_->windowHandle();
    if (watchingWindow_ || window == nullptr)
        return;
    watchingWindow_ = true;
    connect(window, &QWindow::screenChanged, this, [this] {
        WatchScreen();
        Update();
    });
    WatchScreen();
}

void BoardWindowScale::WatchScreen() {
    disconnect(screenSize_);
    if (QScreen* screen = board_->screen())
        screenSize_ = connect(screen, &QScreen::geometryChanged, this, [this] { Update(); });
}

void BoardWindowScale::Update() {
    if (board_ == nullptr)
        return;
    QScreen* screen = board_->screen();
    const double factor = screen != nullptr ? BoardScaleFor(screen->geometry().size()) : 1.0;
    if (factor != factor_)
        Apply(factor);
}

void BoardWindowScale::Apply(double factor) {
    factor_ = factor;
    for (auto& [widget, points] : fontPoints_) {
        if (widget == nullptr || points <= 0.0)
            continue;
        QFont font = widget->font();
        if (factor == 1.0) {
            font.setPointSizeF(points);
        } else {
            // Text is drawn at whole pixel sizes: the size the text has at 1080p, scaled and
            // rounded once, keeps its share of the screen; scaled points would round twice.
            const double pixels = std::round(points * widget->logicalDpiY() / 72.0);
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * factor))));
        }
        widget->setFont(font);
    }
    for (QWidget* widget : board_->findChildren<QWidget*>()) {
        if (widget->window() != board_)
            continue;
        if (auto* table = dynamic_cast<TableLayout*>(widget->layout()))
            table->SetScale(factor);
        if (auto* label = qobject_cast<BorderLabel*>(widget))
            label->SetPaintScale(factor);
    }
}

}  // namespace pelunda
