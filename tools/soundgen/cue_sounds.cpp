#include "tools/soundgen/cue_sounds.h"

namespace pelunda::soundgen {

namespace {

// Pitches of the equal-tempered scale, in Hz.
constexpr double kC4 = 261.63, kG4 = 392.00, kC5 = 523.25, kE5 = 659.26, kF5 = 698.46, kG5 = 783.99,
                 kA5 = 880.00, kC6 = 1046.50, kD6 = 1174.66, kE6 = 1318.51;

// A soft bell: mostly the fundamental, a little of the octave and the twelfth.
const std::vector<Partial> kBell = {{1, 1}, {2, 0.35}, {3, 0.12}, {4.2, 0.05}};
// A rounder voice for chords.
const std::vector<Partial> kWarm = {{1, 1}, {2, 0.25}, {3, 0.08}};

Tone Bell(double start, double duration, double pitch, double gain = 1, double decay = 5) {
    Tone tone;
    tone.start = start;
    tone.duration = duration;
    tone.pitch = pitch;
    tone.gain = gain;
    tone.attack = 0.008;
    tone.decay = decay;
    tone.partials = kBell;
    return tone;
}

Tone Warm(double start, double duration, double pitch, double gain, double decay) {
    Tone tone = Bell(start, duration, pitch, gain, decay);
    tone.attack = 0.02;
    tone.partials = kWarm;
    return tone;
}

// The start: a rising arpeggio, C major, ending on the high C.
CueSound Start() {
    return {"start.wav",
            1.1,
            {Bell(0.00, 0.45, kC5, 0.8), Bell(0.12, 0.45, kE5, 0.8), Bell(0.24, 0.45, kG5, 0.8),
             Bell(0.36, 0.74, kC6, 1.0, 4)}};
}

// A shortcut: a quick upward slide and a light ping where it lands.
CueSound Shortcut() {
    Tone slide = Warm(0.0, 0.26, kG5, 0.7, 2);
    slide.endPitch = kD6;
    slide.attack = 0.03;
    return {"shortcut.wav", 0.5, {slide, Bell(0.22, 0.28, kD6, 0.8, 7)}};
}

// The bomb: a falling low boom with a breath of noise, soft at the front so it does not bark.
CueSound Bomb() {
    Tone boom;
    boom.duration = 0.85;
    boom.pitch = 170;
    boom.endPitch = 48;
    boom.attack = 0.012;
    boom.decay = 4;
    boom.noise = 0.45;
    boom.partials = {{1, 1}, {2, 0.5}, {3, 0.25}};
    Tone thump = Warm(0.0, 0.4, 90, 0.6, 9);
    return {"bomb.wav", 0.9, {boom, thump}};
}

// A team's finish: a short fanfare up to a held major chord.
CueSound Finish() {
    return {"finish.wav",
            1.45,
            {Bell(0.00, 0.2, kG4, 0.7, 6), Bell(0.13, 0.2, kC5, 0.7, 6),
             Bell(0.26, 0.2, kE5, 0.7, 6), Warm(0.40, 1.05, kC6, 0.8, 2.5),
             Warm(0.40, 1.05, kE6, 0.5, 2.5), Warm(0.40, 1.05, kG5, 0.5, 2.5)}};
}

// One minute left: the school chime, "ding-dong, ding-dong", twice the same call so it cannot be
// mistaken for a move.
CueSound OneMinuteLeft() {
    return {"one_minute.wav",
            2.1,
            {Bell(0.0, 0.9, kA5, 1, 3), Bell(0.42, 0.9, kF5, 1, 3), Bell(0.84, 0.9, kA5, 1, 3),
             Bell(1.26, 0.84, kF5, 1, 3)}};
}

// The end of the game: three strikes of the high bell, then a long low chord that rings out.
CueSound End() {
    return {"end.wav",
            3.2,
            {Bell(0.0, 0.7, kC6, 1, 4), Bell(0.45, 0.7, kC6, 1, 4), Bell(0.9, 0.7, kC6, 1, 4),
             Warm(1.4, 1.8, kC4, 0.9, 1.4), Warm(1.4, 1.8, kG4, 0.7, 1.4),
             Warm(1.4, 1.8, kC5, 0.6, 1.4), Warm(1.4, 1.8, kE5, 0.4, 1.4)}};
}

}  // namespace

std::vector<CueSound> CueSounds() {
    return {Start(), Shortcut(), Bomb(), Finish(), OneMinuteLeft(), End()};
}

}  // namespace pelunda::soundgen
