// sound_probe: plays every cue through the real sound output, one after the other, and reports
// on stdout what happened, for the real-sound tests (which run it with an audio server of their
// own, or with none): a line "playing <cue>" as each cue is asked for, "heard <cue>" once it
// plays, then
//   working <0|1> ready <0|1> played <cues heard starting> longest_play_call_us <n>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "sound/effect_sound_cues.h"

namespace {

// Runs the event loop until `condition` holds or `milliseconds` have passed.
template <class Condition>
bool WaitFor(Condition condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    pelunda::EffectSoundCues cues;
    // Loading takes well under a second; the long limit is for a machine under heavy load, where
    // the six cues were once seen still loading after ten seconds.
    const bool ready = WaitFor([&] { return cues.Ready() || !cues.Working(); }, 30000);
    int played = 0;
    qint64 longestCall = 0;
    for (pelunda::Cue cue : pelunda::kAllCues) {
        std::printf("playing %s\n", qPrintable(pelunda::CueName(cue)));
        std::fflush(stdout);
        QElapsedTimer call;
        call.start();
        cues.Play(cue);
        longestCall = std::max(longestCall, call.nsecsElapsed() / 1000);
        if (cues.Working() && WaitFor([&] { return cues.Playing(); }, 3000)) {
            played += 1;
            std::printf("heard %s\n", qPrintable(pelunda::CueName(cue)));
            std::fflush(stdout);
            WaitFor([&] { return !cues.Playing(); }, 6000);
        }
    }
    std::printf("working %d ready %d played %d longest_play_call_us %lld\n", cues.Working() ? 1 : 0,
                ready && cues.Ready() ? 1 : 0, played, static_cast<long long>(longestCall));
    std::fflush(stdout);
    std::fflush(stderr);
    // As the program does: no teardown of the sound server's connection at exit.
    std::_Exit(0);
}
