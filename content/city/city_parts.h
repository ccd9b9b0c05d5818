#pragma once

#include "content/city/city_plan.h"
#include "content/scenery/scenery.h"

/// The parts that the city's scenery is drawn up from.
namespace City {

/// Carriageways, paint, pavements and what stands on them.
void BuildStreets(const Site& world, const CityPlan& plan);
/// The land inside each block's pavement, apart from the places.
void BuildBlocks(const Site& world, const CityPlan& plan);
void BuildSquare(const Site& world, Rect land);
void BuildPark(const Site& world, Rect land);
/// The quay and the marina, south of the ring road.
void BuildHarbour(const Site& world, const CityPlan& plan);
/// The beach, east of the ring road.
void BuildBeach(const Site& world, const CityPlan& plan);
/// The houses and hills to the north and west, the sea, and the unseen walls that close the city in.
void BuildSurroundings(const Site& world, const CityPlan& plan);

void BuildLot(const Site& world, const LotPlan& lot);
void BuildBazaar(const Site& world, const BazaarPlan& bazaar);
void BuildShowroom(const Site& world, const ShowroomPlan& showroom);
void BuildGarage(const Site& world, const GaragePlan& garage);
void BuildBank(const Site& world, const BankPlan& bank, bool domed);
void BuildHouse(const Site& world, const HousePlan& house);
/// The yacht and its pier.
void BuildYacht(const Site& world, const YachtPlan& yacht);
/// A hull whose bow points along +z, with its site at the waterline.
void BuildHull(const Site& site, Vec2 size, float freeboard, Color side, Color stripe, Color deck);

/// Adds the park's ground, which is a terrain and so no part of the scenery's colliders.
void AddParkTerrain(SceneObject& parent, Rect land);

/// What is left of an area once the holes are cut out.
std::vector<Rect> Without(Rect area, const std::vector<Rect>& holes);
bool Overlaps(Rect a, Rect b);
/// The land inside the pavement that runs around the outside of the ring road.
inline Rect InsideOuterPavement(const CityPlan& plan) { return Inset(plan.ringRoad, -kRoadHalfWidth - kPavementWidth); }

}  // namespace City
