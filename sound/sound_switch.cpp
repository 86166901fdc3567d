/*
 * Gates cues by a mute flag loaded once and saved on each change.
 */
#include "sound/sound_switch.h"

#include "sound/settings.h"

namespace pelunda {

namespace {
const QString kMutedKey = QStringLiteral("sound/muted");
}

// Sound is on until a choice has been saved.
SoundSwitch::SoundSwitch() : muted_(UserSettings().value(kMutedKey, false).toBool()) {}

void SoundSwitch::SetMuted(bool muted) {
    // Affects later cues only; one already playing is not stopped.
    muted_ = muted;
    UserSettings().setValue(kMutedKey, muted);
}

void SoundSwitch::Play(Cue cue) {
    if (!muted_ && player_)
        player_->Play(cue);
}

}  // namespace pelunda
