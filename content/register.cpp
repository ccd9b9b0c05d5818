#include "content/register.h"

#include "content/cars/player_cars.h"
#include "content/city/city_scene.h"
#include "content/effects/effect_templates.h"
#include "content/highway/highway_scene.h"
#include "content/proving_ground/paddock.h"
#include "content/proving_ground/proving_ground.h"
#include "engine/scene/registry.h"
#include "game/flow/bootloader.h"

namespace {

void BuildBootScene(SceneObject& root) {
    SceneObject& boot = root.AddChild("Bootloader");
    boot.Add<Bootloader>().ramWarning = &boot.AddChild("RamWarning");
}

}  // namespace

void RegisterContent(Registry& registry) {
    registry.AddAsset<PlayerCars>(PlayerCars::kAssetName);
    RegisterEffectTemplates(registry);
    registry.AddScene("boot", BuildBootScene);
    registry.AddScene("city", City::BuildScene);
    registry.AddScene("highway", Highway::BuildScene);
    registry.AddScene("proving-ground", BuildProvingGround);
    RegisterPaddockTemplates(registry);
}
