#pragma once

#include "content/scenery/scenery.h"

/// Each plant takes its size and shade from where it stands. Trunks are solid.
namespace Plants {

void Broadleaf(const Site& site, Tier tier = Tier::Mid, float scale = 1);
void Blossom(const Site& site, Tier tier = Tier::Mid);
void Cypress(const Site& site, Tier tier = Tier::Mid);
void Pine(const Site& site, Tier tier = Tier::Mid);
void Palm(const Site& site);
/// One of the garden and woodland trees.
void AnyTree(const Site& site, Tier tier = Tier::Mid);
/// A few triangles and no collider, for woods that cannot be reached.
void DistantTree(const Site& site);

void Bush(const Site& site, float radius = 0.9f);
/// Along x, and solid.
void Hedge(const Site& site, float length, float height = 1.2f);
void FlowerBed(const Site& site, Vec2 size);
/// A faceted lump of twenty triangles: a crown, a bush or a boulder.
void Lump(MeshBuilder& mesh, RandomStream& dice, Color color, Vec3 center, Vec3 radii);

}  // namespace Plants
