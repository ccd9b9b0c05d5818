/*
 * Works out where a driver ends up after leaving the car, and looks up the car's controller on
 * demand. FindGetOutPose measures the car's solid boxes, then tries four spots around it in turn.
 * StandingRoom tests each for a clear way, ground and free space. If all fail, the roof is used,
 * so there is always a pose to return.
 */
#include "vehicle/enter_exit/enter_exit_vehicle.h"

#include "engine/physics/physics.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/enter_exit/enter_exit_player.h"

namespace {

constexpr Vec3 kDefaultSpot{-1.5f, 0, 0};
constexpr float kShoulderRadius = 0.3f;
// With the shoulder radius, the space tested reaches from 0.6 to 1.2 m above the ground, so a kerb
// does not count as an obstacle.
constexpr float kWaistHeight = 0.9f;
/// How far the ground beside the car may lie below the middle of its body.
constexpr float kDeepestDrop = 2.5f;

/// The box around the car's solid colliders, in world space.
Bounds SolidBounds(const SceneObject& car) {
    // Starts as a point at the car's position, which is also the result for a car without solid
    // boxes.
    Bounds bounds{car.Position(), car.Position()};
    for (const Ref<BoxCollider> collider : car.GetAllInChildren<BoxCollider>()) {
        if (!collider->IsTrigger()) bounds.Include(collider->WorldBounds());
    }
    return bounds;
}

/// The ground at `spot`, if someone who climbs out of the car at `seat` can get there and has room to stand.
std::optional<Vec3> StandingRoom(SceneObject& car, Vec3 seat, Vec3 spot) {
    const QueryFilter pastTheCar{.ignore = car};
    const Vec3 outside(spot.x, seat.y, spot.z);
    // The line runs level from the seat, so a wall between car and spot rules the spot out even if
    // there is room behind it.
    if (Physics::Linecast(seat, outside, pastTheCar)) return std::nullopt;
    const auto ground = Physics::Raycast({outside, -kUp}, kDeepestDrop, pastTheCar);
    if (!ground) return std::nullopt;

    // One slot is enough, since a single overlap already rejects the spot.
    std::array<Ref<Collider>, 1> obstacle;
    const Vec3 waist = ground->point + kUp * kWaistHeight;
    if (Physics::OverlapSphere(waist, kShoulderRadius, obstacle, pastTheCar) > 0) return std::nullopt;
    return ground->point;
}

}  // namespace

Ref<Zolt_CarController> Kel_EnterExitVehicle::CarController() {
    // An empty result is not kept: the next call looks again.
    if (!carController_) carController_ = Owner().Get<Zolt_CarController>();
    return carController_;
}

Pose Kel_EnterExitVehicle::FindGetOutPose() const {
    SceneObject& car = Owner();
    const Vec3 nose = car.Forward();
    // Just the heading is kept, so a car on its side still gives an upright pose. A nose along +x
    // gives 90 degrees, along +z 0.
    const Pose upright{car.Position(), AngleAxis(std::atan2(nose.x, nose.z) * kRadToDeg, kUp)};
    const Bounds body = SolidBounds(car);
    const Vec3 usual = getOutPosition ? car.InverseTransformPoint(getOutPosition->Position()) : kDefaultSpot;
    // Half the diagonal, as the world-space box does not turn with the car. A box of 2 x 2 x 4 m
    // gives about 2.45 + 0.3 = 2.75 m.
    const Vec3 ahead = kForward * (glm::length(body.Size()) / 2 + kShoulderRadius);

    // Negating x mirrors the usual spot: (-1.5, 0, 0) becomes (1.5, 0, 0).
    for (const Vec3 spot : {usual, usual * Vec3(-1, 1, 1), -ahead, ahead}) {
        if (const auto ground = StandingRoom(car, body.Center(), upright.TransformPoint(spot))) {
            return {*ground, upright.rotation};
        }
    }
    return {{body.Center().x, body.max.y, body.Center().z}, upright.rotation};
}

void Kel_EnterExitVehicle::Describe(TypeBuilder<Kel_EnterExitVehicle>& type) {
    type.Field("correspondingCamera", &Kel_EnterExitVehicle::correspondingCamera)
        .State("driver", &Kel_EnterExitVehicle::driver)
        .Field("getOutPosition", &Kel_EnterExitVehicle::getOutPosition)
        .Property("CarController", &Kel_EnterExitVehicle::CarController);
}
