#pragma once

#include "engine/core/type_builder.h"
#include "vehicle/camera/camera_subject.h"

/// The view from behind a car. Only angles and lengths are eased, never the position, so the car stands still in the
/// picture however fast it goes and however uneven the frames are.
class ChaseRig {
public:
    float distance = 5;  ///< Metres behind the car's tail.
    float pitch = 7;     ///< Degrees by which the camera stands above the roof line.
    float minimumFOV = 52;
    float maximumFOV = 68;
    float turnLag = 0.22f;  ///< Seconds by which the view trails the car's heading.
    /// How far the view follows the direction of travel in a slide: 0 stays behind the car, 1 looks along its path.
    float driftFollow = 0.55f;

    /// `orbit` is degrees right and down; `zoom` scales the distance.
    CameraShot Shoot(const CameraSubject& car, Vec2 orbit, float zoom);
    /// The eased heading and speed from high above.
    CameraShot ShootFromAbove(const CameraSubject& car, float orbitX, float zoom);

    static void Describe(TypeBuilder<ChaseRig>& type);

private:
    void Follow(const CameraSubject& car);
    float WantedYaw(const CameraSubject& car) const;
    Vec3 Pivot(const CameraSubject& car) const;
    void EaseRoom(const CameraSubject& car, float share);

    float yaw_ = 0;
    float yawRate_ = 0;
    float slope_ = 0;
    float height_ = 0;
    float kmh_ = 0;
    float surge_ = 0;
    float towing_ = 0;
    float reversingSeconds_ = 0;
    float roomShare_ = 1;
    float cramped_ = 0;
};
