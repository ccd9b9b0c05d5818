#pragma once

#include <filesystem>
#include <span>

#include "engine/core/event.h"

struct StereoSample {
    float left = 0;
    float right = 0;
};

/// Where the mix goes. The host opens at most one device, after constructing the `GameRun`, and it closes with the run.
/// With none open the game is silent and otherwise the same.
namespace AudioDevice {

/// How many sounds are heard at once. Beyond that the quietest yield, and come back where they would have been.
inline constexpr int kVoiceCount = 48;
inline constexpr int kLoopbackSampleRate = 44'100;

/// Opens the system's sound output. If there is none, logs one warning and returns false.
bool Open();

/// Needs no sound card: every frame mixes exactly its own length of sound, and raises the event returned with it.
/// A second call returns the same event.
Event<std::span<const StereoSample>>& OpenLoopback();

/// Opens the loopback device and writes its mix to a 16-bit stereo WAV file, which is complete when the run ends.
/// Throws if the file cannot be created.
void RecordTo(const std::filesystem::path& file);

}  // namespace AudioDevice
