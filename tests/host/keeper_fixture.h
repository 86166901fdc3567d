#pragma once
// Main with its game kept in a temporary folder: built, played, thrown away (as a crash would
// leave it) and built again on the same folder, to see what comes back.

#include <QCoreApplication>
#include <QMessageBox>
#include <QTemporaryDir>

#include "engine/game_record.h"
#include "host/game_keeper.h"
#include "host_fixture.h"

namespace pelunda::testing {

class KeeperFixture : public HostFixture {
  protected:
    void SetUp() override { BuildKept(); }

    // A new Main on the fixture's folder, as a fresh start of the program.
    void BuildKept() {
        if (main)
            main->JoinBoardThread();
        main.reset();
        state = GameState{};
        main = std::make_unique<Main>(state);
        main->Keeper().UseSaveFolder(folder.path());
        main->resize(1600, 900);
        main->show();
        ProcessEvents();
    }

    // The queued saves behind the handlers run.
    void Flush() { ProcessEvents(); }

    QMessageBox* Notice() { return main->Keeper().ShownNotice(); }
    void Answer(const QString& buttonName) {
        ASSERT_NE(Notice(), nullptr);
        auto* button = Notice()->findChild<QPushButton*>(buttonName);
        ASSERT_NE(button, nullptr) << buttonName.toStdString();
        button->click();
        main->JoinBoardThread();
        ProcessEvents();
    }

    // What a resumed game must be: the record, paused, no move buttons.
    static GameRecord AsResumed(GameRecord record) {
        record.phase = GamePhase::Paused;
        record.state.GamePaused = true;
        for (SlotRecord& slot : record.teams)
            slot.buttonsShown = {};
        return record;
    }

    QTemporaryDir folder;
};

// Records in failures: the fields that differ are hard to spot in a dump, so print a summary.
inline std::string Describe(const GameRecord& r) {
    std::string text =
        "phase " + std::to_string(static_cast<int>(r.phase)) + " time " +
        std::to_string(r.state.Time) + " place " + std::to_string(r.state.Team_Place) +
        " minutes " + std::to_string(r.minutes) + " notice " + std::to_string(r.state.ShowNotice) +
        " board " + std::to_string(r.state.fieldChosen) + " points " +
        std::to_string(r.state.PointsAmount) + " token " + std::to_string(r.state.EllipseRad) +
        " teams " + std::to_string(r.state.TeamsInGame) + " paused " +
        std::to_string(r.state.GamePaused) + " full " + std::to_string(r.fullScreen) + " places";
    for (const TeamPlace& entry : r.state.Teams_Places)
        text += " " + std::to_string(entry.team) + ":" + std::to_string(entry.place);
    for (size_t t = 0; t < r.teams.size(); ++t) {
        const SlotRecord& s = r.teams[t];
        if (!s.registered)
            continue;
        text += "\n  slot " + std::to_string(t) + " score " +
                std::to_string(r.state.Teams_Scores[t]) + " place " +
                std::to_string(r.state.PlaceOf(static_cast<int>(t))) + " box " +
                std::to_string(r.state.Teams_Circles[t].left) + "," +
                std::to_string(r.state.Teams_Circles[t].top) + "," +
                std::to_string(r.state.Teams_Circles[t].diameter) + " mark " +
                std::to_string(r.state.Moves[t].leaderMark) + " moving " +
                std::to_string(r.state.Moves[t].ticksLeft) + "/" +
                std::to_string(r.state.Moves[t].jump) + " buttons ";
        for (bool b : s.buttonsShown)
            text += b ? '1' : '0';
        text += " label '" + s.nameLabel.toStdString() + "' result '" +
                s.resultLabel.toStdString() + "' box '" + s.nameBox.toStdString() + "'";
    }
    return text;
}

#define EXPECT_SAME_GAME(a, b) \
    EXPECT_TRUE(SameGame((a), (b))) << "got:\n" << Describe(a) << "\nexpected:\n" << Describe(b)

}  // namespace pelunda::testing
