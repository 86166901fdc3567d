#include "sound/effect_sound_cues.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <cstdio>

namespace pelunda {

namespace {
void Silent(QtMsgType, const QMessageLogContext&, const QString&) {}
}  // namespace

EffectSoundCues::EffectSoundCues(QObject* parent) : QObject(parent) {
    // Looking for the device connects to the sound server; Qt's own complaints about a missing
    // one are replaced by the single line below.
    const QtMessageHandler previous = qInstallMessageHandler(Silent);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(previous);
    if (device.isNull()) {
        GiveUp(QStringLiteral("no audio output found"));
        return;
    }
    for (size_t i = 0; i < kAllCues.size(); ++i) {
        auto* effect = new QSoundEffect(device, this);
        effect->setVolume(0.8f);
        connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
            if (effect->status() == QSoundEffect::Error)
                GiveUp(QStringLiteral("the audio output failed"));
        });
        effect->setSource(QUrl(CueResourceUrl(kAllCues[i])));
        effects_[i] = effect;
    }
}

EffectSoundCues::~EffectSoundCues() = default;

void EffectSoundCues::GiveUp(const QString& why) {
    if (!working_)
        return;
    working_ = false;
    std::fprintf(stderr, "Pelunda: %s; the game goes on without sound.\n", qPrintable(why));
    for (QSoundEffect* effect : effects_) {
        if (effect != nullptr)
            effect->stop();
    }
}

void EffectSoundCues::Play(Cue cue) {
    if (!working_)
        return;
    QSoundEffect* effect = effects_[static_cast<size_t>(cue)];
    // A cue still loading is skipped rather than waited for: the game never waits on sound.
    if (effect != nullptr && effect->status() == QSoundEffect::Ready)
        effect->play();
}

bool EffectSoundCues::Ready() const {
    for (const QSoundEffect* effect : effects_) {
        if (effect == nullptr || effect->status() != QSoundEffect::Ready)
            return false;
    }
    return working_;
}

bool EffectSoundCues::Playing() const {
    for (const QSoundEffect* effect : effects_) {
        if (effect != nullptr && effect->isPlaying())
            return true;
    }
    return false;
}

}  // namespace pelunda
