#pragma once

#include <cstdint>
#include <span>
#include <string>

// The WAV files that the sound compiler writes and the game plays, and that the driver records what it hears into.
namespace redoubt::synth {

constexpr int kSampleRate = 44100;
/// What comes before the samples in the files that `EncodeWav` writes.
constexpr size_t kWavHeaderSize = 44;

/// Uncompressed 16-bit stereo: left and right samples in turn.
inline std::string EncodeWav(std::span<const int16_t> samples) {
    constexpr int kChannels = 2;
    constexpr int kBytesPerFrame = kChannels * sizeof(int16_t);
    const auto append = [](std::string& bytes, size_t number, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
    };
    const size_t dataSize = samples.size() * sizeof(int16_t);
    std::string bytes = "RIFF";
    append(bytes, kWavHeaderSize - 8 + dataSize, 4);  // What follows this count.
    bytes += "WAVEfmt ";
    append(bytes, 16, 4);  // The size of this chunk.
    append(bytes, 1, 2);   // Uncompressed.
    append(bytes, kChannels, 2);
    append(bytes, kSampleRate, 4);
    append(bytes, kSampleRate * kBytesPerFrame, 4);
    append(bytes, kBytesPerFrame, 2);
    append(bytes, 16, 2);  // Bits in a sample.
    bytes += "data";
    append(bytes, dataSize, 4);
    for (const int16_t sample : samples) append(bytes, static_cast<uint16_t>(sample), 2);
    return bytes;
}

}  // namespace redoubt::synth
