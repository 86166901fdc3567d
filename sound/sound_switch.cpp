/*
 * Keeps the mute state in memory, read once at construction, so Play never opens the settings.
 */
#include "sound/sound_switch.h"

#include "settings/settings.h"

namespace pelunda {

SoundSwitch::SoundSwitch() : muted_(Settings().Muted()) {}

void SoundSwitch::SetMuted(bool muted) {
    muted_ = muted;
    Settings().SetMuted(muted);
}

void SoundSwitch::Play(Cue cue) {
    if (!muted_ && player_)
        player_->Play(cue);
}

}  // namespace pelunda
