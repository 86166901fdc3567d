/*
 * Puts the game-wide values and the list of places on one line, then adds an indented line for
 * each registered slot, joining what the game state and the slot's own record hold about it.
 */
#pragma once
// A game record as text for failure messages.

#include <string>

#include "engine/game_record.h"

namespace pelunda::testing {

// Records in failures: the fields that differ are hard to spot in a dump, so print a summary.
inline std::string Describe(const GameRecord& r) {
    std::string text =
        "phase " + std::to_string(static_cast<int>(r.phase)) + " time " +
        std::to_string(r.state.Time) + " place " + std::to_string(r.state.Team_Place) +
        " minutes " + std::to_string(r.minutes) + " notice " + std::to_string(r.state.ShowNotice) +
        " board " + std::to_string(r.state.fieldChosen) + " points " +
        std::to_string(r.state.PointsAmount) + " token " + std::to_string(r.state.EllipseRad) +
        " teams " + std::to_string(r.state.TeamsInGame) + " full " + std::to_string(r.fullScreen) +
        " places";
    // Written as team:place in the order stored, so two records with the same places in another
    // order give different texts.
    for (const TeamPlace& entry : r.state.Teams_Places)
        text += " " + std::to_string(entry.team) + ":" + std::to_string(entry.place);
    // The same index t reads r.teams and the state's per-slot arrays, so both must be numbered
    // alike.
    for (size_t t = 0; t < r.teams.size(); ++t) {
        const SlotRecord& s = r.teams[t];
        // Slots are left out here, so a difference inside an unregistered one does not show in the
        // text.
        if (!s.registered)
            continue;
        // "moving 3/10" means ticksLeft 3 and jump 10; the quotes make empty names and stray
        // spaces visible.
        text +=
            "\n  slot " + std::to_string(t) + " score " + std::to_string(r.state.Teams_Scores[t]) +
            " place " + std::to_string(r.state.PlaceOf(static_cast<int>(t))) + " box " +
            std::to_string(r.state.Teams_Circles[t].left) + "," +
            std::to_string(r.state.Teams_Circles[t].top) + "," +
            std::to_string(r.state.Teams_Circles[t].diameter) + " mark " +
            std::to_string(r.state.Moves[t].leaderMark) + " moving " +
            std::to_string(r.state.Moves[t].ticksLeft) + "/" +
            std::to_string(r.state.Moves[t].jump) + " start moves " + std::to_string(s.startMoves) +
            " registered '" + s.registeredName.toStdString() + "' console '" +
            s.consoleName.toStdString() + "' typed '" + s.typed.toStdString() + "'";
    }
    return text;
}

}  // namespace pelunda::testing
