#pragma once

class btManifoldPoint;
struct btCollisionObjectWrapper;

namespace Physics::detail {

/// Bullet meets each triangle and box on its own, so a body that scrapes along a barrier would crash into the edge of
/// the next piece. This mends a new contact with such an edge, which it knows by the scenery that continues beyond it,
/// and drops a contact with a triangle that lies nowhere near the triangle.
void SmoothOverSeam(btManifoldPoint& point, const btCollisionObjectWrapper& partA,
                    const btCollisionObjectWrapper& partB);

}  // namespace Physics::detail
