/*
 * Places a position on one leg of a waypoint loop and walks on from there leg by leg, passing at
 * most as many legs as the loop has.
 */
#include "vehicle/ai/route_cursor.h"

RouteCursor::RouteCursor(Route route, int next, Vec3 position) : route_(route), next_(Wrapped(next)) {
    for (size_t legs = 0; legs < route.size() && glm::dot(position - Point(next_), Direction()) >= 0; ++legs) {
        next_ = Wrapped(next_ + 1);
    }
    const Vec3 start = Point(next_ - 1);
    // A position behind the leg's start is held at that start.
    position_ = start + Direction() * std::max(glm::dot(position - start, Direction()), 0.0f);
}

RouteCursor RouteCursor::Nearest(Route route, Vec3 position) {
    const auto distance = [position](Ref<Zolt_Waypoint> waypoint) {
        return glm::distance(waypoint->Owner().Position(), position);
    };
    // The constructor moves on to the following leg if the position is already past the nearest
    // waypoint.
    return {route, static_cast<int>(std::ranges::min_element(route, {}, distance) - route.begin()), position};
}

float RouteCursor::Step(float limit) {
    const Vec3 target = Point(next_);
    const float distance = glm::distance(position_, target);
    position_ = MoveTowards(position_, target, limit);
    // Landing exactly on the waypoint counts as reaching it, so the next step begins on the
    // following leg.
    if (distance <= limit) next_ = Wrapped(next_ + 1);
    return std::min(distance, limit);
}

RouteCursor RouteCursor::Ahead(float distance) const {
    RouteCursor cursor = *this;
    for (size_t legs = 0; legs < route_.size() && distance > 0; ++legs) distance -= cursor.Step(distance);
    return cursor;
}
