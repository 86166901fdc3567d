#pragma once
// The cues played through Qt Multimedia, on a thread of their own: one preloaded QSoundEffect
// per cue, so a cue starts with the latency of the audio device alone, and a call to play
// never waits on the sound server (Qt's PulseAudio output can wait for ever on a server that
// has gone away). Without an audio output, or when it fails, the cues go silent with one line
// on stderr; Qt's own warnings about the sound output are held back while this exists. One per
// process.

#include <QThread>
#include <atomic>
#include <memory>

#include "sound/sound_cues.h"

namespace pelunda {

class EffectSoundCues : public SoundCues {
  public:
    EffectSoundCues();
    ~EffectSoundCues() override;

    // Hands the cue to the sound thread and returns at once.
    void Play(Cue cue) override;

    // False once the program has given up on sound (no device, or a device that failed).
    bool Working() const override;
    // True when every cue is loaded and ready to start at once.
    bool Ready() const;
    // Whether one of the cues is playing now.
    bool Playing() const;

    // What the sound thread reports; shared with it.
    struct Status {
        std::atomic<bool> working{true};
        std::atomic<int> ready{0};
        std::atomic<int> playing{0};
    };

  private:
    class Player;

    std::shared_ptr<Status> status_ = std::make_shared<Status>();
    std::unique_ptr<QThread> thread_;
    Player* player_ = nullptr;  // lives on thread_, deleted there when it finishes
};

}  // namespace pelunda
