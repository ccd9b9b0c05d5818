#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"

class SceneObject;
class Zolt_CarController;

/// Where a camera stands, and its vertical opening angle.
struct CameraShot {
    Pose pose;
    float fieldOfView = 60;
};

/// A car as the cameras see it in one frame.
struct CameraSubject {
    Ref<SceneObject> object;
    Pose pose;
    Vec3 velocity;  ///< m/s.
    Vec3 size;
    bool isTowing = false;
    /// Nothing carries over from the last frame: the car or the view is new, or the car was teleported.
    bool isCut = false;

    Vec3 Center() const { return pose.TransformPoint(kUp * (size.y / 2)); }
    float Kmh() const;
    /// Degrees about the vertical; steady while the car pitches or rolls.
    float Heading() const;
    /// How far a camera can get from `from` towards `to` before it touches anything but a car or a post.
    float Clearance(Vec3 from, Vec3 to) const;
};

/// Watches a car from frame to frame, to tell driving from teleporting.
class SubjectTracker {
public:
    CameraSubject Observe(Zolt_CarController& car);
    /// Makes the next frame a cut.
    void Forget() { last_.reset(); }
    /// The car as last observed.
    CameraSubject Last() const { return last_.value_or(CameraSubject{}); }

private:
    std::optional<CameraSubject> last_;
};
