#pragma once
// Keeps the game beyond the process: the save file, written from the game's records.
//
//   the load      AfterLoad reads the save file; a game that was started and not ended is
//                 offered to the host (resumeOffered, "Продолжить прерванную игру?"), whose
//                 answer comes back through AnswerResume; a file that cannot be read is set
//                 aside and told in one line (noticeForHost). The views ask and tell.
//   every change  the game is written (queued right behind the command that changed it) when
//                 its record or its undo history differs from what was written last; a moving
//                 token is written where its move ends. The GUI thread only puts the bytes
//                 together (each undo entry is made into bytes once, when it comes) and hands
//                 them to the writer's thread, which writes and waits for the disk.
//   the clock     a change of the clock alone (its second, time added or taken away) is one
//                 line of the clock's journal, not a new save; every kLinesPerSave lines the
//                 game is saved whole again, which empties the journal. The load puts the
//                 journal's last line into the game it read.
//   the end       the game is written once more as the program ends in order, and the writer
//                 is waited for.

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clock_journal.h"
#include "engine/game_record.h"
#include "services/save_file.h"
#include "services/save_writer.h"

namespace pelunda {

class Game;

class GameKeeper : public QObject {
    Q_OBJECT

  public:
    explicit GameKeeper(Game& game);
    ~GameKeeper() override;

    // Keeps the game in this folder from the load on.
    void UseSaveFolder(const QString& folder);

    // Called at the end of the load: the resume question, a fault line, or saving at once.
    void AfterLoad();

    // Writes the game now if it changed since the last write.
    void SaveIfChanged();
    // The last write, as the program ends in order.
    void SaveBeforeTheEnd();
    // Returns once every save handed to the writer is on the disk (or failed and reported).
    void WaitForWrites();
    // While held, a finished game is not written: its end reaches the save only once the
    // results history holds it, so that a kill in between leaves a game to resume and end
    // again (its row replaced), never an end that the history lacks. Released, the end is
    // written at once; the program's own end writes it whatever the hold.
    void HoldTheEnd(bool hold);

    // The host's answer to resumeOffered: the interrupted game back, paused, or a new game
    // with the interrupted one set aside as the backup. Nothing without a question waiting.
    void AnswerResume(bool resume);

    const SaveFile* File() const { return file_.get(); }

  signals:
    // A game to take up again, as the question puts it (the board, the teams, the time left).
    void resumeOffered(const QString& question);
    // A line for the host: a save that could not be read, or a write that failed (once a run).
    // `name` tells which, for the views and the tests.
    void noticeForHost(const QString& name, const QString& text);

  private:
    void ScheduleSave();
    bool WriteIfChanged();  // false when a write failed
    void OfferResume(SavedGame saved);
    void Resume(const SavedGame& saved);
    void StartSaving();
    void Tell(const QString& name, const QString& text);
    void ReportWriteFailure(const QString& fault);
    // The save's bytes for the game now: the entries that stayed as they were written.
    QByteArray SaveBytesNow(const GameRecord& now);
    BoardFacts FactsOfBoardSet() const;

    Game& game_;
    std::optional<SavedGame> offered_;  // the game of the resume question, until it is answered
    std::unique_ptr<SaveFile> file_;
    std::unique_ptr<SaveWriter> writer_;
    // Hands the clock's change as a journal line when nothing else changed since the last save.
    bool HandClockLine(const GameRecord& now);
    // The record of the game the file holds, its clock as the journal has it.
    void ReadJournalInto(SavedGame& saved) const;

    // What was made of each undo entry: its serial and where its bytes end in joinedEntries_.
    // The newest entry's record as JSON is kept too: the next one is written as its change.
    struct WrittenEntry {
        uint64_t serial = 0;
        qsizetype end = 0;
    };
    std::vector<WrittenEntry> writtenEntries_;
    QJsonObject newestWritten_;
    QByteArray joinedEntries_;
    QString writtenKey_;  // of the last save handed to the writer
    std::optional<ClockFacts> handedClock_;
    int linesSinceSave_ = 0;
    bool saving_ = false;
    bool savePending_ = false;
    bool endHeld_ = false;
    bool writeFailureReported_ = false;
    std::optional<GameRecord> lastWritten_;
    uint64_t writtenHistoryVersion_ = 0;
};

}  // namespace pelunda
