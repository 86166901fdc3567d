#pragma once
// The colours of the ten team slots: the panels on the console, the plates and tokens on the
// board. Named colours of the web palette; the room reads their names (Game::ColourName).

#include <QColor>
#include <QString>
#include <array>

#include "engine/game_state.h"

namespace pelunda {

QColor SlotColour(int t);
std::array<QColor, kTeamSlots> SlotColours();

// A stored colour name (Game::ColourName) in the interface's language.
QString SlotColourTitle(const QString& colourName);

}  // namespace pelunda
