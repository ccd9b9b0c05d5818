/*
 * Keeps the state that a scene's vehicles share. Spawn and destroy events maintain the list of
 * cars and can choose the player's car, and a comparison in each frame turns a change of that car
 * into events of its own. A routine spread over physics steps builds the terrain records; readers
 * should wait for terrainsInitialized before they use them. Calls to the player's camera go
 * through an interface and are skipped while there is none.
 */
#include "vehicle/core/scene_manager.h"

#include "engine/core/add_once.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/terrain.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/tasks.h"
#include "vehicle/core/events.h"
#include "vehicle/core/settings.h"

namespace {

// An override that is off leaves the engine's own value untouched. The values are applied once,
// when the manager is created, so a later edit of the settings does not reach the engine from
// here.
void ApplySceneSettings(const Zolt_Settings& settings) {
    if (settings.useTelemetry && settings.ZoltTelemetry) settings.ZoltTelemetry->Copy(Pose());
    if (settings.overrideFixedTimeStep) Time::SetFixedDelta(settings.fixedTimeStep);
    if (settings.overrideFPS) Application::SetTargetFrameRate(settings.maxFPS);
    if (settings.overrideAutoSyncTransforms) Physics::SetAutoSyncTransforms(settings.autoSyncTransforms);
}

void BringToRest(Zolt_CarController& car) {
    if (const Ref<Rigidbody> body = car.Rigid()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    // Wheels are stopped even on a car without a body, and inactive ones are included, so that
    // none keeps its old torque or spin for when it is switched on.
    for (const Ref<WheelCollider> wheel : car.Owner().GetAllInChildren<WheelCollider>(Include::Inactive)) {
        wheel->motorTorque = 0;
        wheel->StopSpinning();
    }
}

}  // namespace

int Zolt_SceneManager::Terrains::LayerAt(Vec3 position) const {
    const TerrainData& data = *mTerrainData;
    const Vec3 local = position - terrain->Owner().Position();
    const glm::ivec2 cell = data.AlphamapCell(local.x, local.z);
    // Goes from the last layer down and leaves out 0, which is the fallback. With weights of 0.7,
    // 0.3 and 0 for layers 0 to 2, layer 2 is passed over and 1 is returned, although layer 0
    // weighs more.
    for (int layer = data.alphamapLayers - 1; layer > 0; --layer) {
        if (data.LayerWeight(cell.x, cell.y, layer) > 0) return layer;
    }
    return 0;
}

void Zolt_SceneManager::OnCreate() {
    ListenToAnnouncements();
    // Cars run first, so those of a newly loaded scene have announced themselves already.
    for (const Ref<Zolt_CarController> car : Scenes::FindAll<Zolt_CarController>()) {
        // Sorts cars as the spawn events do. If several have no AI and registerLastVehicleAsPlayer
        // is on, each replaces the one before, and the last one found stays the player's.
        if (car->IsActiveAndEnabled()) car->HasAI() ? AddVehicle(car) : AddPlayableVehicle(car);
    }
    if (const Ref<Zolt_Settings> settings = ZoltSettings()) ApplySceneSettings(*settings);
    CheckWorkerThreads();
}

// Cars with and without an AI need separate spawn handlers, because an AI car must not become the
// player's. Removal is the same for both.
void Zolt_SceneManager::ListenToAnnouncements() {
    using namespace Zolt_Events;
    OnZoltCameraSpawned->Add(this, [this](Ref<Zolt_Camera> camera) { activePlayerCamera = camera; });
    OnZoltUISpawned->Add(this, [this](Ref<Zolt_UIManager> canvas) { activePlayerCanvas = canvas; });
    OnZoltSpawned->Add(this, &Zolt_SceneManager::AddPlayableVehicle);
    OnZoltAISpawned->Add(this, &Zolt_SceneManager::AddVehicle);
    OnZoltDestroyed->Add(this, &Zolt_SceneManager::RemoveVehicle);
    OnZoltAIDestroyed->Add(this, &Zolt_SceneManager::RemoveVehicle);
}

void Zolt_SceneManager::AddVehicle(Ref<Zolt_CarController> car) { AddOnce(allVehicles, car); }

void Zolt_SceneManager::AddPlayableVehicle(Ref<Zolt_CarController> car) {
    AddVehicle(car);
    if (registerLastVehicleAsPlayer) RegisterPlayer(car);
}

// Changes the list alone; activePlayerVehicle is not touched. A car that is not listed is ignored.
void Zolt_SceneManager::RemoveVehicle(Ref<Zolt_CarController> car) { std::erase(allVehicles, car); }

void Zolt_SceneManager::OnStart() { StartRoutine(GatherTerrains()); }

void Zolt_SceneManager::OnFrame() {
    // Comparing once a frame also catches code that assigns activePlayerVehicle directly. Two
    // changes within one frame are announced once, with the later car. Losing the car raises
    // nothing but is still recorded below, so going from a car to none and back to it in
    // successive frames announces that car again.
    if (activePlayerVehicle && activePlayerVehicle != lastActivePlayerVehicle) {
        Zolt_Events::OnVehicleChanged->Raise();
        Zolt_Events::OnVehicleChangedToVehicle->Raise(activePlayerVehicle);
    }
    lastActivePlayerVehicle = activePlayerVehicle;
    // A frame without a main camera keeps the last one known.
    if (const Ref<Camera> camera = Camera::Main()) activeMainCamera = camera;
}

Routine Zolt_SceneManager::GatherTerrains() {
    co_await PhysicsStep();
    allTerrains = Terrain::ActiveTerrains();
    co_await PhysicsStep();
    // A scene without terrains ends here, with terrainsInitialized still false.
    if (allTerrains.empty()) co_return;

    std::vector<Terrains> gathered;
    for (const Ref<Terrain> terrain : allTerrains) {
        // A terrain may have gone while the routine was waiting.
        if (!terrain) continue;
        if (terrain->terrainData) {
            const Ref<TerrainCollider> collider = terrain->Owner().Get<TerrainCollider>();
            // The values are matched by position, so their order must follow the fields of
            // Terrains. A terrain without a collider is kept, with an empty material.
            gathered.push_back({terrain, terrain->terrainData, collider ? collider->Material() : nullptr});
        } else {
            Log::Error("Terrain data of the {} is missing! Check the terrain data...", terrain->Owner().Name());
            co_await NextFrame();
        }
    }
    // All or nothing: with three terrains, one of them without data, two records are gathered and
    // then dropped, so that lookups do not run on a partial set.
    if (gathered.size() < allTerrains.size()) co_return;
    // The records are in place before the flag announces them.
    terrains = std::move(gathered);
    terrainsInitialized = true;
}

void Zolt_SceneManager::CheckWorkerThreads() {
    asyncAttempted = ZoltSettings() && ZoltSettings()->multithreading;  // Whether the settings want workers.
    asyncReceived = Tasks::HasWorkers();
    // asyncReceived tells only what the platform offers and can be true while the settings want no
    // workers, so this is the flag to test. Missing settings count as not wanting them, and then
    // no warning is logged.
    mutlithreadingSupported = asyncAttempted && asyncReceived;
    if (asyncAttempted && !mutlithreadingSupported) {
        Log::Warning(
            "Multithreading is disabled on this platform, async can't be used with it. Regular methods will be used.");
    }
}

void Zolt_SceneManager::RegisterPlayer(Ref<Zolt_CarController> car, std::optional<bool> isControllable,
                                       std::optional<bool> engineState) {
    // An empty car leaves the current player's car in place; DeRegisterPlayer is the way to clear
    // it.
    if (!car) return;
    activePlayerVehicle = car;
    // Tests whether a value was given, not what it is: false takes control away, while an omitted
    // one changes nothing.
    if (isControllable) car->canControl = *isControllable;
    if (engineState) car->SetEngine(*engineState);
    if (IZolt_PlayerCamera* camera = PlayerCamera()) camera->SetTarget(car);
}

void Zolt_SceneManager::DeRegisterPlayer() {
    // Must come before the reference is cleared, or the car could no longer be reached.
    if (activePlayerVehicle) activePlayerVehicle->canControl = false;
    activePlayerVehicle = nullptr;
    if (IZolt_PlayerCamera* camera = PlayerCamera()) camera->SetTarget(nullptr);
}

void Zolt_SceneManager::ChangeCamera() const {
    if (IZolt_PlayerCamera* camera = PlayerCamera()) camera->ChangeCamera();
}

// Casts the object behind the handle at run time, which needs no more than a declaration of the
// camera's class. The result is null without a camera, so callers have to check it.
IZolt_PlayerCamera* Zolt_SceneManager::PlayerCamera() const {
    return dynamic_cast<IZolt_PlayerCamera*>(activePlayerCamera.Id().Find());
}

void Zolt_SceneManager::Transport(Vec3 position, Quat rotation) const {
    Transport(activePlayerVehicle, position, rotation);
}

void Zolt_SceneManager::Transport(Ref<Zolt_CarController> car, Vec3 position, Quat rotation, bool resetVelocity) {
    if (!car) return;
    if (resetVelocity) BringToRest(*car);
    car->Owner().SetWorldPose({position, rotation});
}

void Zolt_SceneManager::SetBehavior(int behaviorIndex) {
    const Ref<Zolt_Settings> settings = ZoltSettings();
    if (!settings) return;
    // SelectedBehaviorType gives null while this is off, so the index alone would have no effect.
    settings->overrideBehavior = true;
    // Stored as given. An index outside the list, such as 5 with three presets, makes
    // SelectedBehaviorType return null.
    settings->behaviorSelectedIndex = behaviorIndex;
    // Raised after both writes, so that listeners read the new selection.
    Zolt_Events::OnBehaviorChanged->Raise();
}

// The properties read mTerrainData without a check, so a record must have its data. GatherTerrains
// creates records only for terrains that do.
void Zolt_SceneManager::Terrains::Describe(TypeBuilder<Terrains>& type) {
    using Splatmap = std::vector<std::vector<std::vector<float>>>;
    type.State("terrain", &Terrains::terrain)
        .State("mTerrainData", &Terrains::mTerrainData)
        .State("terrainCollider", &Terrains::terrainCollider)
        .Property("alphamapWidth", [](const Terrains& record) { return record.mTerrainData->alphamapWidth; })
        .Property("alphamapHeight", [](const Terrains& record) { return record.mTerrainData->alphamapHeight; })
        .Property("mSplatmapData",
                  [](const Terrains& record) {
                      // Copied out only when read: [z][x][layer], as the wheels look it up.
                      const TerrainData& data = *record.mTerrainData;
                      // A map of 512 by 512 cells with four layers means 1,048,576 weights for
                      // each read, so a caller should keep the result rather than ask again for
                      // every cell.
                      Splatmap weights(data.alphamapHeight, std::vector<std::vector<float>>(data.alphamapWidth));
                      for (int z = 0; z < data.alphamapHeight; ++z) {
                          for (int x = 0; x < data.alphamapWidth; ++x) {
                              for (int layer = 0; layer < data.alphamapLayers; ++layer)
                                  weights[z][x].push_back(data.LayerWeight(x, z, layer));
                          }
                      }
                      return weights;
                  })
        .Property("mNumTextures", [](const Terrains& record) {
            const TerrainData& data = *record.mTerrainData;
            const int cells = data.alphamapWidth * data.alphamapHeight;
            // Derived from the array's length: 12 weights over 2 by 2 cells make 3 layers. An
            // empty map gives 0 instead of a division by zero.
            const int layers = cells > 0 ? static_cast<int>(data.alphamaps.size()) / cells : 0;  // Whole layers only.
            return static_cast<float>(layers);
        });
}

void Zolt_SceneManager::Describe(TypeBuilder<Zolt_SceneManager>& type) {
    using Self = Zolt_SceneManager;
    type.Static("Instance", &Self::Instance)
        .Field("activePlayerVehicle", &Self::activePlayerVehicle)
        .Field("registerLastVehicleAsPlayer", &Self::registerLastVehicleAsPlayer)
        .Field("disableUIWhenNoPlayerVehicle", &Self::disableUIWhenNoPlayerVehicle)
        // The camera and the canvas are seen as components, whose classes sit in rows below this one.
        .Property("activePlayerCamera", [](const Self& manager) { return Untyped(manager.activePlayerCamera); })
        .Property("activePlayerCanvas", [](const Self& manager) { return Untyped(manager.activePlayerCanvas); })
        .State("activeMainCamera", &Self::activeMainCamera)
        .State("lastActivePlayerVehicle", &Self::lastActivePlayerVehicle)
        .State("mutlithreadingSupported", &Self::mutlithreadingSupported)
        .State("allVehicles", &Self::allVehicles)
        .State("allTerrains", &Self::allTerrains)
        .State("terrains", &Self::terrains)
        .State("terrainsInitialized", &Self::terrainsInitialized)
        .State("asyncAttempted", &Self::asyncAttempted)
        .State("asyncReceived", &Self::asyncReceived);
}
