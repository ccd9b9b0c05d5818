/*
 * Registers the economy. `Money::Load` reads `GameSettings`, so that asset must be available by
 * the `EngineLoad` phase.
 */
#include "economy/register.h"

#include "economy/game_settings.h"
#include "economy/money.h"
#include "engine/scene/registry.h"

void RegisterEconomy(Registry& registry) {
    registry.AddTypes<Money>();
    registry.AddAsset<Project::GameSettings>("GameSettings");
    registry.AddStartupHook(StartupPhase::EngineLoad, Money::Load);
    registry.AddStartupHook(StartupPhase::AfterFirstScene, Project::GameSettings::Init);
}
