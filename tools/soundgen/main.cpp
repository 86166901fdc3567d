// pelunda_soundgen: synthesises the game's sound cues as WAV files.
//
//   pelunda_soundgen OUTPUT
//
// Writes start.wav, shortcut.wav, bomb.wav, finish.wav, one_minute.wav and end.wav (16-bit PCM,
// mono, 22050 Hz) into the folder OUTPUT. The same program always writes the same bytes.

#include <cstdio>
#include <string>

#include "tools/soundgen/cue_sounds.h"
#include "tools/soundgen/wav_output.h"

int main(int argc, char* argv[]) {
    using namespace pelunda::soundgen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: pelunda_soundgen OUTPUT-FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const CueSound& cue : CueSounds()) {
        const std::string path = folder + "/" + cue.fileName;
        if (!WriteWav(path, Render(cue.tones, cue.seconds, kSampleRate, kPeak), kSampleRate)) {
            std::fprintf(stderr, "pelunda_soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
