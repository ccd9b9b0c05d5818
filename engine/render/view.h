#pragma once

#include <array>

#include "engine/render/environment.h"
#include "engine/scene/layer.h"

class Camera;

/// The space that a view and projection matrix keeps.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May hold for a box just outside a corner, but never fails for one that is inside.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes_;
};

/// A camera at one moment, as the passes need it.
struct View {
    explicit View(const Camera& camera);

    const Camera& camera;
    Pose eye;
    Vec2 pixelSize;
    /// A picture for a texture is drawn upside down, since textures start with their top row.
    bool flipped;
    /// From a world position less the eye's, which keeps its precision far from the origin.
    Mat4 offsetToClip;
    Frustum frustum;
    /// The scene's, or for a plan an even light.
    Environment environment;
    /// From the eye towards the camera's subject, and how far along it things are stippled; 0 for none.
    Vec3 sightLine;
    float seeThroughReach = 0;
    /// How much wider the stippled cone grows for each metre along that line.
    float sightSpread = 0;
    /// The share of pixels left out in the cone: all once the camera is so close that the subject is in reach too.
    float seeThroughMost = 0;
    /// Encloses what is stippled: empty if nothing is.
    Bounds seeThrough;

    Vec3 Forward() const { return eye.rotation * kForward; }
};

inline Bounds BoundsAround(Vec3 center, float radius) { return {center - radius, center + radius}; }

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// 0 inside.
inline float DistanceTo(const Bounds& box, Vec3 point) {
    return glm::distance(glm::clamp(point, box.min, box.max), point);
}
