#pragma once
// Writes 16-bit PCM mono samples as a canonical 44-byte-header WAV file.

#include <cstdint>
#include <string>
#include <vector>

namespace pelunda::soundgen {

// The whole file's bytes, little-endian on every machine.
std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int sampleRate);

// Writes the file; false (and nothing half-written is left to trust) when it cannot be written.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);

}  // namespace pelunda::soundgen
