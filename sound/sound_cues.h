#pragma once
// The game's sound cues and the interface that plays them. The game asks for a cue and never
// waits for it; an implementation that cannot play simply stays silent.

#include <QString>
#include <array>

namespace pelunda {

enum class Cue { Start, Shortcut, Bomb, Finish, OneMinuteLeft, End };

inline constexpr std::array<Cue, 6> kAllCues = {Cue::Start,  Cue::Shortcut,      Cue::Bomb,
                                                Cue::Finish, Cue::OneMinuteLeft, Cue::End};

// The cue's file in the packaged resources, "qrc:/Pelunda.Sounds/start.wav" and so on.
QString CueResourceUrl(Cue cue);
// A short name for messages and test output: "start", "one_minute", ...
QString CueName(Cue cue);

class SoundCues {
  public:
    virtual ~SoundCues() = default;
    // Starts the cue and returns at once.
    virtual void Play(Cue cue) = 0;
    // False once the cues have gone silent for want of a working sound output.
    virtual bool Working() const { return true; }
};

}  // namespace pelunda
