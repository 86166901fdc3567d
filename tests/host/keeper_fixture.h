#pragma once
// The program with its game kept in a temporary folder: built, played, thrown away (as a crash
// would leave it) and built again on the same folder, to see what comes back.

#include <QCoreApplication>
#include <QMessageBox>
#include <QTemporaryDir>

#include "engine/game_record.h"
#include "host_fixture.h"
#include "services/game_events.h"
#include "services/game_keeper.h"
#include "support/record_text.h"
#include "views/save_notices.h"

namespace pelunda::testing {

class KeeperFixture : public HostFixture {
  protected:
    void SetUp() override { BuildKept(); }

    // A new program on the fixture's folder, as a fresh start of the program.
    void BuildKept() {
        Make();
        program->Keeper().UseSaveFolder(folder.path());
        board->resize(1600, 900);
        board->show();
        ProcessEvents();
    }

    // The queued saves behind the handlers run, the writer writes them, and a failure it
    // reports reaches the host.
    void Flush() {
        ProcessEvents();
        // The results history first: the end reaches the save once the history holds it.
        program->Events().WaitForHistory();
        program->Keeper().WaitForWrites();
        ProcessEvents();
    }

    QMessageBox* Notice() { return program->Notices().Shown(); }
    void Answer(const QString& buttonName) {
        ASSERT_NE(Notice(), nullptr);
        auto* button = Notice()->findChild<QPushButton*>(buttonName);
        ASSERT_NE(button, nullptr) << buttonName.toStdString();
        button->click();
        board->JoinBoardThread();
        Flush();
    }

    // What a resumed game must be: the record, paused (and so without move buttons).
    static GameRecord AsResumed(GameRecord record) {
        record.phase = GamePhase::Paused;
        record.state.GamePaused = true;
        return record;
    }

    QTemporaryDir folder;
};

#define EXPECT_SAME_GAME(a, b) \
    EXPECT_TRUE(SameGame((a), (b))) << "got:\n" << Describe(a) << "\nexpected:\n" << Describe(b)

}  // namespace pelunda::testing
