#pragma once
// Keeps the game beyond a slip and beyond the process: the undo history and the save file.
//
//   the load      AfterLoad reads the save file; a game that was started and not ended is
//                 offered in the control window ("Продолжить прерванную игру?"); a file that
//                 cannot be read is reported in one line and set aside.
//   every change  the game is written (queued right behind the handler that changed it) when
//                 its record differs from the one written last: clicks, the clock's second, an
//                 arrival; a moving token is written where its move ends.
//   a move, the end   BeforeMove / BeforeEnd push the record of the game before it.
//   Ctrl+Z        Undo puts the newest record back once every token rests; the clock, the
//                 pause and full screen stay as they are; the results go back to a paused game.
//
// Without a save file (tests, or a folder that cannot be written) undo still works.

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/game_record.h"
#include "host/save_file.h"
#include "host/undo_history.h"

class QMessageBox;

namespace pelunda {

class Main;

class GameKeeper : public QObject {
    Q_OBJECT

  public:
    explicit GameKeeper(Main& main);
    ~GameKeeper() override;

    // Keeps the game in this folder from the load on.
    void UseSaveFolder(const QString& folder);

    // Called at the end of the load: the resume question, a fault line, or saving at once.
    void AfterLoad();

    void BeforeMove(int t);
    void BeforeEnd();

    // Takes back the newest move (or the end). False when nothing can be taken back now.
    bool Undo();

    // Writes the game now if it changed since the last write.
    void SaveIfChanged();

    const UndoHistory& History() const { return history_; }
    const SaveFile* File() const { return file_.get(); }
    // The question or notice shown at the load or after a failed write, for tests.
    QMessageBox* ShownNotice() const { return notice_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ConnectSaveTriggers();
    void ConnectUndoKeys();
    void OfferResume(SavedGame saved);
    void Resume(const SavedGame& saved);
    void StartSaving();
    void ShowNotice(const QString& name, const QString& text, bool question);
    BoardFacts FactsOfBoardSet() const;

    Main& main_;
    UndoHistory history_;
    std::unique_ptr<SaveFile> file_;
    bool saving_ = false;
    bool writeFailureReported_ = false;
    std::optional<GameRecord> lastWritten_;
    uint64_t historyVersion_ = 0;
    uint64_t writtenHistoryVersion_ = 0;
    QMessageBox* notice_ = nullptr;
};

}  // namespace pelunda
