// libFuzzer target: any bytes as a message from the remote's page. The parser never crashes,
// and what it accepts is within the ranges the game's commands are given, and names a row of the
// table of commands that has a phone name.

#include <cstdint>
#include <cstdlib>

#include "engine/game_state.h"
#include "remote/remote_message.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace pelunda;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<RemoteMessage> message = ParseRemoteMessage(bytes);
    if (!message)
        return 0;
    const bool inRange =
        bytes.size() <= kRemoteMessageLimit && message->slot >= 0 && message->slot < kTeamSlots &&
        message->steps >= -1 && message->steps <= 4 && message->minutes >= 0 &&
        message->minutes <= kRemoteMinutesLimit && message->text.size() <= kRemoteTextLimit &&
        (message->kind != RemoteMessage::Kind::Command ||
         (CommandOf(message->command).phoneName != nullptr &&
          (message->command != CommandId::Move || message->steps != 0)));
    if (!inRange)
        std::abort();
    return 0;
}
