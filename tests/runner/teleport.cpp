#include "tests/runner/teleport.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "tests/runner/words.h"

namespace {

constexpr float kSearchHeight = 200;
constexpr float kClearance = 0.02f;
/// How far the ground may rise above the target's height and still be where the traveller can be put.
constexpr float kHighestStep = 3;
/// How far, in metres, the traveller may be put from the spot it was sent to, where that spot is no place to be.
constexpr float kLongestShift = 10;

Quat HeadingOf(const Pose& pose) { return AngleAxis(ToEuler(pose.rotation).y, kUp); }

/// Of all the scenery above and below the spot, the surface nearest to the target's own height: not a roof over it,
/// nor the top of a solid that stands far above the target, such as a wall too high to climb.
std::optional<RaycastHit> GroundAt(Vec3 spot, SceneObject& traveller) {
    std::optional<RaycastHit> ground;
    Ray ray{spot + kUp * kSearchHeight, -kUp};
    while (const auto hit = Physics::Raycast(ray, 2 * kSearchHeight, {.ignore = traveller})) {
        const bool nearer = !ground || std::abs(hit->point.y - spot.y) < std::abs(ground->point.y - spot.y);
        const bool reachable = hit->point.y <= spot.y + kHighestStep;
        if (nearer && reachable && !hit->collider->AttachedBody()) ground = hit;
        ray.origin.y = std::min(ray.origin.y, hit->point.y) - 0.001f;
    }
    return ground;
}

/// The ground at the offset or, where there is none, at the nearest spot on the way back to the target, a metre at a
/// time.
RaycastHit FindGround(const Pose& target, Vec2 offset, SceneObject& traveller) {
    const float length = glm::length(offset);
    const auto spotAt = [&](float back) {
        const Vec2 shorter = length > back ? offset * ((length - back) / length) : Vec2();
        return target.position + HeadingOf(target) * Vec3(shorter.x, 0, shorter.y);
    };
    for (float back = 0; back <= std::min(length, kLongestShift); ++back) {
        if (const auto ground = GroundAt(spotAt(back), traveller)) return *ground;
    }
    if (length < kLongestShift) {
        if (const auto ground = GroundAt(target.position, traveller)) return *ground;
    }
    throw ScriptError("there is no ground at {}", Value::Of(spotAt(0)).ToString());
}

/// How high the car's origin stands when its springs carry it.
float RideHeight(const SceneObject& car) {
    float height = 0;
    for (const Ref<WheelCollider> wheel : car.GetAllInChildren<WheelCollider>()) {
        const float hang = wheel->suspensionDistance * (1 - wheel->suspensionSpring.targetPosition);
        height = std::max(height, wheel->radius + hang - car.InverseTransformPoint(wheel->Owner().Position()).y);
    }
    return height;
}

/// Whether one of the car's solid boxes stands in something, such as a closed gate, where the car now is.
bool IsBlocked(SceneObject& car) {
    return Physics::BoxesOverlap(car, {}, kClearance, {.ignore = car}, [](Ref<Collider>) { return true; });
}

void PlaceCar(SceneObject& car, const Pose& target, Vec2 offset) {
    const RaycastHit ground = FindGround(target, offset, car);
    const Quat rotation = FromToRotation(kUp, ground.normal) * HeadingOf(target);
    car.SetWorldPose({ground.point + ground.normal * (RideHeight(car) + kClearance), rotation});
}

}  // namespace

void TeleportWalker(SceneObject& walker, const SceneObject& target, Vec2 offset) {
    const Vec3 position = FindGround(target.WorldPose(), offset, walker).point + kUp * kClearance;
    const Quat facing = offset == Vec2() ? Quat() : LookRotation({-offset.x, 0, -offset.y});
    walker.SetWorldPose({position, HeadingOf(target.WorldPose()) * facing});
}

void TeleportCar(SceneObject& car, const SceneObject& target, Vec2 offset) {
    const Pose anchor = target.WorldPose();  // The target may be the car itself.
    // A car put into a solid is thrown out of it, through the road if that way is shortest: so it is moved ahead
    // or back, a metre at a time, to the nearest spot where it stands clear.
    PlaceCar(car, anchor, offset);
    for (float shift = 1; shift <= kLongestShift && IsBlocked(car); shift = shift > 0 ? -shift : 1 - shift) {
        PlaceCar(car, anchor, offset + Vec2(0, shift));
    }
    if (IsBlocked(car)) PlaceCar(car, anchor, offset);
    car.Get<Rigidbody>()->SetVelocity({});
    car.Get<Rigidbody>()->SetAngularVelocity({});
    for (const Ref<WheelCollider> wheel : car.GetAllInChildren<WheelCollider>()) wheel->StopSpinning();
}
