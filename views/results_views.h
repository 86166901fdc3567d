#pragma once
// The results beside the game in the host's windows: the mute item, saving the results of the
// game just ended (through a file dialog whose type chooses CSV or a picture), the results
// history's window, and a box over the host's window, once a run, when the history cannot be
// written. The items are the table's rows Mute, SaveResults and History (GameActions makes
// them, with their keys and places in the menus); this binds them.

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace pelunda {

class GameActions;
class GameEvents;
class HistoryWindow;

class ResultsViews : public QObject {
  public:
    ResultsViews(GameEvents& events, const GameActions& actions, QWidget* boardWindow,
                 QWidget* controlWindow);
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
