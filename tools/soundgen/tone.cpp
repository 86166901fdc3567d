#include "tools/soundgen/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelunda::soundgen {

namespace {

// The envelope: a raised-cosine rise, then an exponential decay, and a short raised-cosine fade
// at the very end so that every voice returns to silence without a click.
double Envelope(const Tone& tone, double t) {
    if (t < 0 || t >= tone.duration)
        return 0;
    double level = 1;
    if (t < tone.attack)
        level = 0.5 - 0.5 * std::cos(std::numbers::pi * t / tone.attack);
    else if (tone.decay > 0)
        level = std::exp(-tone.decay * (t - tone.attack));
    const double fade = std::min(0.03, tone.duration / 4);
    const double left = tone.duration - t;
    if (left < fade)
        level *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / fade);
    return level;
}

// A fixed pseudo-random sequence in [-1, 1), the same on every machine.
class Noise {
  public:
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

  private:
    uint32_t state_ = 12345u;
};

void AddTone(const Tone& tone, int sampleRate, std::vector<double>& mix) {
    const auto first = static_cast<size_t>(std::llround(tone.start * sampleRate));
    const auto count = static_cast<size_t>(std::llround(tone.duration * sampleRate));
    std::vector<double> phases(tone.partials.size(), 0.0);
    Noise noise;
    double smoothed = 0;
    const double endPitch = tone.endPitch > 0 ? tone.endPitch : tone.pitch;
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // A glide that is exponential in pitch, as the ear hears an even slide.
        const double pitch = tone.pitch * std::pow(endPitch / tone.pitch, t / tone.duration);
        double value = 0;
        for (size_t p = 0; p < tone.partials.size(); ++p) {
            const Partial& partial = tone.partials[p];
            // Higher harmonics die away sooner, which keeps the cue round rather than buzzing.
            const double soften = std::exp(-(partial.ratio - 1) * 2.5 * t);
            value += partial.gain * soften * std::sin(phases[p]);
            phases[p] += 2 * std::numbers::pi * pitch * partial.ratio / sampleRate;
            if (phases[p] > 2 * std::numbers::pi)
                phases[p] -= 2 * std::numbers::pi;
        }
        if (tone.noise > 0) {
            smoothed += 0.08 * (noise.Next() - smoothed);  // a gentle low pass
            value = (1 - tone.noise) * value + tone.noise * 6 * smoothed;
        }
        mix[first + i] += tone.gain * Envelope(tone, t) * value;
    }
}

}  // namespace

std::vector<int16_t> Render(const std::vector<Tone>& tones, double seconds, int sampleRate,
                            double peak) {
    std::vector<double> mix(static_cast<size_t>(std::llround(seconds * sampleRate)), 0.0);
    for (const Tone& tone : tones)
        AddTone(tone, sampleRate, mix);
    double largest = 0;
    for (double value : mix)
        largest = std::max(largest, std::abs(value));
    const double scale = largest > 0 ? peak * 32767.0 / largest : 0;
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        samples[i] = static_cast<int16_t>(std::lround(mix[i] * scale));
    return samples;
}

}  // namespace pelunda::soundgen
