#pragma once

#include "engine/physics/detail/fixture.h"

namespace Physics::detail {

/// The layers and the pairs of colliders that pass through each other.
class CollisionFilters {
public:
    void IgnoreLayers(Layer a, Layer b, bool ignore);
    /// False if that was so already.
    bool IgnorePair(const Collider& a, const Collider& b, bool ignore);

    bool Allow(const Fixture& a, const Fixture& b) const;

private:
    struct Pair {
        ObjectId a;
        ObjectId b;

        bool Is(ObjectId x, ObjectId y) const { return (a == x && b == y) || (a == y && b == x); }
    };

    std::array<LayerMask, 32> ignoredLayers_;
    std::vector<Pair> ignoredPairs_;
};

}  // namespace Physics::detail
