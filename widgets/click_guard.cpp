#include "widgets/click_guard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace pelunda {

ClickGuard::ClickGuard(QPushButton* button, QStringList guardedCaptions)
    : QObject(nullptr), button_(button), guardedCaptions_(std::move(guardedCaptions)) {
    button_->installEventFilter(this);
    // The toolkit hands the focus to a clicked button before any filter sees the press, so an
    // ignored press would still put the focus back on the button, and Space would click it.
    // The keyboard still reaches it with Tab.
    button_->setFocusPolicy(Qt::TabFocus);
}

ClickGuard::~ClickGuard() = default;

bool ClickGuard::eventFilter(QObject* watched, QEvent* event) {
    if (watched != button_)
        return false;
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const int64_t time = static_cast<int64_t>(mouse->timestamp());
    if (type == QEvent::MouseButtonRelease) {
        if (ignoring_) {
            ignoring_ = false;
            return true;
        }
        // The handlers run after this filter, on this release: the caption is still the old one.
        captionAtRelease_ = button_->text();
        releaseTime_ = time;
        return false;
    }
    const QString caption = button_->text();
    ignoring_ = releaseTime_ >= 0 && caption != captionAtRelease_ &&
                guardedCaptions_.contains(caption) && time >= releaseTime_ &&
                time - releaseTime_ < QApplication::doubleClickInterval();
    return ignoring_;
}

}  // namespace pelunda
