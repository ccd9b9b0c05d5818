#pragma once

#include "engine/core/color.h"

/// The sky and the light that it gives. It starts as a clear morning; a weather system rewrites it every frame.
struct Environment {
    /// Unit vector towards the sun, or at night the moon.
    Vec3 sunDirection{0.7071f, 0.5997f, -0.3747f};
    /// What a white surface gains by facing it.
    Color sunColor = Color::Hex(0x7F6C48);
    /// The disc in the sky; its alpha fades it.
    Color sunDisc{1, 0.96f, 0.84f};
    /// What a white surface in the shade shows, facing up and facing down.
    Color skyLight = Color::Hex(0xA3B0CE);
    Color groundLight = Color::Hex(0xA3A0A4);

    Color zenith = Color::Hex(0x3C86E0);
    /// The haze has this colour too.
    Color horizon = Color::Hex(0xC6E2F5);
    Color cloudColor = kWhite;
    /// From 0, none, to 1, overcast.
    float cloudCover = 0.3f;
    float stars = 0;

    /// The distance at which haze hides half of a surface's colour.
    float hazeDistance = 900;

    /// 0 by day, 1 at night: turns on night emission and night-only lights.
    float night = 0;
    /// How hard it rains, and how wet the ground is, in [0, 1].
    float rain = 0;
    float wetness = 0;

    static Environment& Current();

    /// How much lamps matter: 0 in full daylight, 1 from twilight on.
    float Darkness() const;
    /// The share of a colour that haze hides at that distance.
    float HazeAt(float distance) const;
};
