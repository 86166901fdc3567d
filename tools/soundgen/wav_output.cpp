/*
 * Builds a mono 16-bit WAV file in memory, then writes it to disk in one call. The helpers append
 * to one byte vector, so the order of their calls is the layout of the file.
 */
#include "tools/soundgen/wav_output.h"

#include <cstdio>

namespace pelunda::soundgen {

namespace {
// The lowest byte goes first: 22050, which is 0x5622, becomes 22 56 00 00.
void Put32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<uint8_t>(value >> shift));
}
void Put16(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}
void PutTag(std::vector<uint8_t>& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<uint8_t>(tag[i]));
}
}  // namespace

std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int sampleRate) {
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataSize);
    PutTag(bytes, "RIFF");
    // Counts the bytes after this field: 100 samples take 200 bytes, so it holds 236.
    Put32(bytes, 36 + dataSize);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);  // size of the format chunk
    Put16(bytes, 1);   // PCM
    Put16(bytes, 1);   // mono
    Put32(bytes, static_cast<uint32_t>(sampleRate));
    Put32(bytes, static_cast<uint32_t>(sampleRate) * 2);  // bytes per second
    Put16(bytes, 2);                                      // bytes per frame
    Put16(bytes, 16);                                     // bits per sample
    PutTag(bytes, "data");
    Put32(bytes, dataSize);
    for (int16_t sample : samples)
        Put16(bytes, static_cast<uint16_t>(sample));
    return bytes;
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
    const std::vector<uint8_t> bytes = WavBytes(samples, sampleRate);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose stands first so that the file is closed even after a short write. It also flushes the
    // buffer, so a full disk may show only here.
    return std::fclose(file) == 0 && written;
}

}  // namespace pelunda::soundgen
