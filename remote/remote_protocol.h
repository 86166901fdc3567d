#pragma once
// The page's messages put to the game, and the game as the page shows it.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "remote/remote_message.h"

namespace pelunda {

class Game;

// The game as the page shows it: the same offers as the console's.
QJsonObject RemoteState(const Game& game);

// The command called on the game; false when the game refused it.
bool RunRemoteCommand(Game& game, const RemoteMessage& message);

QByteArray RemoteReply(const char* key, const QString& value);

}  // namespace pelunda
