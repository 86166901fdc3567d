#include "views/keyboard_play.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <array>

#include "engine/commands.h"
#include "engine/game.h"
#include "engine/key_list.h"
#include "views/board_window.h"
#include "views/control_window.h"
#include "views/game_actions.h"
#include "views/team_panel.h"
#include "widgets/looks.h"
#include "widgets/retranslation.h"

namespace pelunda {

namespace {

// The key of a row the keyboard play reads itself ("Esc", "-").
int KeyOf(CommandId id) {
    return QKeySequence(QString::fromLatin1(CommandOf(id).keys), QKeySequence::PortableText)[0]
        .key();
}

// A frame around the selected team's panel, over everything in it and blind to the mouse.
class SelectionMark : public QWidget {
  public:
    explicit SelectionMark(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("KeyboardSelectionMark"));
        // An explicit hide keeps the mark hidden when its parent is shown; otherwise Qt would show
        // it along with the other children.
        hide();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Black and yellow rings read on every slot colour.
        painter.fillRect(rect(), Qt::transparent);
        // Eight nested one-pixel rings: 0 and 1 black, 2 to 5 yellow, 6 and 7 black. drawRect
        // covers one pixel more than the rectangle's width and height, hence the extra -1: in a
        // mark 100 wide, ring 0 is 99 wide and ends on pixel 99, still inside.
        for (int i = 0; i < 8; ++i) {
            painter.setPen(i < 2 || i >= 6 ? QColor(Qt::black) : QColor(255, 214, 0));
            painter.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
        }
    }
};

// Whether the focus is in a box that takes the key as text.
bool TypingIntoABox() {
    // The focus may sit on a child of the box, so the parents are tried too. The walk stops at the
    // window, because parentWidget() would go on from the control window to the board window that
    // owns it.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QAbstractSpinBox*>(w) != nullptr)
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

// Zero is a real answer here, so callers must test whether there is a value, not whether the value
// is nonzero.
std::optional<int> DigitOf(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    return std::nullopt;
}

}  // namespace

KeyboardPlay::KeyboardPlay(Game& game, BoardWindow* board, ControlWindow* host)
    : QObject(host), game_(game), board_(board), host_(host) {}

void KeyboardPlay::Connect(const GameActions& actions) {
    selectionTimer_ = new QTimer(host_);
    selectionTimer_->setObjectName(QStringLiteral("KeyboardSelectionTimer"));
    selectionTimer_->setSingleShot(true);
    selectionTimer_->setInterval(kSelectionMs);
    connect(selectionTimer_, &QTimer::timeout, this, &KeyboardPlay::DropSelection);

    keyList_ = new QLabel(host_);
    KeepTranslated(host_, [this] { keyList_->setText(KeyListText()); });
    keyList_->setObjectName(QStringLiteral("KeyList_Label"));
    keyList_->setTextFormat(Qt::PlainText);
    keyList_->setAlignment(Qt::AlignCenter);
    keyList_->setFont(MicrosoftSansSerif(14));
    PaintBackground(keyList_, QColor(20, 30, 45));
    UseWhiteText(keyList_);
    keyList_->installEventFilter(this);
    keyList_->hide();
    mark_ = new SelectionMark(host_);
    boardMark_ = new SelectionMark(board_);
    boardMark_->setObjectName(QStringLiteral("BoardSelectionMark"));

    for (QWidget* window : {static_cast<QWidget*>(board_), static_cast<QWidget*>(host_)})
        window->installEventFilter(this);
    connect(actions.Of(CommandId::HostWindow), &QAction::triggered, this,
            &KeyboardPlay::ToggleHostWindow);
    connect(actions.Of(CommandId::KeyList), &QAction::triggered, this,
            &KeyboardPlay::ToggleKeyList);
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        host_->Panel(slot)->installEventFilter(this);
        board_->TeamPlate(slot)->installEventFilter(this);
    }
    // A presenter's remote sends Page Up and Page Down; the spinner would step by ten.
    for (QAbstractSpinBox* spinner : host_->findChildren<QAbstractSpinBox*>())
        spinner->installEventFilter(this);
}

void KeyboardPlay::ToggleHostWindow() {
    if (host_->isVisible()) {
        hostGeometry_ = host_->geometry();
        keyList_->hide();
        // A Wayland compositor moves the focus only for a request made from the focused window
        // (sway leaves it on the emptied screen otherwise): the board window asks first.
        const bool wayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
        board_->activateWindow();
        host_->hide();
        if (!wayland)
            board_->activateWindow();
        return;
    }
    // Window managers place a newly mapped transient window themselves (centred over its
    // owner), whatever position it asks for: it goes back to its place once it is mapped.
    if (hostGeometry_)
        host_->setGeometry(*hostGeometry_);
    host_->show();
    if (hostGeometry_ && host_->windowHandle() != nullptr) {
        placeAfterMap_ = true;
        host_->windowHandle()->installEventFilter(this);
    }
    host_->raise();
    host_->activateWindow();
}

void KeyboardPlay::ToggleKeyList() {
    if (keyList_->isVisible()) {
        keyList_->hide();
        return;
    }
    // Over the window the host sees: the board window while the host's window is hidden, which
    // stays hidden.
    QWidget* over = host_->isVisible() ? static_cast<QWidget*>(host_) : board_;
    if (keyList_->parentWidget() != over)
        keyList_->setParent(over);
    // A change of parent leaves the widget hidden and does not fit it to the new window, so
    // geometry, show and raise all follow.
    keyList_->setGeometry(over->rect());
    keyList_->show();
    keyList_->raise();
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Page keys are swallowed, press and release, at whichever watched widget gets them first.
    // Other presses count only at the two windows: a press that a panel lets through travels up to
    // its window, and handling it at both would act twice.
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)
            return true;
        if (type == QEvent::KeyPress && (watched == board_ || watched == host_) &&
            HandleKey(key->key(), key->modifiers(), key->text()))
            return true;
    }
    // An expose event also comes when a window stops being exposed, hence the isExposed check. The
    // filter is removed after one use, so later exposes leave a window the host has moved where it
    // is.
    if (placeAfterMap_ && type == QEvent::Expose && watched == host_->windowHandle() &&
        host_->windowHandle()->isExposed()) {
        placeAfterMap_ = false;
        watched->removeEventFilter(this);
        const QRect place = *hostGeometry_;
        // Queued, so the geometry is set after this expose event has been dealt with; the place is
        // captured by value, and the call is dropped if the window is destroyed first.
        QMetaObject::invokeMethod(
            host_, [this, place] { host_->setGeometry(place); }, Qt::QueuedConnection);
    }
    if (watched == keyList_ && type == QEvent::MouseButtonPress) {
        keyList_->hide();
        return true;
    }
    // Both windows are watched, so the list keeps covering whichever one it lies on.
    if (type == QEvent::Resize && keyList_->isVisible() && watched == keyList_->parentWidget())
        keyList_->setGeometry(keyList_->parentWidget()->rect());
    if (type == QEvent::Resize && mark_ != nullptr &&
        (watched == mark_->parentWidget() || watched == boardMark_->parentWidget()))
        PlaceMark();
    return QObject::eventFilter(watched, event);
}

bool KeyboardPlay::HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    Q_UNUSED(text);
    if (key == KeyOf(CommandId::DropSelection)) {
        keyList_->hide();
        DropSelection();
        return true;
    }
    if ((modifiers & ~Qt::KeypadModifier) != Qt::NoModifier || TypingIntoABox())
        return false;
    const std::optional<int> digit = DigitOf(key);
    const bool stepBack = key == KeyOf(CommandId::StepBack);
    if (!digit && !stepBack)
        return false;
    if (selected_ && (stepBack || (*digit >= 1 && *digit <= 4))) {
        const int slot = *selected_;
        // Made or not, the selection ends: a digit pressed again selects anew, never moves.
        CommandArguments move;
        move.slot = slot;
        move.steps = stepBack ? kStepBack : *digit;
        const Verdict verdict =
            RunCommand(game_, stepBack ? CommandId::StepBack : CommandId::Move, move);
        if (verdict != Verdict::Done)
            QApplication::beep();
        DropSelection();
        return true;
    }
    if (digit)
        Select(*digit == 0 ? kTeamSlots - 1 : *digit - 1);
    return true;
}

void KeyboardPlay::Select(int slot) {
    // Only a team in a game that is on: before the start the digits mean nothing.
    if (game_.InSetUp() || game_.Finished() || !game_.IsInGame(slot)) {
        // A refused digit also drops the selection made before it, so the next key cannot move the
        // earlier team.
        if (!game_.InSetUp())
            QApplication::beep();
        DropSelection();
        return;
    }
    selected_ = slot;
    // Starting a running timer restarts it, so a newly selected team gets the full interval.
    selectionTimer_->start();
    // On the host's panel and on the team's plate of the board window, which the host sees
    // while the host's window is hidden.
    mark_->setParent(host_->Panel(slot));
    boardMark_->setParent(board_->TeamPlate(slot));
    PlaceMark();
    for (QWidget* mark : {mark_, boardMark_}) {
        mark->show();
        mark->raise();
    }
}

// The marks are children of the widgets they frame, so the parent's rect() is already in their
// coordinates.
void KeyboardPlay::PlaceMark() {
    for (QWidget* mark : {mark_, boardMark_}) {
        if (QWidget* under = mark->parentWidget())
            mark->setGeometry(under->rect());
    }
}

// Also the timer's slot, and harmless with nothing selected, so callers need not check first.
void KeyboardPlay::DropSelection() {
    selected_.reset();
    selectionTimer_->stop();
    mark_->hide();
    boardMark_->hide();
}

}  // namespace pelunda
