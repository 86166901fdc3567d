/*
 * Turns a cue into its short name, and that name into its sound's resource URL.
 */
#include "sound/sound_cues.h"

namespace pelunda {

QString CueName(Cue cue) {
    switch (cue) {
        case Cue::Start:
            return QStringLiteral("start");
        case Cue::Shortcut:
            return QStringLiteral("shortcut");
        case Cue::Bomb:
            return QStringLiteral("bomb");
        case Cue::Finish:
            return QStringLiteral("finish");
        case Cue::OneMinuteLeft:
            return QStringLiteral("one_minute");
        case Cue::End:
            return QStringLiteral("end");
    }
    // Reached only by a value outside the enumerators.
    return QString();
}

// OneMinuteLeft gives "qrc:/Pelunda.Sounds/one_minute.wav", so a changed name needs its resource
// renamed too.
QString CueResourceUrl(Cue cue) {
    return QStringLiteral("qrc:/Pelunda.Sounds/") + CueName(cue) + QStringLiteral(".wav");
}

}  // namespace pelunda
