#pragma once

#include "content/scenery/scenery.h"

/// The ordinary buildings. Each fills a parcel, whose site is at its middle and faces the street.
namespace City {

struct Parcel {
    Site site;
    /// Its frontage and its depth.
    Vec2 size;
};

struct TownhouseSpec {
    /// Counting the ground floor.
    int floors = 4;
    /// For each wall, clockwise from the front: the first floor that no neighbour hides.
    std::array<int, 4> firstOpenFloor{};
    /// Empty for a house without a shop.
    std::string shopName;
};

void BuildTownhouse(const Parcel& parcel, const TownhouseSpec& spec);
/// Any `design` is valid; neighbouring numbers look different.
void BuildTower(const Parcel& parcel, int design, const std::string& shopName);
/// The city's tallest landmark.
void BuildSpire(const Parcel& parcel);
/// A family house in its garden.
void BuildSuburbanHouse(const Parcel& parcel);
void BuildWarehouse(const Parcel& parcel, const std::string& name);
/// Shipping containers, `rows` side by side along x and up to `height` high.
void BuildContainerStack(const Site& site, int rows, int height);

/// Two or fewer storeys of windows under a pitched roof, with a door in front.
void BuildHouseBody(const Site& site, Vec2 size, int floors, Color wall, Color roof, Color shutters);

}  // namespace City
