#pragma once

#include "engine/scene/component.h"

enum class LightType {
    Point,
    Spot,  ///< Shines along its object's +z.
    /// A lamp that hangs above the ground and lights a disc of radius `range` below it, and whatever stands there.
    /// Hundreds cost no more than one: use it for street lamps and canopies.
    Pool,
};

/// A lamp. It casts no shadows, and daylight all but drowns it. A surface takes the four point and spot lights that
/// matter most to the view.
class Light final : public Component {
public:
    LightType type = LightType::Point;
    Color color = kWhite;
    /// At 1, a surface close by shows about its own colour.
    float intensity = 1;
    /// Where its light ends, in metres. At 0 it lights nothing, and only its glow is seen.
    float range = 10;
    /// A spot's whole opening angle.
    float spotAngle = 60;
    /// The diameter in metres of the halo around the lamp itself; a spot's is seen only from in front.
    float glowSize = 0;
    /// Fades in at dusk and out at dawn.
    bool nightOnly = false;

    static void Describe(TypeBuilder<Light>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};
