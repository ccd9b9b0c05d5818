/*
 * Enters the vehicle code's components, settings assets, ground materials and one startup hook
 * into the registry it is given. RegisterVehicle is the way in: it runs the local driving list
 * first, then hands the same registry to the function of each other area in turn. Nothing is kept
 * here between calls, so the registry holds the whole result.
 */
#include "vehicle/register.h"

#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "vehicle/addons/body_tilt.h"
#include "vehicle/addons/exhausts.h"
#include "vehicle/addons/fuel_tank.h"
#include "vehicle/addons/gas_station.h"
#include "vehicle/addons/limiter.h"
#include "vehicle/addons/nos.h"
#include "vehicle/addons/police_lights.h"
#include "vehicle/addons/recorder.h"
#include "vehicle/addons/trailer.h"
#include "vehicle/addons/visual_dashboard.h"
#include "vehicle/ai/ai.h"
#include "vehicle/audio/register.h"
#include "vehicle/cabin/register.h"
#include "vehicle/camera/register.h"
#include "vehicle/chassis/aero_dynamics.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/ground_materials.h"
#include "vehicle/core/lod.h"
#include "vehicle/core/markers.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/settings.h"
#include "vehicle/customization/register.h"
#include "vehicle/demo/register.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/effects/register.h"
#include "vehicle/enter_exit/register.h"
#include "vehicle/input/car_input.h"
#include "vehicle/input/input_manager.h"
#include "vehicle/lights/lights.h"
#include "vehicle/touch/register.h"
#include "vehicle/ui/informer.h"
#include "vehicle/ui/instruments.h"
#include "vehicle/ui/ui_manager.h"

namespace {

// Each listed type is a template argument, so one of the headers above has to declare it.
void RegisterDriving(Registry& registry) {
    registry.AddTypes<Zolt_CarController, Zolt_OtherAddons, Zolt_SceneManager, Zolt_Waypoint, Zolt_LightBox>();
    registry.AddTypes<Zolt_AI, Zolt_Lod, Zolt_BodyTilt, Zolt_BodyTilt_Anchor, Zolt_ParentConst>();
    registry.AddTypes<Zolt_Engine, Zolt_Clutch, Zolt_Gearbox, Zolt_Differential>();
    registry.AddTypes<Zolt_Axles, Zolt_Axle, Zolt_WheelCollider, Zolt_Stability, Zolt_AeroDynamics>();
    registry.AddTypes<Zolt_Input, Zolt_InputManager, Zolt_FuelTank, Zolt_SaveLoad>();
    registry.AddTypes<Zolt_Lights, Zolt_Light, Zolt_PoliceLights, Zolt_Visual_Dashboard, Zolt_GasStation>();
    registry.AddTypes<Zolt_UIManager, Zolt_UI_Informer, Zolt_UI_Instruments, Zolt_UI_TellTale>();
    registry.AddTypes<Zolt_Nos, Zolt_Exhausts, Zolt_Exhaust, Zolt_Limiter, Zolt_Recorder, Zolt_Trailer,
                      Zolt_TrailerAttacher>();

    // The closure copies the pointer, because the registry may run it after the loop has moved on
    // and a reference to the loop variable would dangle. The pointer itself stays good, since
    // string literals live as long as the program.
    for (const char* ground : {"Asphalt", "Grass", "Dirt", "Sand", "Terrain"}) {
        registry.AddResource(ground, [ground] { return PhysicsMaterial::Named(ground); });
    }
    registry.AddAsset<Zolt_Settings>("Zolt_Settings");
    registry.AddAsset<Zolt_GroundMaterials>("Zolt_GroundMaterials");
    // Hands over the function without calling it; the registry gets it for the EngineLoad phase.
    registry.AddStartupHook(StartupPhase::EngineLoad, RequireInputAssets);
}

}  // namespace

// Nothing is discovered by itself: a new type has to be named in a list, and a new area needs its
// call here.
void RegisterVehicle(Registry& registry) {
    RegisterDriving(registry);
    RegisterCabin(registry);
    RegisterEnterExit(registry);
    RegisterTouchControls(registry);
    RegisterCustomization(registry);
    RegisterVehicleCameras(registry);
    RegisterVehicleDemo(registry);
    RegisterVehicleAudio(registry);
    RegisterVehicleEffects(registry);
}
