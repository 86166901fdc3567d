#include "services/game_keeper.h"

#include <QCoreApplication>
#include <cstdio>
#include <variant>

#include "board/board_model.h"
#include "board/description.h"
#include "engine/clock_text.h"
#include "engine/game.h"
#include "engine/game_record_json.h"

namespace pelunda {

namespace {
QString ResumeQuestion() {
    return QCoreApplication::translate("pelunda::GameKeeper", "Продолжить прерванную игру?");
}

QString ReadFault() {
    return QCoreApplication::translate("pelunda::GameKeeper",
                                       "Сохранённую игру прочитать не удалось: ");
}

// Every this many lines of the clock's journal the game is saved whole again, so that the
// journal stays a few kilobytes long.
constexpr int kLinesPerSave = 120;

QString TimeLeftText(int64_t seconds) {
    return seconds > 0 ? ClockText(seconds) : QStringLiteral("0:00");
}
}  // namespace

GameKeeper::GameKeeper(Game& game) : QObject(nullptr), game_(game) {
    connect(&game_, &Game::changed, this, &GameKeeper::ScheduleSave);
}

GameKeeper::~GameKeeper() {
    writer_.reset();  // writes what was handed over
}

void GameKeeper::SaveBeforeTheEnd() {
    // Nobody is asked anything any more: a failed write stays unreported.
    writeFailureReported_ = true;
    endHeld_ = false;
    SaveIfChanged();
    WaitForWrites();
}

void GameKeeper::WaitForWrites() {
    if (writer_)
        writer_->Wait();
}

void GameKeeper::UseSaveFolder(const QString& folder) {
    writer_.reset();
    file_ = std::make_unique<SaveFile>(folder);
    // The writer's thread tells a failure to the GUI thread, where the host is told.
    writer_ = std::make_unique<SaveWriter>(*file_, [this](const QString& fault) {
        QMetaObject::invokeMethod(
            this, [this, fault] { ReportWriteFailure(fault); }, Qt::QueuedConnection);
    });
    writtenEntries_.clear();
    newestWritten_ = QJsonObject();
    joinedEntries_.clear();
    writtenKey_.clear();
    handedClock_.reset();
    lastWritten_.reset();
}

void GameKeeper::HoldTheEnd(bool hold) {
    endHeld_ = hold;
    if (!hold)
        SaveIfChanged();
}

void GameKeeper::ScheduleSave() {
    // Queued: the write comes once, right after the command and whatever it set off have run.
    if (savePending_ || !saving_)
        return;
    savePending_ = true;
    QMetaObject::invokeMethod(this, &GameKeeper::SaveIfChanged, Qt::QueuedConnection);
}

void GameKeeper::SaveIfChanged() {
    savePending_ = false;
    if (!saving_ || !file_)
        return;
    GameRecord now = game_.TakeRecord();
    if (endHeld_ && now.phase == GamePhase::Finished)
        return;  // written once the history holds the results
    if (HandClockLine(now))
        return;
    writtenKey_ = NewSaveKey();
    writer_->Hand(SaveBytesNow(now), writtenKey_);
    // Whether written or not, the same game is not tried again until it changes.
    handedClock_ = ClockFactsOf(now);
    linesSinceSave_ = 0;
    lastWritten_ = std::move(now);
    writtenHistoryVersion_ = game_.HistoryVersion();
}

bool GameKeeper::HandClockLine(const GameRecord& now) {
    if (!lastWritten_ || writtenHistoryVersion_ != game_.HistoryVersion() ||
        !OnlyTheClockMoved(*lastWritten_, now))
        return false;
    const ClockFacts clock = ClockFactsOf(now);
    if (handedClock_ && clock == *handedClock_)
        return true;  // nothing new
    if (linesSinceSave_ >= kLinesPerSave)
        return false;  // saved whole, the journal emptied
    writer_->HandClockLine(writtenKey_, ClockLine(writtenKey_, clock));
    handedClock_ = clock;
    ++linesSinceSave_;
    return true;
}

QByteArray GameKeeper::SaveBytesNow(const GameRecord& now) {
    const UndoHistory& history = game_.History();
    const std::vector<UndoEntry>& entries = history.Entries();
    // The entries written before that are still there: the newest of them matches at once.
    size_t kept = std::min(writtenEntries_.size(), entries.size());
    while (kept > 0 && writtenEntries_[kept - 1].serial != history.SerialAt(kept - 1))
        --kept;
    if (kept < writtenEntries_.size() && kept > 0)  // entries undone: the newest is another
        newestWritten_ = RecordToJson(entries[kept - 1].before);
    writtenEntries_.resize(kept);
    joinedEntries_.truncate(kept > 0 ? writtenEntries_.back().end : 0);
    for (size_t i = kept; i < entries.size(); ++i) {
        QJsonObject before = RecordToJson(entries[i].before);
        if (i > 0)
            joinedEntries_ += ',';
        joinedEntries_ +=
            UndoEntryBytes(entries[i].slot, before, i > 0 ? &newestWritten_ : nullptr);
        writtenEntries_.push_back({history.SerialAt(i), joinedEntries_.size()});
        newestWritten_ = std::move(before);
    }
    return SaveBytes(RecordToJson(now), joinedEntries_, writtenKey_);
}

void GameKeeper::ReportWriteFailure(const QString& fault) {
    if (writeFailureReported_)
        return;
    writeFailureReported_ = true;
    Tell(QStringLiteral("SaveFailed_Notice"),
         QCoreApplication::translate("pelunda::GameKeeper",
                                     "Игру не удаётся сохранить в %1: %2. Игра идёт дальше без "
                                     "сохранения.")
             .arg(file_->Path(), fault));
}

void GameKeeper::AfterLoad() {
    if (!file_)
        return;
    QString refusal;
    const std::optional<QByteArray> bytes = file_->Read(&refusal);
    std::variant<SavedGame, QString> read = refusal;
    if (!bytes && refusal.isEmpty()) {
        StartSaving();
        return;
    }
    if (bytes)
        read = SavedGameFromJson(*bytes, FactsOfBoardSet());
    if (const QString* fault = std::get_if<QString>(&read)) {
        file_->KeepAsFaulty();
        Tell(QStringLiteral("SaveFault_Notice"), ReadFault() + *fault + u'.');
        StartSaving();
        return;
    }
    SavedGame saved = std::get<SavedGame>(std::move(read));
    ReadJournalInto(saved);
    const GamePhase phase = saved.game.phase;
    if (phase == GamePhase::SetUp || phase == GamePhase::Finished) {
        StartSaving();
        return;
    }
    OfferResume(std::move(saved));
}

void GameKeeper::ReadJournalInto(SavedGame& saved) const {
    const std::optional<QByteArray> journal = file_->ReadJournal();
    GameRecord asSaved = saved.game;
    if (!journal || !ApplyClockJournal(*journal, saved.clockKey, saved.game))
        return;
    // A clock that does not fit the game is passed over: the save alone is still whole.
    if (CheckSavedGame(saved, FactsOfBoardSet()))
        saved.game = std::move(asSaved);
}

void GameKeeper::OfferResume(SavedGame saved) {
    int teams = 0;
    for (const SlotRecord& slot : saved.game.teams)
        teams += slot.registered ? 1 : 0;
    const QString text = ResumeQuestion() + QCoreApplication::translate(
                                                "pelunda::GameKeeper",
                                                "\n\nПоле: %1\nКоманд: %2\nОсталось времени: %3")
                                                .arg(saved.game.state.fieldChosen + 1)
                                                .arg(teams)
                                                .arg(TimeLeftText(saved.game.state.Time));
    offered_ = std::move(saved);
    std::fprintf(stderr, "Pelunda: %s\n", text.toUtf8().constData());
    emit resumeOffered(text);
}

void GameKeeper::AnswerResume(bool resume) {
    if (!offered_)
        return;
    const SavedGame saved = std::move(*offered_);
    offered_.reset();
    if (resume) {
        Resume(saved);
        return;
    }
    WaitForWrites();
    file_->KeepAsBackup();
    StartSaving();
}

void GameKeeper::Resume(const SavedGame& saved) {
    if (!game_.ResumeSaved(saved)) {
        // The board set no longer fits the file: the game starts fresh, the file kept aside.
        file_->KeepAsFaulty();
    }
    StartSaving();
}

void GameKeeper::StartSaving() {
    saving_ = true;
    SaveIfChanged();
}

void GameKeeper::Tell(const QString& name, const QString& text) {
    std::fprintf(stderr, "Pelunda: %s\n", text.toUtf8().constData());
    emit noticeForHost(name, text);
}

BoardFacts GameKeeper::FactsOfBoardSet() const {
    BoardFacts facts;
    const int boards = game_.BoardCount();
    for (int k = 1; k <= boards; ++k) {
        const std::optional<QString> description = game_.BoardDescription(k - 1);
        GameState model;
        const QStringList lines = description ? SplitDescription(*description) : QStringList();
        const bool built = description && !CheckDescription(lines) &&
                           BuildBoardModel(lines, 1000 / kTeamTimerIntervalMs, model);
        facts.pointsPerBoard.push_back(built ? model.PointsAmount : -1);
        facts.hashPerBoard.push_back(description ? BoardHash(*description) : QString());
    }
    return facts;
}

}  // namespace pelunda
