#pragma once
// Which of Qt's log messages come from the sound output, and which of those say that it fails.
// Qt Multimedia tells of a missing or failing sound server in warnings (some from its own
// threads, some in the default category: "PulseAudioService: pa_context_connect() failed"),
// and of its ordinary work in debug and info messages (its FFmpeg backend, Qt 6.5 and later,
// announces itself in one at every start).

#include <QString>
#include <QtGlobal>
#include <string_view>

namespace pelunda {

enum class SoundMessage {
    kOther,    // not the sound output's: passed on
    kNotice,   // the sound output at work: held back
    kFailure,  // the sound output fails: the game goes on without sound
};

SoundMessage ClassifySoundMessage(QtMsgType type, std::string_view category,
                                  const QString& message);

}  // namespace pelunda
