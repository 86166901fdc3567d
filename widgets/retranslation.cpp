#include "widgets/retranslation.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <utility>
#include <vector>

namespace pelunda {

namespace {

// Watches one window for LanguageChange and runs what was registered for it, in order.
class Retranslation : public QObject {
  public:
    explicit Retranslation(QWidget* window) : QObject(window) {
        setObjectName(QStringLiteral("Retranslation"));
        window->installEventFilter(this);
    }
    void Add(std::function<void()> run) { runs_.push_back(std::move(run)); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange && watched == parent()) {
            for (const auto& run : runs_)
                run();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::vector<std::function<void()>> runs_;
};

Retranslation* RetranslationOf(QWidget* window) {
    // By its name alone: the class has no meta-object of its own for findChild to check
    // (which Qt 6.8 insists on), and nothing else is named so.
    QObject* found =
        window->findChild<QObject*>(QStringLiteral("Retranslation"), Qt::FindDirectChildrenOnly);
    return found != nullptr ? static_cast<Retranslation*>(found) : new Retranslation(window);
}

}  // namespace

void KeepTranslated(QWidget* window, std::function<void()> setTexts) {
    setTexts();
    RetranslationOf(window)->Add(std::move(setTexts));
}

void OnLanguageChange(QWidget* window, std::function<void()> showAgain) {
    RetranslationOf(window)->Add(std::move(showAgain));
}

}  // namespace pelunda
