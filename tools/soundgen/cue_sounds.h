#pragma once
// The six cues of a game as tones: what each one sounds like is decided here.

#include <string>
#include <vector>

#include "tools/soundgen/tone.h"

namespace pelunda::soundgen {

inline constexpr int kSampleRate = 22050;
// Every cue peaks at -3 dB full scale: loud enough through classroom speakers, never clipped.
inline constexpr double kPeak = 0.708;

struct CueSound {
    std::string fileName;  // as the resources hold it
    double seconds;
    std::vector<Tone> tones;
};

std::vector<CueSound> CueSounds();

}  // namespace pelunda::soundgen
