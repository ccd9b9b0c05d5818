/*
 * Trades the player's car for another from the demo list, and shows a panel by the car's distance.
 * Spawn finds the template first, then either replaces the car itself or, if the car has a
 * Kel_EnterExitVehicle, leaves the swap to CheckKelEnterExitVehicles, which also moves the driver
 * over. Either way the old car's pose is read before the car is scrapped, and the new one is
 * spawned after that. The current car and camera come from the scene manager at each call.
 */
#include "vehicle/demo/demo.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/zolt.h"
#include "vehicle/demo/demo_assets.h"
#include "vehicle/enter_exit/enter_exit_manager.h"
#include "vehicle/enter_exit/enter_exit_player.h"
#include "vehicle/enter_exit/enter_exit_vehicle.h"

namespace {

/// Long enough for the enter/exit manager not to skip its next switch.
constexpr float kWellRested = 10;

// Drops the x and z parts, which hold pitch and roll, and scales the rest back to unit length, so
// that the car spawns upright. For example (w 0.7, x 0.1, y 0.7, z 0.1) becomes about (0.71, 0,
// 0.71, 0), a quarter turn about the vertical.
Quat HeadingOnly(Quat rotation) { return glm::normalize(Quat(rotation.w, 0, rotation.y, 0)); }

/// Hidden at once, or it would collide with its successor until the frame ends.
void Scrap(Zolt_CarController& car) {
    car.Owner().SetActive(false);
    car.Owner().Destroy();
}

Ref<Zolt_CarController> SpawnForPlayer(Ref<Zolt_CarController> carTemplate, const Pose& pose) {
    return Zolt::SpawnTavrin(carTemplate, pose.position, pose.rotation, true, true, true);
}

}  // namespace

Ref<Zolt_CarController> Zolt_Demo::SelectedTemplate() const {
    const Ref<Zolt_DemoVehicles> list = Zolt_DemoVehicles::Instance();
    // With three vehicles the indices 0 to 2 pass, while -1 and 3 are logged and give null, on
    // which both callers stop before they touch the old car.
    if (list && selectedVehicleIndex >= 0 && selectedVehicleIndex < std::ssize(list->vehicles)) {
        return list->vehicles[selectedVehicleIndex];
    }
    Log::Error("There is no demo vehicle {}", selectedVehicleIndex);
    return nullptr;
}

void Zolt_Demo::Spawn() {
    const Ref<Zolt_CarController> carTemplate = SelectedTemplate();
    if (!carTemplate) return;
    const Ref<Zolt_CarController> car = Zolt_SceneManager::Instance()->activePlayerVehicle;
    const Ref<Zolt_Camera> camera = Zolt_SceneManager::Instance()->activePlayerCamera;
    // Set before the branch below, so that it applies to both kinds of swap.
    if (camera) camera->cameraMode = cameraMode;
    if (car && car->Owner().Get<Kel_EnterExitVehicle>()) return CheckKelEnterExitVehicles();

    Pose pose = car ? car->Owner().WorldPose() : Pose();
    // A squared length under 1e-10 means within 0.00001 of the origin, where the default pose lies
    // when there is no car. The camera's pose is used then, and so it is for a car that stands at
    // the origin itself.
    if (camera && glm::dot(pose.position, pose.position) < 1e-10f) pose = camera->Owner().WorldPose();
    if (car) Scrap(*car);
    SpawnForPlayer(carTemplate, {pose.position, HeadingOnly(pose.rotation)});
}

void Zolt_Demo::CheckKelEnterExitVehicles() {
    const Ref<Zolt_CarController> carTemplate = SelectedTemplate();
    const Ref<Zolt_CarController> old = Zolt_SceneManager::Instance()->activePlayerVehicle;
    if (!carTemplate || !old) return;
    const Ref<Kel_EnterExitManager> manager = Kel_EnterExitManager::Instance();
    // The whole rotation is kept here, tilt included, while Spawn keeps only the heading.
    const Pose pose = old->Owner().WorldPose();
    if (const auto seat = old->Owner().Get<Kel_EnterExitVehicle>(); seat && seat->driver) {
        // Raised before each of the two switches, here and before GetIn, so that neither is
        // skipped for coming too soon after another.
        manager->waitTime = kWellRested;
        // The driver has to be out before Scrap takes the car away.
        seat->driver->GetOutImmediately();
    }
    Scrap(*old);

    SceneObject& car = SpawnForPlayer(carTemplate, pose)->Owner();
    Ref<Kel_EnterExitVehicle> seat = car.Get<Kel_EnterExitVehicle>();
    // A template without a seat gets one, so that the player can climb in.
    if (!seat) seat = car.Add<Kel_EnterExitVehicle>();
    // Without an active player, or with the seat already taken, the new car is left as it was
    // spawned.
    if (!manager->activePlayer || seat->driver) return;
    manager->waitTime = kWellRested;
    manager->activePlayer->GetIn(seat);
}

void Zolt_Demo::RestartScene() { Scenes::Load(Scenes::CurrentBuildIndex()); }

void Zolt_Demo::Quit() { Application::Quit(); }

void Zolt_Demo::Describe(TypeBuilder<Zolt_Demo>& type) {
    type.Field("selectedVehicleIndex", &Zolt_Demo::selectedVehicleIndex)
        .Field("cameraMode", &Zolt_Demo::cameraMode)
        .Method("SelectVehicle", &Zolt_Demo::SelectVehicle)
        .Method("Spawn", &Zolt_Demo::Spawn)
        .Method("CheckKelEnterExitVehicles", &Zolt_Demo::CheckKelEnterExitVehicles)
        .Method("RestartScene", &Zolt_Demo::RestartScene)
        .Method("Quit", &Zolt_Demo::Quit);
}

void Zolt_DemoStand::OnFrame() {
    const Ref<Zolt_CarController> car = Zolt_SceneManager::Instance()->activePlayerVehicle;
    // At a radius of 5 a car 4.9 away shows the panel and one exactly 5 away does not. Having no
    // car hides it.
    if (panel) panel->SetActive(car && glm::distance(car->Owner().Position(), Owner().Position()) < radius);
}

void Zolt_DemoStand::Describe(TypeBuilder<Zolt_DemoStand>& type) {
    type.Field("panel", &Zolt_DemoStand::panel).Field("radius", &Zolt_DemoStand::radius);
}
