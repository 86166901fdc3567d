/*
 * Connects three menu items and the history window to the game's events. The constructor copies
 * the current state into the items and then connects signals, so later changes come through
 * events_. Saving goes from the ended game through a file dialog to SaveResultsTo, while
 * ShowHistory makes the history window on demand and reuses it. That window reads the store held
 * by events_, so it is closed before the store is replaced and rebuilt after a change of language.
 */
#include "views/results_views.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

#include "history/results_file.h"
#include "services/game_events.h"
#include "views/captions.h"
#include "views/game_actions.h"
#include "views/history_window.h"
#include "widgets/qt_texts.h"
#include "widgets/retranslation.h"
#include "widgets/show_above.h"

namespace pelunda {

ResultsViews::ResultsViews(GameEvents& events, const GameActions& actions, QWidget* boardWindow,
                           QWidget* controlWindow)
    : QObject(controlWindow),
      events_(events),
      boardWindow_(boardWindow),
      controlWindow_(controlWindow),
      muteAction_(actions.Of(CommandId::Mute)),
      saveAction_(actions.Of(CommandId::SaveResults)),
      historyAction_(actions.Of(CommandId::History)) {
    // Set before the connections, so this first value is not sent back to events_. Afterwards the
    // two connections form a loop that stops by itself, because QAction sends toggled only when
    // its state really changes.
    muteAction_->setChecked(events_.Muted());
    connect(muteAction_, &QAction::toggled, &events_, &GameEvents::SetMuted);
    connect(&events_, &GameEvents::mutedChanged, muteAction_, &QAction::setChecked);
    saveAction_->setEnabled(events_.EndedGame().has_value());
    connect(saveAction_, &QAction::triggered, this, &ResultsViews::SaveResultsWithDialog);
    connect(&events_, &GameEvents::resultsOffered, saveAction_, &QAction::setEnabled);
    historyAction_->setEnabled(events_.Store() != nullptr);
    connect(historyAction_, &QAction::triggered, this, &ResultsViews::ShowHistory);
    // The window shows the store's games: it goes before the store does.
    connect(&events_, &GameEvents::storeReplacing, this, &ResultsViews::CloseHistory);
    connect(&events_, &GameEvents::storeReplaced, this,
            [this] { historyAction_->setEnabled(events_.Store() != nullptr); });
    // An open history window follows each written game; without one there is nothing to do, as
    // ShowHistory reloads when it opens.
    connect(&events_, &GameEvents::historyWritten, this, [this] {
        if (history_)
            history_->Reload();
    });
    connect(&events_, &GameEvents::storeFault, this, &ResultsViews::ShowStoreFault);
    // The history window is built in the language of its day: built anew after a change.
    OnLanguageChange(controlWindow_, [this] {
        if (!history_)
            return;
        // Read before the window is given up: a hidden window is only dropped, and the next
        // ShowHistory builds it in the new language.
        const bool shown = history_->isVisible();
        history_->deleteLater();
        // Cleared by hand because deleteLater leaves the QPointer set until the event loop runs,
        // and ShowHistory would bring up the old window again.
        history_ = nullptr;
        if (shown)
            ShowHistory();
    });
    // A picture of the results is the board window as the room sees it.
    events_.UseResultsPicture([this] { return boardWindow_->grab().toImage(); });
}

ResultsViews::~ResultsViews() {
    CloseHistory();
}

HistoryWindow* ResultsViews::History() const {
    return history_.data();
}

void ResultsViews::CloseHistory() {
    // Deleted at once, not with deleteLater, so that no window still refers to the store when the
    // slot returns. The QPointer then turns null by itself, and deleting null does nothing, so
    // repeated calls are harmless.
    delete history_.data();
}

void ResultsViews::ShowStoreFault(const QString& line) {
    // The flag is set at the first fault and stays set, so repeated failures do not pile up boxes
    // during a game.
    if (storeFaultShown_)
        return;
    storeFaultShown_ = true;
    auto* box =
        new QMessageBox(QMessageBox::Warning, kProgramName, line, QMessageBox::Ok, controlWindow_);
    box->setObjectName(QStringLiteral("HistoryFault_Box"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    ShowAbove(box, WindowInSight(controlWindow_, boardWindow_));
}

void ResultsViews::SaveResultsWithDialog() {
    const std::optional<GameResult>& ended = events_.EndedGame();
    if (!ended)
        return;
    const QString folder = DialogStartFolder();
    // The time is written with a hyphen, 19:30 as 19-30, since Windows allows no colon in a file
    // name.
    const QString suggested =
        folder + u'/' + QCoreApplication::translate("pelunda::GameEvents", "Пелунда ") +
        ended->endedAt.toString(QStringLiteral("yyyy-MM-dd HH-mm")) + QStringLiteral(".csv");
    // Goes in as the type selected first and comes back as the one the host chose.
    QString filter = kCsvFilter;
    // Over the window the host sees: Ctrl+S may come from the board window, the host's hidden.
    QWidget* owner = WindowInSight(controlWindow_, boardWindow_);
    QString path = QFileDialog::getSaveFileName(
        owner, QCoreApplication::translate("pelunda::GameEvents", "Сохранить результаты"),
        suggested, kCsvFilter + QStringLiteral(";;") + kPngFilter, &filter);
    if (path.isEmpty())
        return;
    // The type chosen in the dialog decides; a name typed with the other ending is changed.
    const ResultsFormat format = FormatOfFilter(filter);
    path = WithFormatSuffix(path, format);
    QString fault;
    if (!events_.SaveResultsTo(path, format, &fault)) {
        QMessageBox::warning(
            owner, kProgramName,
            QCoreApplication::translate("pelunda::GameEvents", "Файл %1 не сохранён: %2.")
                .arg(path, fault));
    }
}

void ResultsViews::ShowHistory() {
    ResultsStoreThread* store = events_.Store();
    if (store == nullptr)
        return;
    if (!history_)
        history_ = new HistoryWindow(*store, controlWindow_);
    history_->Reload();
    ShowAbove(history_, WindowInSight(controlWindow_, boardWindow_));
}

}  // namespace pelunda
