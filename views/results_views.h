#pragma once
// The results beside the game in the host's windows: the mute item (F8), saving the results of
// the game just ended (Ctrl+S, through a file dialog whose type chooses CSV or a picture), the
// results history's window (Ctrl+H), and a box over the host's window, once a run, when the
// history cannot be written. The items are in the menus of both windows and their keys work
// from either.

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace pelunda {

class GameEvents;
class HistoryWindow;

class ResultsViews : public QObject {
  public:
    ResultsViews(GameEvents& events, QWidget* boardWindow, QWidget* controlWindow);
    ~ResultsViews() override;

    // Asks for a file (its type chooses the format) and saves the results there.
    void SaveResultsWithDialog();
    // Opens the history window (or brings it up).
    void ShowHistory();

    HistoryWindow* History() const;
    QAction* MuteAction() const { return muteAction_; }
    QAction* SaveResultsAction() const { return saveAction_; }
    QAction* HistoryAction() const { return historyAction_; }

  private:
    void CloseHistory();
    void ShowStoreFault(const QString& line);

    GameEvents& events_;
    QWidget* boardWindow_;
    QWidget* controlWindow_;
    QAction* muteAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* historyAction_ = nullptr;
    QPointer<HistoryWindow> history_;
    bool storeFaultShown_ = false;
};

}  // namespace pelunda
