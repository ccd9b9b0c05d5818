/*
 * Evaluates keyframed curves one cubic segment at a time, and builds straight-line curves by
 * choosing tangents that make the cubic a line. The segment is found by binary search, so the keys
 * must be sorted by time.
 */
#include "engine/core/curve.h"

void Keyframe::Describe(TypeBuilder<Keyframe>& type) {
    type.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void Curve::Describe(TypeBuilder<Curve>& type) { type.Field("keys", &Curve::keys); }

Curve Curve::Linear(std::initializer_list<Vec2> points) {
    Curve curve;
    for (const Vec2 point : points) {
        Keyframe key{point.x, point.y};
        if (!curve.keys.empty()) {
            Keyframe& previous = curve.keys.back();
            // Both ends get the slope of the line between them: (0, 0) to (2, 4) gives 2.
            // Neighbouring points must differ in time, since the gap is the divisor.
            previous.outTangent = key.inTangent = (key.value - previous.value) / (key.time - previous.time);
        }
        curve.keys.push_back(key);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than the time, so the span below is above zero even where
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Keyframe& from = *(next - 1);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - next->inTangent * t);
}
