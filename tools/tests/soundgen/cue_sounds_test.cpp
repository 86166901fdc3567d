// The cues as the room hears them: never clipped, silent at both ends (no click), each of its
// own length, the alarms longer than the game's small events; and valid WAV bytes.

#include <algorithm>
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>

#include "tools/soundgen/cue_sounds.h"
#include "tools/soundgen/wav_output.h"

namespace pelunda::soundgen {
namespace {

// Samples come straight from the renderer, before any WAV header is added, so the checks on them
// concern the sound alone.
std::vector<int16_t> Samples(const CueSound& cue) {
    return Render(cue.tones, cue.seconds, kSampleRate, kPeak);
}

TEST(CueSoundsTest, EveryCuePeaksAtMinusThreeDecibelsAndStartsAndEndsInSilence) {
    const std::vector<CueSound> cues = CueSounds();
    ASSERT_EQ(cues.size(), 6u);
    for (const CueSound& cue : cues) {
        SCOPED_TRACE(cue.fileName);
        const std::vector<int16_t> samples = Samples(cue);
        // Adding 0.5 before the cast rounds to the nearest whole sample, where the cast alone
        // would cut the fraction off.
        ASSERT_EQ(samples.size(), static_cast<size_t>(cue.seconds * kSampleRate + 0.5));
        int largest = 0;
        // The peak is taken over absolute values, so a cue whose largest swing is negative is
        // measured too.
        for (int16_t sample : samples)
            largest = std::max(largest, std::abs(static_cast<int>(sample)));
        EXPECT_EQ(largest, static_cast<int>(kPeak * 32767 + 0.5));
        // The first and the last 2 ms stay quiet: a soft rise and a fade, no click.
        const size_t edge = kSampleRate / 500;
        // One index walks inwards from both ends. The start is held to a quarter of the cue's own
        // peak, the end to a fixed 200 of 32767, about 0.6% of full scale.
        for (size_t i = 0; i < edge; ++i) {
            EXPECT_LT(std::abs(samples[i]), largest / 4) << "sample " << i;
            EXPECT_LT(std::abs(samples[samples.size() - 1 - i]), 200) << "from the end " << i;
        }
    }
}

TEST(CueSoundsTest, TheAlarmsLastLongerThanTheGamesSmallEvents) {
    std::map<std::string, double> seconds;
    for (const CueSound& cue : CueSounds())
        seconds[cue.fileName] = cue.seconds;
    // Lookups use at(), which throws for an unknown name, so a renamed cue fails the test instead
    // of comparing as zero seconds.
    for (const char* small : {"shortcut.wav", "bomb.wav", "start.wav", "finish.wav"}) {
        EXPECT_GT(seconds.at("one_minute.wav"), seconds.at(small)) << small;
        EXPECT_GT(seconds.at("end.wav"), seconds.at(small)) << small;
    }
    EXPECT_GT(seconds.at("end.wav"), seconds.at("one_minute.wav"));
}

TEST(WavOutputTest, HeaderDescribesSixteenBitMonoPcm) {
    const std::vector<uint8_t> bytes = WavBytes({0, 1, -1, 32767, -32768}, 22050);
    // This must hold before the reads below, which index the bytes unchecked up to the last
    // sample.
    ASSERT_EQ(bytes.size(), 44u + 10u);
    auto text = [&](size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };
    // Both readers take the lowest byte first. Widening to uint32_t before the shift keeps a high
    // top byte out of int's sign bit.
    auto u32 = [&](size_t at) {
        return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
               uint32_t{bytes[at + 3]} << 24;
    };
    auto u16 = [&](size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); };
    EXPECT_EQ(text(0), "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 54 - 8 = 46.
    EXPECT_EQ(u32(4), 36u + 10u);
    EXPECT_EQ(text(8), "WAVE");
    EXPECT_EQ(text(12), "fmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 22050u);
    // Bytes per second: 22050 samples of 2 bytes each.
    EXPECT_EQ(u32(28), 44100u);
    EXPECT_EQ(u16(32), 2);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(text(36), "data");
    EXPECT_EQ(u32(40), 10u);
    // Sample i starts at byte 44 + 2 * i, so sample 3 is at byte 50. The cast restores the sign:
    // 0xFFFF reads as 65535 and becomes -1.
    EXPECT_EQ(static_cast<int16_t>(u16(44 + 2 * 3)), 32767);
    EXPECT_EQ(static_cast<int16_t>(u16(44 + 2 * 4)), -32768);
    EXPECT_EQ(static_cast<int16_t>(u16(44 + 2 * 2)), -1);
}

}  // namespace
}  // namespace pelunda::soundgen
