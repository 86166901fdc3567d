#include "app/game_events.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>
#include <QWidget>
#include <cstdio>

#include "app/captions.h"
#include "app/qt_texts.h"
#include "app/retranslation.h"
#include "app/show_above.h"
#include "engine/game.h"
#include "engine/game_record.h"
#include "engine/ranking.h"
#include "engine/slot_colours.h"
#include "history/history_window.h"
#include "history/results_csv.h"
#include "host/clock_warning.h"

namespace pelunda {

namespace {

// text: a source text of the context "pelunda::GameEvents", set anew with the language.
QAction* AddAction(QWidget* window, QWidget* otherWindow, const char* text,
                   const QKeySequence& keys, const QString& name) {
    auto* action = new QAction(window);
    KeepTranslated(window, [action, text] {
        action->setText(QCoreApplication::translate("pelunda::GameEvents", text));
    });
    action->setObjectName(name);
    action->setShortcut(keys);
    // The keys work from both windows: the host may have clicked the board window last, or
    // hidden the host's window, whose hidden actions would take no key.
    action->setShortcutContext(Qt::ApplicationShortcut);
    window->addAction(action);
    otherWindow->addAction(action);
    return action;
}

}  // namespace

GameEvents::GameEvents(const Game& game, QWidget* boardWindow, QWidget* controlWindow)
    : QObject(nullptr), game_(game), boardWindow_(boardWindow), controlWindow_(controlWindow) {
    connect(&game_, &Game::started, this, &GameEvents::GameStarted);
    connect(&game_, &Game::shortcutTaken, this, &GameEvents::ShortcutTaken);
    connect(&game_, &Game::bombHit, this, &GameEvents::BombHit);
    connect(&game_, &Game::teamFinished, this, &GameEvents::TeamReachedFinish);
    connect(&game_, &Game::clockShown, this, &GameEvents::ClockShown);
    connect(&game_, &Game::ended, this, [this] { GameEnded(FinalResults()); });
    connect(&game_, &Game::phaseChanged, this, &GameEvents::PhaseChanged);
    soundCheck_.setInterval(kSoundCheckMs);
    connect(&soundCheck_, &QTimer::timeout, this, &GameEvents::CheckSound);
    controlWindow_->setContextMenuPolicy(Qt::ActionsContextMenu);
    muteAction_ = AddAction(controlWindow_, boardWindow_,
                            QT_TRANSLATE_NOOP("pelunda::GameEvents", "Без звука"),
                            QKeySequence(Qt::Key_F8), QStringLiteral("Mute_Action"));
    muteAction_->setCheckable(true);
    muteAction_->setChecked(sound_.Muted());
    connect(muteAction_, &QAction::toggled, this, [this](bool on) { sound_.SetMuted(on); });
    saveAction_ =
        AddAction(controlWindow_, boardWindow_,
                  QT_TRANSLATE_NOOP("pelunda::GameEvents", "Сохранить результаты…"),
                  QKeySequence(Qt::CTRL | Qt::Key_S), QStringLiteral("SaveResults_Action"));
    saveAction_->setEnabled(false);
    connect(saveAction_, &QAction::triggered, this, &GameEvents::SaveResultsWithDialog);
    historyAction_ =
        AddAction(controlWindow_, boardWindow_,
                  QT_TRANSLATE_NOOP("pelunda::GameEvents", "История результатов…"),
                  QKeySequence(Qt::CTRL | Qt::Key_H), QStringLiteral("History_Action"));
    historyAction_->setEnabled(false);
    connect(historyAction_, &QAction::triggered, this, &GameEvents::ShowHistory);
    // The history window is built in the language of its day: built anew after a change.
    OnLanguageChange(controlWindow_, [this] {
        if (!history_)
            return;
        const bool shown = history_->isVisible();
        history_->deleteLater();
        history_ = nullptr;
        if (shown)
            ShowHistory();
    });
}

void GameEvents::UseSound(std::unique_ptr<SoundCues> player) {
    sound_.UsePlayer(std::move(player));
    if (!soundFaultTold_)
        soundCheck_.start();
}

void GameEvents::CheckSound() {
    if (soundFaultTold_ || sound_.PlayerWorking())
        return;
    soundFaultTold_ = true;
    soundCheck_.stop();
    emit soundUnavailable(kNoSoundLine);
}

GameEvents::~GameEvents() {
    // The window shows the store's games; it goes first. Then the history's thread ends, a
    // game still waiting tried once more.
    delete history_.data();
    store_.reset();
}

HistoryWindow* GameEvents::History() const {
    return history_.data();
}

void GameEvents::UseStore(std::unique_ptr<ResultsStore> store) {
    delete history_.data();
    store_.reset();
    if (store) {
        store_ = std::make_unique<ResultsStoreThread>(
            std::move(store), this,
            [this](bool stored, const QString& text, uint64_t serial) {
                Told(stored, text, serial);
            },
            std::chrono::milliseconds(kStoreRetryMs));
    }
    historyAction_->setEnabled(store_ != nullptr);
}

void GameEvents::SetMuted(bool muted) {
    muteAction_->setChecked(muted);  // the action's toggle sets and remembers it
}

bool GameEvents::CuesForTheRoom() const {
    return !game_.State().GamePaused && !ended_;
}

void GameEvents::GameStarted() {
    sound_.Play(Cue::Start);
}

void GameEvents::PhaseChanged() {
    if (!ended_ || game_.Finished())
        return;
    ended_.reset();
    saveAction_->setEnabled(false);
    // A new game after the results: the results of the one played are still stored.
    if (game_.InSetUp())
        return;
    // The end taken back is no longer the game's result; the next end is stored instead.
    if (store_)
        store_->Forget();
}

void GameEvents::ShortcutTaken() {
    if (CuesForTheRoom())
        sound_.Play(Cue::Shortcut);
}

void GameEvents::BombHit() {
    if (CuesForTheRoom())
        sound_.Play(Cue::Bomb);
}

void GameEvents::TeamReachedFinish(int t) {
    if (t < 0 || t >= kTeamSlots)
        return;
    if (CuesForTheRoom())
        sound_.Play(Cue::Finish);
}

void GameEvents::ClockShown() {
    const int64_t time = game_.State().Time;
    const bool cameDown = lastShownTime_ && !InLastMinute(*lastShownTime_) && InLastMinute(time);
    lastShownTime_ = time;
    if (cameDown && !ended_)
        sound_.Play(Cue::OneMinuteLeft);
}

void GameEvents::GameEnded(GameResult result) {
    if (ended_)
        return;  // one end, one entry in the history
    const PlayFacts& play = game_.Play();
    result.gameKey = play.id;
    result.endedAt = QDateTime::currentDateTime();
    result.secondsPlayed = play.secondsPlayed;
    // A game resumed from a save of an older version has no start of its own: reckoned back.
    result.startedAt = play.startedAtMs > 0 ? QDateTime::fromMSecsSinceEpoch(play.startedAtMs)
                                            : result.endedAt.addSecs(-play.secondsPlayed);
    const int64_t left = std::max<int64_t>(game_.State().Time, 0);
    result.minutes = play.lengthMinutes > 0
                         ? play.lengthMinutes
                         : static_cast<int>((play.secondsPlayed + left + 59) / 60);
    for (TeamResult& team : result.teams)
        team.finishedAfterSeconds = play.finishedAfter[static_cast<size_t>(team.slot)];
    ended_ = result;
    sound_.Play(Cue::End);
    saveAction_->setEnabled(true);
    if (store_) {
        lastHanded_ = store_->Hand(result);
        emit resultsStoring();
    }
}

bool GameEvents::WaitForHistory(std::chrono::milliseconds timeout) {
    const bool settled = !store_ || store_->WaitUntilSettled(timeout);
    QCoreApplication::sendPostedEvents(this);
    return settled;
}

void GameEvents::Told(bool stored, const QString& text, uint64_t serial) {
    if (!stored) {
        // A history locked by another program, or a disk full for a moment: tried again.
        ReportStoreFault(QCoreApplication::translate("pelunda::GameEvents",
                                                     "Результаты игры не сохранены в историю: %1.")
                             .arg(text));
        return;
    }
    if (serial == lastHanded_)
        emit resultsStored();
    if (!text.isEmpty())
        ReportStoreFault(
            QCoreApplication::translate("pelunda::GameEvents", "Результаты игры сохранены, но %1.")
                .arg(text));
    if (history_)
        history_->Reload();
}

void GameEvents::ReportStoreFault(const QString& line) {
    std::fprintf(stderr, "Pelunda: %s\n", qPrintable(line));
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

bool GameEvents::SaveResultsTo(const QString& path, ResultsFormat format, QString* fault) const {
    if (!ended_) {
        *fault = QCoreApplication::translate("pelunda::GameEvents", "игра ещё не окончена");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *fault = file.errorString();
        return false;
    }
    bool written = false;
    if (format == ResultsFormat::Csv) {
        written = file.write(GameResultsCsv(*ended_)) >= 0;
    } else {
        written = boardWindow_->grab().save(&file, "PNG");
    }
    if (!written || !file.commit()) {
        *fault = file.errorString();
        return false;
    }
    return true;
}

void GameEvents::SaveResultsWithDialog() {
    if (!ended_)
        return;
    const QString folder = DialogStartFolder();
    const QString suggested =
        folder + u'/' + QCoreApplication::translate("pelunda::GameEvents", "Пелунда ") +
        ended_->endedAt.toString(QStringLiteral("yyyy-MM-dd HH-mm")) + QStringLiteral(".csv");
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
    if (!SaveResultsTo(path, format, &fault)) {
        QMessageBox::warning(
            owner, kProgramName,
            QCoreApplication::translate("pelunda::GameEvents", "Файл %1 не сохранён: %2.")
                .arg(path, fault));
    }
}

void GameEvents::ShowHistory() {
    if (!store_)
        return;
    if (!history_)
        history_ = new HistoryWindow(*store_, controlWindow_);
    history_->Reload();
    ShowAbove(history_, WindowInSight(controlWindow_, boardWindow_));
}

GameResult GameEvents::FinalResults() const {
    // A token still under way at the end goes on to its point (a bomb's flight back included):
    // the results hold the points the board comes to show.
    GameState state = game_.State();
    SettleMovingTokens(state, game_.TicksPerStep());
    GameResult result;
    result.board = state.fieldChosen + 1;
    for (int t : ResultsOrder(state.Teams_Places)) {
        const size_t slot = static_cast<size_t>(t);
        TeamResult team;
        team.slot = t;
        team.place = state.PlaceOf(t);
        team.finalPoint = state.Teams_Scores[slot];
        team.colour = SlotColour(t);
        team.colourName = Game::ColourName(t);
        team.name = game_.TeamName(t);
        result.teams.push_back(team);
    }
    return result;
}

}  // namespace pelunda
