#pragma once
// One voice of a cue: a pitch (optionally gliding) with a few harmonics under a soft envelope,
// or a burst of noise, placed at a moment of the cue.

#include <cstdint>
#include <vector>

namespace pelunda::soundgen {

struct Partial {
    double ratio;  // frequency as a multiple of the voice's pitch
    double gain;
};

struct Tone {
    double start = 0;      // seconds from the beginning of the cue
    double duration = 0;   // seconds until the voice is silent
    double pitch = 440;    // Hz at the start
    double endPitch = 0;   // Hz at the end of a glide; 0 keeps the pitch
    double gain = 1;       // peak of the envelope before the cue is normalised
    double attack = 0.01;  // seconds of the rise from silence
    double decay = 4;      // exponential decay rate per second after the attack (0: none)
    double noise = 0;      // share of low-passed noise mixed into the voice (0..1)
    std::vector<Partial> partials = {{1, 1}};
};

// Renders the tones into a buffer of `seconds` at `sampleRate`, adds them up, and scales the sum
// so that its largest magnitude is `peak` (below 1: no clipping). Deterministic: the noise comes
// from a fixed linear congruential sequence.
std::vector<int16_t> Render(const std::vector<Tone>& tones, double seconds, int sampleRate,
                            double peak);

}  // namespace pelunda::soundgen
