#include "sound/effect_sound_cues.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <cstdio>

#include "sound/sound_messages.h"

namespace pelunda {

namespace {

// While a player exists, Qt Multimedia's warnings about the sound output become one line of
// ours, once for the run, and its notices are held back: the process has one message handler,
// so this is the one place that state can live.
std::atomic<bool> soundFailed{false};
std::atomic<QtMessageHandler> forwardTo{nullptr};

void ReportSoundFailureOnce() {
    if (!soundFailed.exchange(true)) {
        std::fprintf(stderr, "Pelunda: no working audio output; the game goes on without sound.\n");
        std::fflush(stderr);
    }
}

void FilterSoundMessages(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    switch (
        ClassifySoundMessage(type, context.category != nullptr ? context.category : "", message)) {
        case SoundMessage::kFailure:
            ReportSoundFailureOnce();
            return;
        case SoundMessage::kNotice:
            return;
        case SoundMessage::kOther:
            break;
    }
    if (const QtMessageHandler next = forwardTo.load())
        next(type, context, message);
}

}  // namespace

// The sound effects and everything that talks to the sound server, on the sound thread.
class EffectSoundCues::Player : public QObject {
  public:
    explicit Player(std::shared_ptr<Status> status) : status_(std::move(status)) {}

    void Start() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || soundFailed) {
            GiveUp();
            return;
        }
        for (size_t i = 0; i < kAllCues.size(); ++i) {
            auto* effect = new QSoundEffect(device, this);
            effect->setVolume(0.8f);
            connect(effect, &QSoundEffect::statusChanged, this, [this, i] { StatusChanged(i); });
            connect(effect, &QSoundEffect::playingChanged, this,
                    [this, effect] { status_->playing += effect->isPlaying() ? 1 : -1; });
            effects_[i] = effect;  // the status may change within setSource
            effect->setSource(QUrl(CueResourceUrl(kAllCues[i])));
        }
    }

    void Play(Cue cue) {
        if (soundFailed || !status_->working) {
            GiveUp();
            return;
        }
        QSoundEffect* effect = effects_[static_cast<size_t>(cue)];
        // A cue still loading is skipped rather than waited for.
        if (effect != nullptr && effect->status() == QSoundEffect::Ready)
            effect->play();
    }

  private:
    void StatusChanged(size_t i) {
        const QSoundEffect::Status now = effects_[i]->status();
        if (now == QSoundEffect::Error) {
            GiveUp();
        } else if (now == QSoundEffect::Ready && !ready_[i]) {
            ready_[i] = true;
            status_->ready += 1;
        }
    }

    // The effects are left alone from here on: after the server has gone, Qt's PulseAudio
    // output asserts on its dead connection when a stream is touched again, stopped included.
    void GiveUp() {
        ReportSoundFailureOnce();
        status_->working = false;
    }

    std::shared_ptr<Status> status_;
    std::array<QSoundEffect*, kAllCues.size()> effects_{};
    std::array<bool, kAllCues.size()> ready_{};
};

EffectSoundCues::EffectSoundCues() : thread_(std::make_unique<QThread>()) {
    forwardTo = qInstallMessageHandler(FilterSoundMessages);
    thread_->setObjectName(QStringLiteral("Pelunda sound"));
    player_ = new Player(status_);
    player_->moveToThread(thread_.get());
    QObject::connect(thread_.get(), &QThread::finished, player_, &QObject::deleteLater);
    thread_->start();
    Player* player = player_;
    QMetaObject::invokeMethod(
        player, [player] { player->Start(); }, Qt::QueuedConnection);
}

EffectSoundCues::~EffectSoundCues() {
    thread_->quit();
    if (!thread_->wait(2000)) {
        // Stuck inside the sound server's library: it cannot be stopped, so it is left to the
        // end of the process rather than destroyed while it runs.
        static_cast<void>(thread_.release());
        return;
    }
    qInstallMessageHandler(forwardTo.load());
}

void EffectSoundCues::Play(Cue cue) {
    if (!Working())
        return;
    Player* player = player_;
    QMetaObject::invokeMethod(
        player, [player, cue] { player->Play(cue); }, Qt::QueuedConnection);
}

bool EffectSoundCues::Working() const {
    return status_->working && !soundFailed;
}

bool EffectSoundCues::Ready() const {
    return Working() && status_->ready == static_cast<int>(kAllCues.size());
}

bool EffectSoundCues::Playing() const {
    return status_->playing > 0;
}

}  // namespace pelunda
