#pragma once

#include <optional>

#include "vehicle/core/car_controller.h"
#include "vehicle/core/singleton.h"

class Camera;
class Terrain;
class Zolt_Camera;
class Zolt_UIManager;
struct PhysicsMaterial;
struct TerrainData;

/// What the scene manager asks of the player's camera, which the camera's row provides.
class IZolt_PlayerCamera {
public:
    virtual ~IZolt_PlayerCamera() = default;
    /// Follows the car; an empty one leaves the camera without a target.
    virtual void SetTarget(Ref<Zolt_CarController> car) = 0;
    /// Goes on to the next mode for which the car has a mount.
    virtual void ChangeCamera() = 0;
};

/// What the scene's vehicles have in common: the player's car and camera, the list of cars, and the terrains.
class Zolt_SceneManager final : public Zolt_Singleton<Zolt_SceneManager> {
public:
    /// A terrain as the wheels' ground lookup needs it.
    struct Terrains {
        Ref<Terrain> terrain;
        std::shared_ptr<const TerrainData> mTerrainData;
        std::shared_ptr<PhysicsMaterial> terrainCollider;

        /// The last layer that has any weight below that world position, or at the nearest edge of the map.
        int LayerAt(Vec3 position) const;

        static void Describe(TypeBuilder<Terrains>& type);
    };

    Ref<Zolt_CarController> activePlayerVehicle;  ///< Empty while the player is on foot.
    Ref<Zolt_Camera> activePlayerCamera;
    Ref<Zolt_UIManager> activePlayerCanvas;
    Ref<Camera> activeMainCamera;
    Ref<Zolt_CarController> lastActivePlayerVehicle;  ///< As of the previous frame.

    /// Each car without an AI becomes the player's when it is enabled.
    bool registerLastVehicleAsPlayer = false;
    bool disableUIWhenNoPlayerVehicle = false;
    /// Whether the settings want worker threads and the platform has them; known from the scene's first frame.
    bool mutlithreadingSupported = false;
    /// Every enabled car, with or without an AI.
    std::vector<Ref<Zolt_CarController>> allVehicles;

    std::vector<Ref<Terrain>> allTerrains;
    std::vector<Terrains> terrains;
    bool terrainsInitialized = false;

    bool asyncAttempted = false;
    bool asyncReceived = false;

    /// What is left out stays as the car has it.
    void RegisterPlayer(Ref<Zolt_CarController> car, std::optional<bool> isControllable = {},
                        std::optional<bool> engineState = {});
    /// The car that the player leaves loses control.
    void DeRegisterPlayer();
    /// Switches the player's camera, if there is one, to its next mode.
    void ChangeCamera() const;

    /// Moves the player's car, if there is one, and brings it to rest.
    void Transport(Vec3 position, Quat rotation) const;
    static void Transport(Ref<Zolt_CarController> car, Vec3 position, Quat rotation, bool resetVelocity = true);

    /// Selects a driving preset for all cars.
    static void SetBehavior(int behaviorIndex);

    static void Describe(TypeBuilder<Zolt_SceneManager>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ListenToAnnouncements();
    void AddVehicle(Ref<Zolt_CarController> car);
    void AddPlayableVehicle(Ref<Zolt_CarController> car);
    void RemoveVehicle(Ref<Zolt_CarController> car);
    Routine GatherTerrains();
    void CheckWorkerThreads();
    IZolt_PlayerCamera* PlayerCamera() const;
};
