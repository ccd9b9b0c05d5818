#pragma once

#include "vehicle/ai/route_cursor.h"
#include "vehicle/input/inputs.h"

/// Drives its car round a loop of waypoints with the same pedals and wheel as the player. It slows in time for each
/// waypoint's speed and for whatever is in its lane. Stuck, it backs off; lost for long, it is put back on its route.
class Zolt_AI final : public Zolt_Component {
public:
    /// With fewer than two, the car stands still.
    std::vector<Ref<Zolt_Waypoint>> waypoints;
    /// From the car's origin to its front bumper.
    float noseLength = 2.3f;

    int currentWaypointIndex = 0;
    float targetSpeed = 0;  ///< km/h.
    /// What the car is slowing for, if anything.
    Ref<SceneObject> obstacle;
    float distanceFromRoute = 0;
    float distanceDriven = 0;
    /// How often the car has been put back on its route.
    int rescues = 0;

    void Reload() override;

    static void Describe(TypeBuilder<Zolt_AI>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    RouteCursor FindPlace(Vec3 position);
    void PlanSpeed(RouteCursor cursor, float speed);
    /// Lowers the target speed for anything between the two points, of which the first is `gap` metres from the bumper.
    void MindObstacle(Vec3 from, Vec3 to, float gap);
    float Steering(const RouteCursor& place);
    Zolt_Inputs Pedals(float speed) const;
    void WatchForTrouble(const RouteCursor& place);
    void Rescue();

    bool hasPlace_ = false;
    bool blockedByScenery_ = false;
    float secondsToNextPlan_ = 0;
    float stuckSeconds_ = 0;
    float reverseSecondsLeft_ = 0;
    float lostSeconds_ = 0;
};
