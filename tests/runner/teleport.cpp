#include "tests/runner/teleport.h"

#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "tests/runner/words.h"

namespace {

constexpr float kSearchHeight = 200;
constexpr float kClearance = 0.02f;

Quat HeadingOf(const SceneObject& object) { return AngleAxis(object.EulerAngles().y, kUp); }

/// Of all the scenery above and below the spot, the surface nearest to the target's own height: not a roof over it.
RaycastHit FindGround(const SceneObject& target, Vec2 offset, SceneObject& traveller) {
    const Vec3 spot = target.Position() + HeadingOf(target) * Vec3(offset.x, 0, offset.y);
    std::optional<RaycastHit> ground;
    Ray ray{spot + kUp * kSearchHeight, -kUp};
    while (const auto hit = Physics::Raycast(ray, 2 * kSearchHeight, {.ignore = traveller})) {
        const bool nearer = !ground || std::abs(hit->point.y - spot.y) < std::abs(ground->point.y - spot.y);
        if (nearer && !hit->collider->AttachedBody()) ground = hit;
        ray.origin.y = std::min(ray.origin.y, hit->point.y) - 0.001f;
    }
    if (!ground) throw ScriptError("there is no ground at {}", Value::Of(spot).ToString());
    return *ground;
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

}  // namespace

void TeleportWalker(SceneObject& walker, const SceneObject& target, Vec2 offset) {
    const Vec3 position = FindGround(target, offset, walker).point + kUp * kClearance;
    const Quat facing = offset == Vec2() ? Quat() : LookRotation({-offset.x, 0, -offset.y});
    walker.SetWorldPose({position, HeadingOf(target) * facing});
}

void TeleportCar(SceneObject& car, const SceneObject& target, Vec2 offset) {
    const RaycastHit ground = FindGround(target, offset, car);
    const Quat rotation = FromToRotation(kUp, ground.normal) * HeadingOf(target);
    car.SetWorldPose({ground.point + ground.normal * (RideHeight(car) + kClearance), rotation});
    car.Get<Rigidbody>()->SetVelocity({});
    car.Get<Rigidbody>()->SetAngularVelocity({});
    for (const Ref<WheelCollider> wheel : car.GetAllInChildren<WheelCollider>()) wheel->StopSpinning();
}
