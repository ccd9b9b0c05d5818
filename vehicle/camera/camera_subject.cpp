/*
 * Turns a car into the per-frame snapshot that the cameras work from, and measures how far a
 * camera can move without hitting scenery. The tracker keeps the previous snapshot and compares it
 * with the new one to mark a cut, which tells the cameras to drop their easing. Clearance works on
 * the snapshot alone, casting a sphere that leaves out the car itself.
 */
#include "vehicle/camera/camera_subject.h"

#include "engine/physics/physics.h"
#include "vehicle/addons/trailer.h"
#include "vehicle/camera/exterior_cameras.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/settings.h"
#include "vehicle/core/units.h"

namespace {

constexpr float kCameraRadius = 0.3f;  // Holds the whole near plane.
constexpr float kWidestPost = 0.8f;
/// Left between the sphere and what stopped it, so that a cast from the point found starts clear of that surface.
constexpr float kSkin = 0.05f;

/// Dodging passing traffic and flying debris would only make the view twitch.
LayerMask SceneryLayers() {
    const Ref<Zolt_Settings> settings = Zolt_Settings::Instance();
    // Without settings there are no layer names to leave out, so the casts then test every layer.
    if (!settings) return LayerMask::All();
    return LayerMask::All()
        .Without(LayerNamed(settings->ZoltLayer))
        .Without(LayerNamed(settings->ZoltDetachablePartLayer))
        .Without(LayerNamed(settings->ZoltPropLayer));
}

bool IsPost(const Collider& collider) {
    // Height is left out, so a tall lamp post still counts as a post. A wall 0.3 m thick and 6 m
    // long has a larger side of 6 and blocks the camera.
    const Vec3 size = collider.WorldBounds().Size();
    return std::max(size.x, size.z) < kWidestPost;
}

bool WasTeleported(const CameraSubject& before, const CameraSubject& now) {
    constexpr float kSlack = 1;
    constexpr float kSharpestTurn = 45;
    const float fastest = std::max(glm::length(before.velocity), glm::length(now.velocity));
    // At 30 m/s and a frame of 0.02 s the limit is 30 * 0.02 * 1.5 + 1 = 1.9 m. The slack keeps a
    // car at rest from being cut by a small nudge.
    return glm::distance(before.pose.position, now.pose.position) > fastest * Time::Delta() * 1.5f + kSlack ||
           Angle(before.pose.rotation, now.pose.rotation) > kSharpestTurn;
}

}  // namespace

float CameraSubject::Kmh() const { return glm::length(velocity) * kMpsToKmh; }

float CameraSubject::Heading() const {
    // A nose along +z gives 0 degrees and one along +x gives 90.
    const Vec3 forward = pose.rotation * kForward;
    return std::atan2(forward.x, forward.z) * kRadToDeg;
}

float CameraSubject::Clearance(Vec3 from, Vec3 to) const {
    const Ray path{from, Normalized(to - from)};
    const float length = glm::distance(from, to);
    const QueryFilter filter{.layers = SceneryLayers(), .ignore = object};
    // A post met after 2 m sets `reached` to 2, and the loop step starts the next cast at 2.8,
    // past it. If both points are the same, the loop is skipped and the result is 0.
    for (float reached = 0; reached < length; reached += kWidestPost) {
        const auto hit =
            Physics::SphereCast({path.At(reached), path.direction}, kCameraRadius, length - reached, filter);
        if (!hit) break;
        reached += hit->distance;
        // A hit nearer than the skin would give a negative distance, hence the floor at 0.
        if (!IsPost(*hit->collider)) return std::max(0.0f, reached - kSkin);
    }
    return length;
}

CameraSubject SubjectTracker::Observe(Zolt_CarController& car) {
    const auto mounts = Zolt_OtherAddons::Of<Zolt_Exterior_Cameras>(car);
    CameraSubject now{.object = car.Owner(),
                      .pose = car.Owner().WorldPose(),
                      .velocity = car.Rigid() ? car.Rigid()->Velocity() : Vec3(),
                      .size = mounts ? mounts->bodySize : Zolt_Exterior_Cameras::kUsualBodySize};
    const auto hitch = Zolt_OtherAddons::Of<Zolt_TrailerAttacher>(car);
    now.isTowing = hitch && hitch->attachedTrailer;
    // The test for an empty `last_` must come first, as the others dereference it. All of them
    // need the previous snapshot, so `last_` is overwritten only afterwards.
    now.isCut = !last_ || last_->object != now.object || WasTeleported(*last_, now);
    last_ = now;
    return now;
}
