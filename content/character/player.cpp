/*
 * Puts together the player: a body, footsteps, two walking controllers with a camera rig each, and
 * what is needed to get into cars. AddPlayer does this for a player on foot, and AddSeatedPlayer
 * takes its result and places it at the wheel of a car.
 */
#include "content/character/player.h"

#include "content/character/figure.h"
#include "content/character/footsteps.h"
#include "content/character/gaits.h"
#include "content/places/map_markers.h"
#include "content/sounds/sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/character/first_person_controller.h"
#include "engine/character/third_person_controller.h"
#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "foundation/player_collider.h"
#include "game/player/gait_animation.h"
#include "game/player/player_controller.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/enter_exit/enter_exit_manager.h"
#include "vehicle/enter_exit/enter_exit_player.h"
#include "vehicle/enter_exit/enter_exit_vehicle.h"

namespace {

/// Between the sill and the bonnet of every car.
constexpr float kCarFindingHeight = 0.65f;

/// The view switch turns the rig on and off, and getting into a car the camera below it.
SceneObject& AddCameraRig(SceneObject& player, std::string name, WalkController& controller) {
    SceneObject& rig = player.AddChild(std::move(name));
    SceneObject& eye = rig.AddChild("Camera");
    eye.Add<Camera>().cullingMask = WorldLayers();
    eye.Add<AudioListener>();
    // The rig goes to the controller that moves it, and is also returned for the view switch.
    controller.cameraRig = rig;
    return rig;
}

void AddFootsteps(SceneObject& player) {
    auto& footsteps = player.Add<Footsteps>();
    // Asphalt comes first, so it also stands in for any ground without sounds of its own. The
    // names have to be those that Footsteps::GroundUnderfoot can return.
    for (const char* ground : {"Asphalt", "Pavement", "Grass", "Dirt", "Sand"}) {
        Footsteps::Ground& steps = footsteps.grounds.emplace_back(ground);
        for (int variant = 1; variant <= 3; ++variant) {
            // From "StepAsphalt1" to "StepSand3", fifteen clips in all.
            steps.steps.push_back(Sounds::Clip(fmt::format("Step{}{}", ground, variant)));
        }
    }
    // In the order of the terrain's layers: layer 1 sounds like dirt.
    footsteps.terrainLayers = {"Grass", "Dirt", "Sand"};
}

void AddBody(SceneObject& player) {
    SceneObject& body = player.AddChild("Body");
    Figure::BuildStanding(body);
    auto& shadow = body.Add<ContactShadow>();
    shadow.size = Vec2(0.9f);
    shadow.opacity = 0.4f;
    shadow.round = true;
    // The animator sits on the body because the clips' paths start at "Hips", which is its direct
    // child. The GaitAnimation beside it reports the speed that the gaits switch on.
    body.Add<Animator>().controller = FigureGaits();
    body.Add<GaitAnimation>();
}

}  // namespace

SceneObject& AddPlayer(SceneObject& scene, const Pose& pose) {
    scene.AddChild("Enter Exit Manager").Add<Kel_EnterExitManager>();

    SceneObject& player = scene.AddChild("Player", pose.position, pose.rotation);
    // Comes before AddFootsteps, as Footsteps looks the controller up just once, when it is
    // created.
    player.Add<CharacterController>();
    player.Add<PlayerCharacterCollider>();
    player.Add<Kel_EnterExitPlayer>().rayHeight = kCarFindingHeight;
    AddBody(player);
    AddFootsteps(player);

    auto& controller = player.Add<PlayerController>();
    // Both walking controllers are on the player at once, each with its own rig, and
    // PlayerController is given the two rigs to switch between.
    controller.thirdPersonCamera = AddCameraRig(player, "Third Person Camera", player.Add<ThirdPersonController>());
    controller.firstPersonCamera = AddCameraRig(player, "First Person Camera", player.Add<FirstPersonController>());
    return player;
}

// The car must already have its Zolt_CarController, which is used unchecked, and its
// Kel_EnterExitVehicle, which the player is put into. The player is built at the car's pose and
// then marked as inside, so it needs no walk to the door.
SceneObject& AddSeatedPlayer(SceneObject& scene, SceneObject& car) {
    SceneObject& player = AddPlayer(scene, car.WorldPose());
    player.Get<PlayerController>()->remembersPose = false;
    const Ref<Kel_EnterExitPlayer> driver = player.Get<Kel_EnterExitPlayer>();
    driver->playerStartsAsInVehicle = true;
    driver->inVehicle = car.Get<Kel_EnterExitVehicle>();
    car.Get<Zolt_CarController>()->StartEngine();
    return player;
}
