/*
 * Requests 60 frames a second and describes the settings by name. Those names are separate
 * strings, so renaming a member does not rename its field.
 */
#include "economy/game_settings.h"

#include "engine/scene/application.h"

namespace Project {

void GameSettings::Init() { Application::SetTargetFrameRate(60); }

void GameSettings::Describe(TypeBuilder<GameSettings>& type) {
    type.Field("interstitialAdInterval", &GameSettings::interstitialAdInterval)
        .Field("interstitialAdSkipLimit", &GameSettings::interstitialAdSkipLimit)
        .Field("InitialMoney", &GameSettings::initialMoney_)
        .Field("BazaarCarLimit", &GameSettings::bazaarCarLimit_);
}

}  // namespace Project
