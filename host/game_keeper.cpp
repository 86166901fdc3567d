/*
 * Writes the game to its save file after events that may have changed it, takes moves back, and
 * offers to resume an interrupted game. BeforeMove and BeforeEnd put the state on history_ before
 * it changes, and Undo applies the newest entry. Saving is off until AfterLoad has dealt with the
 * old file, by way of the host's answer if needed, because the first write replaces it.
 * UseSaveFolder has to come before AfterLoad; without a file nothing is saved, but undo still
 * works.
 */
#include "host/game_keeper.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <cstdio>
#include <variant>

#include "app/looks.h"
#include "app/main_window.h"
#include "board/board_model.h"
#include "board/description.h"
#include "engine/game_record_json.h"
#include "host/clock_text.h"

namespace pelunda {

namespace {
const QString kUndoText = QStringLiteral("Отменить последний ход");
const QString kResumeQuestion = QStringLiteral("Продолжить прерванную игру?");
const QString kReadFault = QStringLiteral("Сохранённую игру прочитать не удалось: ");

QString TimeLeftText(int64_t seconds) {
    return seconds > 0 ? ClockText(seconds) : QStringLiteral("0:00");
}
}  // namespace

// findChildren looks once, so the buttons, timers and text boxes have to exist by now; one added
// later would trigger no save.
GameKeeper::GameKeeper(Main& main) : QObject(nullptr), main_(main) {
    ConnectSaveTriggers();
    ConnectUndoKeys();
}

GameKeeper::~GameKeeper() = default;

void GameKeeper::UseSaveFolder(const QString& folder) {
    file_ = std::make_unique<SaveFile>(folder);
}

void GameKeeper::ConnectSaveTriggers() {
    // Queued: the write comes right after every handler of the event has run, the start's
    // second click handler included.
    for (QPushButton* button : main_.findChildren<QPushButton*>()) {
        connect(button, &QPushButton::clicked, this, &GameKeeper::SaveIfChanged,
                Qt::QueuedConnection);
    }
    for (QTimer* timer : main_.findChildren<QTimer*>()) {
        connect(timer, &QTimer::timeout, this, &GameKeeper::SaveIfChanged, Qt::QueuedConnection);
    }
    if (auto* spinner = main_.findChild<QSpinBox*>(QStringLiteral("TimeManage_UpDown"))) {
        connect(spinner, &QSpinBox::valueChanged, this, &GameKeeper::SaveIfChanged,
                Qt::QueuedConnection);
    }
}

// The menu action gets no key of its own: the same key on it and on the control window's shortcut
// would be ambiguous to Qt, and neither would run.
void GameKeeper::ConnectUndoKeys() {
    QWidget* control = main_.ControlWindow();
    // The menu item for the mouse; the key is a shortcut of each window.
    auto* action = new QAction(kUndoText, control);
    action->setObjectName(QStringLiteral("Undo_Action"));
    connect(action, &QAction::triggered, this, [this] { Undo(); });
    control->setContextMenuPolicy(Qt::ActionsContextMenu);
    control->addAction(action);
    for (QWidget* window : {static_cast<QWidget*>(&main_), control}) {
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), window);
        key->setObjectName(QStringLiteral("Undo_Shortcut"));
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this] { Undo(); });
    }
    // A text box claims Ctrl+Z for its own text; in this program the key takes back a move.
    for (QLineEdit* box : control->findChildren<QLineEdit*>())
        box->installEventFilter(this);
}

// A text box accepts ShortcutOverride for Ctrl+Z, and Qt then sends it the key instead of running
// the shortcut. Ignoring the event and returning true keeps the box from doing so; other keys,
// such as Ctrl+C, pass on to it.
bool GameKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_Z)) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Call it before the move changes the state, as Undo brings back the record taken here. The
// version goes up with each change of history_, so SaveIfChanged need not compare entries.
void GameKeeper::BeforeMove(int t) {
    history_.Push(t, main_.TakeRecord());
    ++historyVersion_;
}

void GameKeeper::BeforeEnd() {
    history_.Push(kEndOfGame, main_.TakeRecord());
    ++historyVersion_;
}

// Returns false, with nothing changed, while TeamTimer runs, during set-up, or when no entry is
// left.
bool GameKeeper::Undo() {
    auto* teamTimer = main_.findChild<QTimer*>(QStringLiteral("TeamTimer"));
    if (teamTimer != nullptr && teamTimer->isActive())
        return false;
    const GameRecord now = main_.TakeRecord();
    if (now.phase == GamePhase::SetUp || history_.Empty())
        return false;
    UndoEntry entry = *history_.Pop();
    ++historyVersion_;
    GameRecord target = std::move(entry.before);
    // The clock is not turned back, and the host's own settings stay; the results go back to
    // a paused game.
    target.phase = now.phase == GamePhase::Finished ? GamePhase::Paused : now.phase;
    // The flag has to agree with the phase just chosen, whatever the old record held: an undone
    // end gives Paused and true, a move undone while running gives Running and false.
    target.state.GamePaused = target.phase == GamePhase::Paused;
    // A move made with 300 seconds left and undone at 280 leaves 280.
    target.state.Time = now.state.Time;
    target.state.ShowNotice = now.state.ShowNotice;
    target.minutes = now.minutes;
    target.fullScreen = now.fullScreen;
    main_.ApplyRecord(target);
    if (entry.slot != kEndOfGame) {
        auto* nameLabel =
            main_.findChild<QLabel*>(QStringLiteral("Teams_Label_%1").arg(entry.slot));
        const QString text = QStringLiteral("Ход команды «") +
                             (nameLabel != nullptr ? nameLabel->text() : QString()) +
                             QStringLiteral("» отменён");
        if (target.phase == GamePhase::Running) {
            main_.ShowMessage(text);
        } else if (auto* line = main_.findChild<QLabel*>(QStringLiteral("Notification_Label"))) {
            line->setText(text);
        }
    }
    // The undo key is not among the connected triggers, so the save is asked for here.
    SaveIfChanged();
    return true;
}

// A move and its undo can leave the same game, so the history's version is compared too: written
// at version 4, the move makes it 5 and the undo 6, and the file is written again.
void GameKeeper::SaveIfChanged() {
    if (!saving_ || !file_)
        return;
    GameRecord now = main_.TakeRecord();
    if (lastWritten_ && SameGame(*lastWritten_, now) && writtenHistoryVersion_ == historyVersion_)
        return;
    QString fault;
    const bool written = file_->Write(SavedGameToJson({now, history_.Entries()}), &fault);
    // Whether written or not, the same game is not tried again until it changes.
    lastWritten_ = std::move(now);
    writtenHistoryVersion_ = historyVersion_;
    if (written || writeFailureReported_)
        return;
    // Not set back later, so a lasting fault brings one warning, not one for each change.
    writeFailureReported_ = true;
    ShowNotice(QStringLiteral("SaveFailed_Notice"),
               QStringLiteral("Игру не удаётся сохранить в %1: %2. Игра идёт дальше без "
                              "сохранения.")
                   .arg(file_->Path(), fault),
               false);
}

void GameKeeper::AfterLoad() {
    if (!file_)
        return;
    const std::optional<QByteArray> bytes = file_->Read();
    if (!bytes) {
        StartSaving();
        return;
    }
    std::variant<SavedGame, QString> read = SavedGameFromJson(*bytes, FactsOfBoardSet());
    if (const QString* fault = std::get_if<QString>(&read)) {
        file_->KeepAsFaulty();
        ShowNotice(QStringLiteral("SaveFault_Notice"), kReadFault + *fault + u'.', false);
        StartSaving();
        return;
    }
    SavedGame saved = std::get<SavedGame>(std::move(read));
    const GamePhase phase = saved.game.phase;
    if (phase == GamePhase::SetUp || phase == GamePhase::Finished) {
        StartSaving();
        return;
    }
    OfferResume(std::move(saved));
}

void GameKeeper::OfferResume(SavedGame saved) {
    int teams = 0;
    for (const SlotRecord& slot : saved.game.teams)
        teams += slot.registered ? 1 : 0;
    const QString text =
        kResumeQuestion + QStringLiteral("\n\nПоле: %1\nКоманд: %2\nОсталось времени: %3")
                              .arg(saved.game.state.fieldChosen + 1)
                              .arg(teams)
                              .arg(TimeLeftText(saved.game.state.Time));
    ShowNotice(QStringLiteral("Resume_Question"), text, true);
    auto* resume = notice_->addButton(QStringLiteral("Продолжить"), QMessageBox::AcceptRole);
    resume->setObjectName(QStringLiteral("Resume_Btn"));
    auto* fresh = notice_->addButton(QStringLiteral("Новая игра"), QMessageBox::RejectRole);
    fresh->setObjectName(QStringLiteral("NewGame_Btn"));
    notice_->setDefaultButton(resume);
    // Escape or closing the box counts as a new game, and the old save is kept as a backup.
    notice_->setEscapeButton(fresh);
    // open() below returns at once, so the handler holds its own copy of the saved game.
    connect(resume, &QPushButton::clicked, this, [this, saved] { Resume(saved); });
    connect(fresh, &QPushButton::clicked, this, [this] {
        file_->KeepAsBackup();
        StartSaving();
    });
    notice_->open();
}

void GameKeeper::Resume(const SavedGame& saved) {
    GameRecord paused = saved.game;
    paused.phase = GamePhase::Paused;
    paused.state.GamePaused = true;
    if (!main_.ApplyRecord(paused)) {
        // The board set no longer fits the file: the game starts fresh, the file kept aside.
        file_->KeepAsFaulty();
    } else {
        // Taken over after ApplyRecord has accepted the game, or Undo could lead back into a
        // refused one.
        history_.Replace(saved.history);
        ++historyVersion_;
    }
    StartSaving();
}

void GameKeeper::StartSaving() {
    saving_ = true;
    SaveIfChanged();
}

void GameKeeper::ShowNotice(const QString& name, const QString& text, bool question) {
    // Deleted later because its own button may be the one being handled: Resume runs from a click
    // in the box, and a failed write in StartSaving leads back here.
    if (notice_ != nullptr)
        notice_->deleteLater();
    notice_ =
        new QMessageBox(question ? QMessageBox::Question : QMessageBox::Warning,
                        QStringLiteral("Пелунда — сохранённая игра"), text,
                        question ? QMessageBox::NoButton : QMessageBox::Ok, main_.ControlWindow());
    notice_->setObjectName(name);
    // Read from the lectern: the size of the team names, in the middle of the host's window.
    notice_->setFont(MicrosoftSansSerif(14));
    // A question blocks the host's window, a warning does not. A question is not shown yet, since
    // OfferResume still adds its buttons.
    notice_->setWindowModality(question ? Qt::WindowModal : Qt::NonModal);
    if (!question)
        notice_->show();
    // Centred once it is mapped: a window manager places a new window where it likes.
    QTimer::singleShot(150, notice_, [box = notice_, control = main_.ControlWindow()] {
        QRect frame = box->frameGeometry();
        frame.moveCenter(control->frameGeometry().center());
        box->move(frame.topLeft());
    });
    std::fprintf(stderr, "Pelunda: %s\n", text.toUtf8().constData());
}

// Gives SavedGameFromJson the number of points on each board as it builds now. A board without a
// usable description gets -1 and keeps its place in the list: a bad second board of three gives
// {n, -1, n}.
BoardFacts GameKeeper::FactsOfBoardSet() const {
    BoardFacts facts;
    const int boards = main_.State().fieldsNumber;
    for (int k = 1; k <= boards; ++k) {
        const std::optional<QString> description = main_.BoardDescription(k - 1);
        GameState model;
        const QStringList lines = description ? SplitDescription(*description) : QStringList();
        const bool built = description && !CheckDescription(lines) &&
                           BuildBoardModel(lines, 1000 / kTeamTimerIntervalMs, model);
        facts.pointsPerBoard.push_back(built ? model.PointsAmount : -1);
    }
    return facts;
}

}  // namespace pelunda
