#pragma once

#include "content/scenery/scenery.h"

/// Road paint and kerbs. Sites are on the road's surface, with the road along z.
namespace Roads {

void Line(const Site& site, float x, float length, Color color = Palette::kRoadWhite);
void Dashes(const Site& site, float x, float length, Color color = Palette::kRoadWhite);
void Crossing(const Site& site, float roadWidth);
/// Points along +z.
void Arrow(const Site& site);
/// The outline of a parking space, open towards +z.
void Bay(const Site& site, Vec2 size, Color color = Palette::kRoadWhite);
/// Mended patches and manhole covers, which give the eye something to judge speed by.
void Wear(const Site& site, Vec2 size);

/// A level pavement with a kerb that cars can mount. It lies to the right of the closed `kerbLine`, and reaches to
/// `backLine`, which has as many points. The site is at the pavement's height.
void Pavement(const Site& site, const Outline& kerbLine, const Outline& backLine, float kerbHeight);
/// The joints between the slabs of a paved area.
void Joints(const Site& site, Vec2 size, float pitch, Color paving);

}  // namespace Roads
