#pragma once

#include <span>

#include "vehicle/core/markers.h"

/// A place on a closed loop of at least two waypoints, which must outlive it.
class RouteCursor {
public:
    using Route = std::span<const Ref<Zolt_Waypoint>>;

    /// The place nearest to `position` on the leg that ends at waypoint `next`, or on a later one if that is passed.
    RouteCursor(Route route, int next, Vec3 position);
    /// The place nearest to `position` on the whole loop.
    static RouteCursor Nearest(Route route, Vec3 position);

    Vec3 Position() const { return position_; }
    Vec3 Direction() const { return Normalized(Point(next_) - Point(next_ - 1)); }
    int NextIndex() const { return next_; }
    const Zolt_Waypoint& Next() const { return *route_[next_]; }

    /// Moves on to the next waypoint, but no further than `limit`. Returns how far it went.
    float Step(float limit);
    RouteCursor Ahead(float distance) const;

private:
    int Wrapped(int index) const { return WrapIndex(index, static_cast<int>(route_.size())); }
    Vec3 Point(int index) const { return route_[Wrapped(index)]->Owner().Position(); }

    Route route_;
    int next_;
    Vec3 position_;
};
