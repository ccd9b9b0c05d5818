/*
 * Registers the engine voices as an asset, and for each sound name a loader that asks for its
 * clip.
 */
#include "content/sounds/register.h"

#include "content/sounds/sounds.h"
#include "engine/scene/registry.h"

void RegisterSounds(Registry& registry) {
    registry.AddAsset<EngineVoices>(EngineVoices::kAssetName);
    // The loader copies the name, as the list dies with the loop.
    for (const std::string& name : Sounds::Names()) registry.AddResource(name, [name] { return Sounds::Clip(name); });
}
