#pragma once

#include "content/scenery/scenery.h"

/// One outside wall. Its site is at the foot of its middle and faces outwards.
struct Facade {
    Site site;
    float width;

    /// The walls of a box of that width and depth, clockwise from the front: +z, +x, -z, -x.
    static std::array<Facade, 4> Around(const Site& site, Vec2 size);

    /// Bare glass. `light` is how brightly it shines at night, in [0, 1].
    void Pane(Vec2 center, Vec2 size, float light, Tier tier = Tier::Mid, Color glass = Palette::kGlass) const;
    /// A patch of another colour, which a pane may lie on.
    void Patch(Color color, Vec2 center, Vec2 size, Tier tier = Tier::Near) const;
    /// A glazing bar, over a pane.
    void Bar(Color color, Vec2 center, Vec2 size) const;
    /// A shelf that sticks out; `center` is that of its front.
    void Ledge(Color color, Vec2 center, Vec2 size, float reach) const;
    /// Glass with a frame and a sill, and shutters unless their colour is clear.
    void Window(Vec2 center, Vec2 size, float light, Color shutters = kClear, Tier tier = Tier::Mid) const;
    void Door(float x, Color color) const;
    /// Lit glass from the ground up, between mullions.
    void Glazing(float x, Vec2 size, Color frame) const;
};

/// How brightly some window shines at night; about half stay dark.
float WindowLight(RandomStream& dice);

/// Each is solid, from its lowest edge to its top, so that the walking camera stops at it as it climbs a wall.
namespace Roofs {

/// Slopes in from the eaves on all sides, by `inset`, to a ridge or a flat top.
void Hipped(const Site& site, Color color, float eaves, Vec2 size, float rise, float inset);
/// A ridge along z, with gables in the wall's colour.
void Gabled(const Site& site, Color color, Color wall, float eaves, Vec2 size, float rise);
/// A cornice around a flat roof, with machinery on it.
void Flat(const Site& site, Color cornice, float height, Vec2 size);

}  // namespace Roofs
