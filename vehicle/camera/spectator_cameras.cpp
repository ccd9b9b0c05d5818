/*
 * Films a car from outside in two ways, each turning a car snapshot into a shot once a frame and
 * moving its own object to match. The roadside camera keeps its spot until the car is lost, then
 * takes a new one ahead. The cinematic one recomputes its place from a timed table of sweeps. Both
 * pass the wanted spot through the same sight check and derive the lens from the distance that
 * results.
 */
#include "vehicle/camera/spectator_cameras.h"

namespace {

/// Degrees: around the car from straight behind it, and above it.
struct Sweep {
    Vec2 from;
    Vec2 to;
    float framing;  ///< The picture's height, in car lengths.
};

constexpr float kSweepSeconds = 6;
// Played in this order for kSweepSeconds each, so the four fill 24 seconds before the first comes
// round again.
constexpr Sweep kSweeps[] = {
    {{165, 3}, {125, 6}, 0.95f},
    {{-70, 2}, {-105, 4}, 1},
    {{35, 5}, {-25, 16}, 1.1f},
    {{-120, 38}, {-170, 14}, 1.4f},
};

/// The opening angle that shows `height` metres at that distance.
float FieldOfViewFor(float height, float distance) { return 2 * std::atan2(height / 2, distance) * kRadToDeg; }

/// The spot, or as near to it as the car can be seen from. Never closer than above the car's roof.
Vec3 InSightOf(const CameraSubject& car, Vec3 spot) {
    const Vec3 center = car.Center();
    const float room = car.Clearance(center, spot);
    // Raises the camera as the room shrinks. For a car 4.6 m long and 1.4 m high, 4.6 m of room
    // adds nothing, 3.45 m adds 1.05 m and 2.3 m adds 2.1 m.
    const float lift = car.size.y * 1.5f * InverseLerp(car.size.z, car.size.z / 2, room);
    return MoveTowards(center, spot, room) + kUp * lift;
}

}  // namespace

bool Zolt_FixedCamera::HasLost(const CameraSubject& car) {
    constexpr float kPatienceSeconds = 0.4f;
    const float distance = glm::distance(car.Center(), Owner().Position());
    const bool hidden = car.Clearance(car.Center(), Owner().Position()) < distance - 1;
    // Any clear frame resets the count, so a short obstruction does not make the camera move on.
    hiddenSeconds_ = hidden ? hiddenSeconds_ + Time::Delta() : 0;
    // `reach_` starts at 0, so the first shot picks a spot even when the snapshot is not marked as
    // a cut.
    return car.isCut || distance > reach_ || distance < car.size.z / 2 || hiddenSeconds_ > kPatienceSeconds;
}

void Zolt_FixedCamera::MoveAheadOf(const CameraSubject& car) {
    constexpr float kLeadSeconds = 1.8f;
    constexpr Vec3 kStand{5, 2, 12};
    const Vec3 travel = ProjectOnPlane(car.velocity, kUp);
    const float speed = glm::length(travel);
    // Below 1 m/s the velocity gives no dependable direction, so the nose decides what counts as
    // ahead.
    const Quat along = speed > 1 ? LookRotation(travel) : AngleAxis(car.Heading(), kUp);
    side_ = -side_;
    // At 20 m/s the reach is 22 + 36 = 58 m while the new spot lies 12 + 36 = 48 m ahead, so the
    // car is not out of reach as soon as the camera has moved.
    reach_ = maxDistance + speed * kLeadSeconds;
    hiddenSeconds_ = 0;
    const Vec3 offset{kStand.x * side_, kStand.y, kStand.z + speed * kLeadSeconds};
    Owner().SetPosition(InSightOf(car, car.Center() + along * offset));
}

CameraShot Zolt_FixedCamera::Shoot(const CameraSubject& car) {
    // Moving comes first, since both the aim and the lens below depend on the final position.
    if (HasLost(car)) MoveAheadOf(car);
    Owner().LookAt(car.Center());
    const float distance = glm::distance(car.Center(), Owner().Position());
    // A 4.6 m car is framed 7.82 m high, which at 20 m takes about 22 degrees.
    return {Owner().WorldPose(), std::clamp(FieldOfViewFor(car.size.z * 1.7f, distance), 12.0f, 60.0f)};
}

void Zolt_FixedCamera::Describe(TypeBuilder<Zolt_FixedCamera>& type) {
    type.Field("maxDistance", &Zolt_FixedCamera::maxDistance);
}

CameraShot Zolt_CinematicCamera::Shoot(const CameraSubject& car) {
    seconds_ = car.isCut ? 0 : Repeat(seconds_ + Time::Delta(), kSweepSeconds * std::size(kSweeps));
    heading_ = LerpAngle(heading_, car.Heading(), car.isCut ? 1 : ApproachFactor(2.5f, Time::Delta()));

    // At 13 seconds this picks index 2, and the line below finds it one sixth of the way through.
    // The remainder keeps the index inside the table should rounding bring the time up to the full
    // length.
    const Sweep& sweep = kSweeps[static_cast<size_t>(seconds_ / kSweepSeconds) % std::size(kSweeps)];
    const Vec2 angles = Lerp(sweep.from, sweep.to, Repeat(seconds_, kSweepSeconds) / kSweepSeconds);
    const float height = car.size.z * sweep.framing;
    // Inverts FieldOfViewFor: 4.6 * 0.95 = 4.37 m of height at 45 degrees needs about 5.3 m. With
    // nothing in the way the shot therefore ends up at `targetFOV`, which must lie between 0 and
    // 180 for this to work.
    const float distance = height / 2 / std::tan(targetFOV / 2 * kDegToRad);
    Owner().SetPosition(
        InSightOf(car, car.Center() - FromEuler(angles.y, heading_ + angles.x, 0) * kForward * distance));
    Owner().LookAt(car.Center());
    // Where a wall keeps it closer, a wider lens still shows the whole car.
    return {Owner().WorldPose(), FieldOfViewFor(height, glm::distance(car.Center(), Owner().Position()))};
}

void Zolt_CinematicCamera::Describe(TypeBuilder<Zolt_CinematicCamera>& type) {
    type.Field("targetFOV", &Zolt_CinematicCamera::targetFOV);
}

void Zolt_FOVForCinematicCamera::Describe(TypeBuilder<Zolt_FOVForCinematicCamera>& type) {
    using Self = Zolt_FOVForCinematicCamera;
    // The reference is looked up among the parents at creation. While it is set, FOV overwrites
    // the camera's `targetFOV` every frame, so a value set there directly does not last.
    type.State("cinematicCamera", &Self::cinematicCamera).Field("FOV", &Self::FOV);
}
