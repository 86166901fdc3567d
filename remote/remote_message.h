#pragma once
// The messages between the remote's page and the program: one JSON object per WebSocket text
// message. Everything from the page is outside input, so the parser takes only the shapes below,
// with every number in its range, and refuses anything else whole.
//
//   page -> program   {"hello": TOKEN}      a paired page's first message on every connection
//                     {"pair": NAME}        a phone asks to become a remote
//                     {"command": NAME, ...} a command of the game (below), after the hello
//   program -> page   {"pairing": "waiting" | "refused" | "slowed" | "full"}
//                     {"token": TOKEN}      the host allowed the phone; the page keeps it
//                     {"state": {...}}      the whole game the page shows, after every change
//                     {"verdict": "done" | "refused", "command": NAME, ...} a command's
//                                           (remote_protocol.h); "unpaired" | "malformed"
//                     {"beat": true}        after five seconds with nothing else to say
//
// A command's NAME is a phone name of the table of commands (engine/commands.h), and its fields
// are what that row takes: "slot" 0..9 and "steps" 1..4 or -1, or "minutes" 1..180, or "text";
// no other name and no other field is read.

#include <QByteArray>
#include <QString>
#include <optional>

#include "engine/commands.h"

namespace pelunda {

// Larger messages are refused before they are parsed.
inline constexpr qsizetype kRemoteMessageLimit = 2048;
inline constexpr int kPhoneNameLimit = 40;
inline constexpr int kRemoteTextLimit = 200;
inline constexpr int kRemoteMinutesLimit = 180;

struct RemoteMessage {
    enum class Kind { Hello, Pair, Command };
    Kind kind = Kind::Command;
    QString text;                          // the token, the phone's name or the message to the room
    CommandId command = CommandId::Pause;  // a row with a phone name
    int slot = 0;
    int steps = 0;
    int minutes = 0;
};

// Nothing when the bytes are not one of the messages above.
std::optional<RemoteMessage> ParseRemoteMessage(const QByteArray& bytes);

}  // namespace pelunda
