#pragma once
// What the save's keeper has to ask or tell the host, in boxes over the host's window: the
// resume question at the load ("Продолжить" or "Новая игра"), a save that could not be read, a
// write that failed. One box at a time; a new one replaces the one on show.

#include <QObject>
#include <QPointer>

class QMessageBox;
class QWidget;

namespace pelunda {

class GameKeeper;

class SaveNotices : public QObject {
  public:
    SaveNotices(GameKeeper& keeper, QWidget* console);

    // The question or notice on show (or last shown), for tests.
    QMessageBox* Shown() const { return shown_.data(); }

  private:
    void Show(const QString& name, const QString& text, bool question);
    void Ask(const QString& question);

    GameKeeper& keeper_;
    QWidget* console_;
    QPointer<QMessageBox> shown_;
};

}  // namespace pelunda
