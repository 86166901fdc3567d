#pragma once
// The host's game from the keyboard, for when the host's window is out of the room's way:
//
//   F12          hides the host's window and shows it again where it was, from either window
//   1 … 9, 0     selects the team of slot 1 … 9, 0 the tenth (marked on the host's window only)
//   then 1 … 4   makes that move, "-" steps back; only a move whose button is offered is made
//   Esc          drops the selection, as do 3 seconds without a key
//   F1           the list of these keys, on the host's window
//   F2 … F6      rules view, pause and resume, "Закончить игру", add time, take away time
//
// Every key clicks the control that the mouse would click, through its own handler, and only
// when that control is offered (shown in its window and enabled). Keys typed into a name box,
// the message box or the spinner stay text there; Page Up and Page Down do nothing.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <optional>

class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace pelunda {

class Main;

class KeyboardPlay : public QObject {
  public:
    explicit KeyboardPlay(Main& board);

    // Connects the keys to both windows; call once both exist.
    void Connect();

    std::optional<int> SelectedSlot() const { return selected_; }
    static constexpr int kSelectionMs = 3000;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ToggleHostWindow();
    void ToggleKeyList();
    bool HandleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void Select(int slot);
    void DropSelection();
    void PlaceMark();
    QPushButton* Button(const QString& name) const;
    // Clicks a button as the mouse would: only when it is offered in its window.
    static bool ClickIfOffered(QPushButton* button);

    Main& board_;
    QWidget* host_ = nullptr;
    QLabel* keyList_ = nullptr;
    QWidget* mark_ = nullptr;
    QTimer* selectionTimer_ = nullptr;
    std::optional<int> selected_;
    std::optional<QRect> hostGeometry_;
    bool placeAfterMap_ = false;
};

}  // namespace pelunda
