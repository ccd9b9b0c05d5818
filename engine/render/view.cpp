/*
 * Works out from a camera what stays fixed while its view is drawn: matrices, frustum, light and
 * the cone that is stippled between the eye and the subject. Members are initialised in the order
 * in which they are declared, and later ones use earlier ones: `offsetToClip` needs `flipped`, and
 * `frustum` needs `eye` and `offsetToClip`.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"

namespace {

Environment PlanLighting() {
    return {.sunDirection = kUp,
            .sunColor = {0.2f, 0.2f, 0.2f},
            .skyLight = {0.8f, 0.8f, 0.8f},
            .groundLight = {0.6f, 0.6f, 0.6f},
            .hazeDistance = 1e9f};
}

// The conjugate of a unit quaternion is its inverse, so this turns world directions into the
// camera's. There is no translation: positions must have the eye's subtracted first.
Mat4 OffsetToClip(const Camera& camera, bool flipped) {
    return glm::scale(Mat4(1), {1, flipped ? -1 : 1, 1}) * camera.ProjectionMatrix() *
           glm::mat4_cast(glm::conjugate(camera.Owner().Rotation()));
}

}  // namespace

Frustum::Frustum(const Mat4& worldToClip) {
    // GLM indexes a matrix by column, so it is transposed to get at the rows. A point is inside
    // where -w <= x, y, z <= w, which gives two planes for each axis, facing inwards. They are not
    // normalised, so only the sign of a result means anything.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis] = rows[3] + rows[axis];
        planes_[axis + 3] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vec3 center = (box.min + box.max) / 2.0f;
    const Vec3 half = box.max - center;
    return std::ranges::all_of(planes_, [&](Vec4 plane) {
        // Tests the corner that lies farthest along the plane's normal. For a box from 0 to 2 in x
        // and the plane x >= 1.5, that is 1 + 1 - 1.5 = 0.5, so it touches.
        return glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

View::View(const Camera& camera)
    : camera(camera),
      eye(camera.Owner().WorldPose()),
      pixelSize(camera.PixelSize()),
      flipped(camera.targetTexture != nullptr),
      offsetToClip(OffsetToClip(camera, flipped)),
      frustum(glm::translate(offsetToClip, -eye.position)),
      environment(camera.orthographic ? PlanLighting() : Environment::Current()) {
    // The cone's width at the eye, and the reach of the stippling all around it, in the surface shader.
    constexpr float kNarrowest = 0.1f;
    constexpr float kNearEye = 2.5f;
    constexpr float kMostStippled = 0.94f;  // As the surface shader leaves out of what is not the subject.
    const Vec3 line = camera.subject - eye.position;
    // Leaves the cone's fields at their defaults. A line of almost no length has no direction to
    // normalise.
    if (camera.seeThroughReach <= 0 || camera.orthographic || glm::length(line) < 1e-3f) return;
    sightLine = glm::normalize(line);
    seeThroughReach = camera.seeThroughReach;
    sightSpread = camera.subjectRadius / glm::length(line);
    const float pastSubject = seeThroughReach - glm::length(line);
    // With a radius of 0.5 and a reach that ends 0.25 past the subject, this is halfway from 0.94
    // to 1: 0.97.
    seeThroughMost = Lerp(kMostStippled, 1, InverseLerp(0, camera.subjectRadius, pastSubject));
    seeThrough = BoundsAround(eye.position, kNearEye);
    seeThrough.Include(
        BoundsAround(eye.position + sightLine * seeThroughReach, kNarrowest + seeThroughReach * sightSpread));
}
