/*
 * Sorts a Qt log message by origin, then by severity. Either the category or a telling piece of
 * the text is enough to mark it as sound.
 */
#include "sound/sound_messages.h"

namespace pelunda {

SoundMessage ClassifySoundMessage(QtMsgType type, std::string_view category,
                                  const QString& message) {
    const bool fromSound = category.starts_with("qt.multimedia") ||
                           message.contains(QLatin1StringView("PulseAudio")) ||
                           message.contains(QLatin1StringView("Stream error")) ||
                           message.startsWith(QLatin1StringView("QAudio")) ||
                           message.startsWith(QLatin1StringView("QSoundEffect"));
    if (!fromSound)
        return SoundMessage::kOther;
    // Warning, critical and fatal messages all count as failure.
    return type == QtDebugMsg || type == QtInfoMsg ? SoundMessage::kNotice : SoundMessage::kFailure;
}

}  // namespace pelunda
