/*
 * Holds the layers and collider pairs that are to ignore each other and answers whether two
 * fixtures may touch.
 */
#include "engine/physics/detail/collision_filters.h"

namespace Physics::detail {

void CollisionFilters::IgnoreLayers(Layer a, Layer b, bool ignore) {
    // Both directions are stored, so Allow needs to look up just one.
    for (const auto& [own, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& mask = ignoredLayers_[static_cast<size_t>(own)];
        mask = ignore ? mask.With(other) : mask.Without(other);
    }
}

bool CollisionFilters::IgnorePair(const Collider& a, const Collider& b, bool ignore) {
    // Pairs with a destroyed collider are dropped on each call, so they do not pile up.
    std::erase_if(ignoredPairs_, [](const Pair& pair) { return !pair.a.Find() || !pair.b.Find(); });
    const bool wasIgnored = std::erase_if(ignoredPairs_, [&](const Pair& pair) { return pair.Is(a.Id(), b.Id()); }) > 0;
    if (ignore) ignoredPairs_.push_back({a.Id(), b.Id()});
    // True if this call changed anything.
    return ignore != wasIgnored;
}

bool CollisionFilters::Allow(const Fixture& a, const Fixture& b) const {
    if (ignoredLayers_[static_cast<size_t>(a.GetLayer())].Contains(b.GetLayer())) return false;
    return std::ranges::none_of(ignoredPairs_,
                                [&](const Pair& pair) { return pair.Is(a.Source().Id(), b.Source().Id()); });
}

}  // namespace Physics::detail
