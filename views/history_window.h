#pragma once
// The results history for the host, in the control window's look: the past games newest first
// (each with a box that counts it into the totals), the results of the game selected, the
// totals per team name across the ticked games, and buttons to delete the selected game and to
// save the whole history as CSV.

#include <QWidget>
#include <functional>
#include <vector>

#include "history/results_store.h"

class QLabel;
class QPushButton;
class QTableWidget;

class QVBoxLayout;

namespace pelunda {

class HistoryWindow : public QWidget {
    Q_OBJECT

  public:
    HistoryWindow(ResultsStore& store, QWidget* owner);

    // Reads the games again from the store; a fault is shown on the window's status line.
    void Reload();

    const std::vector<StoredGame>& Games() const { return games_; }
    // Writes the whole history as CSV; false with a reason when it cannot.
    bool ExportTo(const QString& path, QString* fault) const;
    // Deletes the selected game after asking; returns whether it was deleted.
    bool DeleteSelected();
    // Replaces the yes/no question before a deletion (tests answer it themselves).
    void SetConfirmation(std::function<bool(const QString&)> confirm) {
        confirm_ = std::move(confirm);
    }

  private:
    void BuildTables(QVBoxLayout* layout);
    void BuildButtons(QVBoxLayout* layout);
    void ShowSelectedGame();
    void ShowTotals();
    void ExportWithDialog();
    int SelectedRow() const;

    ResultsStore& store_;
    std::vector<StoredGame> games_;
    std::function<bool(const QString&)> confirm_;
    QLabel* status_ = nullptr;
    QTableWidget* gamesTable_ = nullptr;
    QTableWidget* resultsTable_ = nullptr;
    QTableWidget* totalsTable_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    bool filling_ = false;  // the tables are being filled: their change signals are ours
};

}  // namespace pelunda
