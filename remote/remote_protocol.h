#pragma once
// The page's messages put to the game, and the game as the page shows it.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "remote/remote_message.h"

namespace pelunda {

class Game;

// The game as the page shows it: the same offers as the console's, each phone name's among them.
QJsonObject RemoteState(const Game& game);

// The command called on the game, and the game's verdict.
Verdict RunRemoteCommand(Game& game, const RemoteMessage& message);

// The answer to a command, with what the page needs to say why it was refused:
// {"verdict": "done" | "refused", "command": NAME, "reason": "phase" | "notOffered" | "board",
//  and for a refused takeAwayTime "secondsLeft", for a refused start "needs": "teams" | "length" |
//  "teamsAndLength"}.
QByteArray RemoteVerdict(const Game& game, const RemoteMessage& message, Verdict verdict);

QByteArray RemoteReply(const char* key, const QString& value);

}  // namespace pelunda
