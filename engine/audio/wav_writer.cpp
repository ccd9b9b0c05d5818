/*
 * Streams samples to disk as they arrive and keeps count of their bytes. The header needs that
 * count, so it is written twice: first with a size of zero to take up its place, and again over
 * itself on destruction.
 */
#include "engine/audio/wav_writer.h"

#include "engine/core/log.h"

namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr uint16_t kChannels = 2;
constexpr uint16_t kBitsPerValue = 16;
constexpr uint16_t kBytesPerSample = kChannels * kBitsPerValue / 8;
constexpr uint32_t kFormatChunkBytes = 16;
// The "WAVE" tag takes 4 bytes, the format chunk 8 + 16 and the data chunk's heading 8.
constexpr uint32_t kHeaderBytesAfterSize = 36;

template <std::integral... Numbers>
void WriteLittleEndian(std::ostream& out, Numbers... numbers) {
    const auto write = [&](auto number) {
        // Shifting puts the lowest byte first whatever the machine's own order. The argument's
        // type sets how many bytes are written.
        for (size_t byte = 0; byte < sizeof(number); ++byte) out.put(static_cast<char>(number >> (8 * byte)));
    };
    (write(numbers), ...);
}

// Full scale is 32767 either way, so -1 becomes -32767, and 0.5 rounds to 16384.
int16_t ToPcm(float value) { return static_cast<int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * INT16_MAX)); }

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& path, int sampleRate)
    : path_(path), file_(path, std::ios::binary), sampleRate_(sampleRate) {
    if (!file_) throw FatalError(fmt::format("{}: cannot be created", path.string()));
    WriteHeader();
}

WavWriter::~WavWriter() {
    file_.seekp(0);
    WriteHeader();
    if (!file_.flush()) Log::Error("{}: could not be written", path_.string());
}

void WavWriter::Append(std::span<const StereoSample> samples) {
    for (const StereoSample& sample : samples) WriteLittleEndian(file_, ToPcm(sample.left), ToPcm(sample.right));
    dataBytes_ += static_cast<uint32_t>(samples.size()) * kBytesPerSample;
}

void WavWriter::WriteHeader() {
    file_ << "RIFF";
    WriteLittleEndian(file_, kHeaderBytesAfterSize + dataBytes_);
    file_ << "WAVEfmt ";
    // The types must match the format's field widths: the sample rate and byte rate take 4 bytes
    // each, the rest after the chunk size 2.
    WriteLittleEndian(file_, kFormatChunkBytes, kPcmFormat, kChannels, sampleRate_, sampleRate_ * kBytesPerSample,
                      kBytesPerSample, kBitsPerValue);
    file_ << "data";
    WriteLittleEndian(file_, dataBytes_);
}
