#pragma once

#include "content/scenery/scenery.h"

/// Street furniture. Whatever is long runs along x and is centred on its site. A roof is solid as well as what stands
/// under it, so that the walking camera is stopped by it and not let in among its panels.
namespace Props {

/// Its arm reaches out along +z, over the road.
void StreetLamp(const Site& site);
/// A short post with a globe, for squares, paths and piers.
void Lantern(const Site& site);
void Floodlight(const Site& site);
void Bench(const Site& site);
void Bin(const Site& site);
void Hydrant(const Site& site);
void BusShelter(const Site& site);
void Parasol(const Site& site, Color color);
void Flag(const Site& site, Color color);
/// A planted tub.
void Planter(const Site& site);
void TyreStack(const Site& site, int tyres);
/// A market counter under a striped roof.
void Stall(const Site& site, Color color);
/// Seen from anywhere, and not solid.
void WindTurbine(const Site& site);

/// Not solid: it marks where a collider already is.
void Railing(const Site& site, float length, Color color);
void PicketFence(const Site& site, float length);
/// Solid, with a coping.
void Wall(const Site& site, float length, float height, Color color);

/// Slopes down from a wall, whose face is at z = 0.
void Awning(const Site& site, float width, float reach, Color color);
/// Pennants on a sagging line.
void Bunting(const Site& site, Vec3 from, Vec3 to);

}  // namespace Props

/// Lit signs, white on a colour.
namespace Signs {

/// Faces +z, with its back at the centre's z.
void Board(const Site& site, const std::string& text, Color color, Vec3 center, Vec2 size);
/// Read from both sides, on a post.
void Pylon(const Site& site, const std::string& text, Color color, float height, float width = 7);
/// Read from both sides, above a way through.
void Gantry(const Site& site, const std::string& text, Color color, float span, float clearance, Vec2 size);

}  // namespace Signs
