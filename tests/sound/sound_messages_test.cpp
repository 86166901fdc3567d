// Qt's messages as the sound output gives them: its warnings silence the cues, its notices (the
// FFmpeg backend's greeting at every start among them) do not, and nobody else's are touched.

#include <gtest/gtest.h>

#include "sound/sound_messages.h"

namespace pelunda::testing {
namespace {

TEST(SoundMessages, WarningsFailTheOutputAndNoticesDoNot) {
    struct Case {
        QtMsgType type;
        const char* category;
        const char* message;
        SoundMessage expected;
    };
    const Case cases[] = {
        // Qt 6.8 (Debian 13) at the first use of the sound output, whatever the server.
        {QtInfoMsg, "qt.multimedia.ffmpeg",
         "Using Qt multimedia with FFmpeg version 7.1.5-0+deb13u1 GPL version 2 or later",
         SoundMessage::kNotice},
        {QtDebugMsg, "qt.multimedia.pulseaudio.engine", "Connection established.",
         SoundMessage::kNotice},
        // Without a server, on Qt 6.4 and 6.8.
        {QtWarningMsg, "default", "PulseAudioService: pa_context_connect() failed",
         SoundMessage::kFailure},
        {QtWarningMsg, "qt.multimedia.soundeffect",
         "Failed to update audio output. No audio devices available.", SoundMessage::kFailure},
        {QtWarningMsg, "default", "QSoundEffect(qaudio): Error decoding source",
         SoundMessage::kFailure},
        {QtWarningMsg, "default", "QFont::setPointSize: Point size <= 0 (-1)",
         SoundMessage::kOther},
        {QtInfoMsg, "qt.qpa.wayland", "Wayland does not support QWindow::requestActivate()",
         SoundMessage::kOther},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassifySoundMessage(c.type, c.category, QString::fromUtf8(c.message)),
                  c.expected)
            << c.category << ": " << c.message;
    }
}

}  // namespace
}  // namespace pelunda::testing
