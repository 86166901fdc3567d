#pragma once
// The host's game from the keyboard, for when the host's window is out of the room's way. Its
// commands are rows of the table of commands (engine/commands.h), whose keys it reads:
//
//   HostWindow     hides the host's window and shows it again where it was, from either window
//   SelectTeam     a digit selects the team of slot 1 … 9, 0 the tenth (marked on its panel and
//                  on its plate of the board window)
//   Move, StepBack then a digit 1 … 4 makes that move, the row's key steps back; only a move
//                  the game offers is made, any other gives a short sign; either way the
//                  selection ends
//   DropSelection  drops the selection (and the key list), as do 3 seconds without a key
//   KeyList        the list of every key, over the host's window, or over the board window
//                  while the host's window is hidden
//
// The moves are the model's, called through the table. Keys typed into a name box, the message
// box or the spinner stay text there; Page Up and Page Down do nothing.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <optional>

class QLabel;
class QTimer;
class QWidget;

namespace pelunda {

class BoardWindow;
class ControlWindow;
class Game;
class GameActions;

class KeyboardPlay : public QObject {
  public:
    KeyboardPlay(Game& game, BoardWindow* board, ControlWindow* host);

    // Connects the keys to both windows and the rows' actions; call once both exist.
    void Connect(const GameActions& actions);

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

    Game& game_;
    BoardWindow* board_;
    ControlWindow* host_;
    QLabel* keyList_ = nullptr;
    QWidget* mark_ = nullptr;
    QWidget* boardMark_ = nullptr;
    QTimer* selectionTimer_ = nullptr;
    std::optional<int> selected_;
    std::optional<QRect> hostGeometry_;
    bool placeAfterMap_ = false;
};

}  // namespace pelunda
