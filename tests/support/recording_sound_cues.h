#pragma once
// A stand-in for the sound output: it records every cue asked for and the game's remaining
// seconds at that moment, and plays nothing.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/game_state.h"
#include "sound/sound_cues.h"

namespace pelunda::testing {

struct PlayedCue {
    Cue cue;
    int64_t timeLeft;  // GameState::Time when it was asked for
};

class RecordingSoundCues : public SoundCues {
  public:
    // The log outlives the stand-in, which the game owns.
    RecordingSoundCues(std::shared_ptr<std::vector<PlayedCue>> log, const GameState& state)
        : log_(std::move(log)), state_(state) {}
    void Play(Cue cue) override { log_->push_back({cue, state_.Time}); }

  private:
    std::shared_ptr<std::vector<PlayedCue>> log_;
    const GameState& state_;
};

// The cues' names in order, "start shortcut bomb", for readable comparisons.
inline QString CueNames(const std::vector<PlayedCue>& played) {
    QStringList names;
    for (const PlayedCue& entry : played)
        names.push_back(CueName(entry.cue));
    return names.join(u' ');
}

}  // namespace pelunda::testing
