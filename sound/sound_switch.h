#pragma once
// The host's mute switch in front of the cues: remembered between runs in the settings.

#include <memory>

#include "sound/sound_cues.h"

namespace pelunda {

class SoundSwitch {
  public:
    // Reads the remembered state. Without a player every cue is silent.
    SoundSwitch();

    void UsePlayer(std::unique_ptr<SoundCues> player) { player_ = std::move(player); }
    bool Muted() const { return muted_; }
    // Switches and remembers the choice for the next run.
    void SetMuted(bool muted);
    // Plays the cue unless muted.
    void Play(Cue cue);
    // False when the player has given up on sound (no device); true without a player.
    bool PlayerWorking() const { return player_ == nullptr || player_->Working(); }

  private:
    std::unique_ptr<SoundCues> player_;
    bool muted_ = false;
};

}  // namespace pelunda
