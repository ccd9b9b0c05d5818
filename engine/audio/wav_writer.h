#pragma once

#include <filesystem>
#include <fstream>
#include <span>

#include "engine/audio/audio_device.h"

/// Writes a 16-bit stereo WAV file, which is complete once the writer is destroyed.
class WavWriter {
public:
    /// Throws a `FatalError` if the file cannot be created.
    WavWriter(const std::filesystem::path& path, int sampleRate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    void Append(std::span<const StereoSample> samples);

private:
    void WriteHeader();

    std::filesystem::path path_;
    std::ofstream file_;
    uint32_t sampleRate_;
    uint32_t dataBytes_ = 0;
};
