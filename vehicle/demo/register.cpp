#include "vehicle/demo/register.h"

#include "engine/scene/registry.h"
#include "vehicle/demo/demo.h"
#include "vehicle/demo/demo_aio.h"
#include "vehicle/demo/demo_assets.h"
#include "vehicle/demo/scene_selector.h"
#include "vehicle/demo/telemetry.h"
#include "vehicle/demo/teleporters.h"

void RegisterVehicleDemo(Registry& registry) {
    registry.AddTypes<Zolt_Demo, Zolt_DemoStand, Zolt_DemoAIO, Zolt_DemoVehicles>();
    registry.AddTypes<Zolt_Telemetry, Zolt_Teleporter, Zolt_TransportOnTrigger, Zolt_UI_SceneSelector>();
    registry.AddAsset<Zolt_DemoScenes>("Zolt_DemoScenes");
    registry.AddAsset<Kel_DemoScenes>("Kel_DemoScenes");
}
