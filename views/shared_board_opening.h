#pragma once
// "Открыть поле…" in the console's menu (the row OpenBoard of the table of commands, offered
// while the game is set up): a board that a colleague shared as one file (NAME.pelunda) is
// checked like any board from disk, copied into the host's boards folder and handed to whoever
// reads the boards again and chooses it.

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace pelunda {

class Game;

class SharedBoardOpening : public QObject {
    Q_OBJECT

  public:
    // Binds `item`, the row's action; `installed` gets the board's folder once it lies among
    // the host's boards.
    SharedBoardOpening(Game& game, QAction* item, QWidget* console,
                       std::function<void(QString)> installed);

    // Without a dialog: the file at `path`; false, with the reason told to the host, when it
    // is refused.
    bool Open(const QString& path);

  private:
    void Ask();
    void Refuse(const QString& line);

    Game& game_;
    QWidget* console_;
    std::function<void(QString)> installed_;
};

}  // namespace pelunda
