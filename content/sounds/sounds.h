#pragma once

#include "content/sounds/engine_voice.h"
#include "engine/audio/audio_clip.h"

/// The game's clips. Each is synthesised on first use, once a run.
namespace Sounds {

/// The engine speeds at which the clips of a car's four engine layers are made.
inline constexpr float kIdleRpm = 900;
inline constexpr float kLowRpm = 2400;
inline constexpr float kMediumRpm = 4400;
inline constexpr float kHighRpm = 6600;

/// By the name that asset files use too, such as "DoorOpen": sounds.cpp lists them. Throws if there is no such clip.
std::shared_ptr<AudioClip> Clip(std::string_view name);
std::vector<std::string> Names();

/// A loop of that engine at that speed.
std::shared_ptr<AudioClip> EngineLoop(const EngineVoice& voice, float rpm, EngineLoad load);

}  // namespace Sounds
