#pragma once
// The cues played through Qt Multimedia: one preloaded QSoundEffect per cue, so a cue starts
// with the latency of the audio device alone and never waits on a file. Without an audio
// output, or when the device fails, it goes silent and says so in one line on stderr.

#include <QObject>
#include <array>

#include "sound/sound_cues.h"

class QSoundEffect;

namespace pelunda {

class EffectSoundCues : public QObject, public SoundCues {
    Q_OBJECT

  public:
    explicit EffectSoundCues(QObject* parent = nullptr);
    ~EffectSoundCues() override;

    void Play(Cue cue) override;

    // False once the program has given up on sound (no device, or a device that failed).
    bool Working() const { return working_; }
    // True when every cue is loaded and ready to start at once.
    bool Ready() const;
    // Whether one of the cues is playing now.
    bool Playing() const;

  private:
    void GiveUp(const QString& why);

    std::array<QSoundEffect*, kAllCues.size()> effects_{};
    bool working_ = true;
};

}  // namespace pelunda
