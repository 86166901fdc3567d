// The finished game's results as the history keeps them, read from the game state and the
// team panels.

#include <QLabel>

#include "app/main_window.h"
#include "engine/ranking.h"
#include "history/game_result.h"

namespace pelunda {

GameResult Main::FinalResults() const {
    GameResult result;
    result.board = state_.fieldChosen + 1;
    for (int t : ResultsOrder(state_.Teams_Places)) {
        const size_t slot = static_cast<size_t>(t);
        TeamResult team;
        team.slot = t;
        team.place = state_.PlaceOf(t);
        team.finalPoint = state_.Teams_Scores[slot];
        team.colour = Teams_Colors[slot];
        team.colourName = Teams_ColorsNames[slot];
        // The name label got the place appended when the team was placed.
        team.name = TeamName(t);
        const QString placeText =
            QStringLiteral("\n") + QString::number(team.place) + QStringLiteral(" место");
        if (team.name.endsWith(placeText))
            team.name.chop(placeText.size());
        result.teams.push_back(team);
    }
    return result;
}

}  // namespace pelunda
