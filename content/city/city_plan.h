#pragma once

#include <array>
#include <vector>

#include "content/scenery/place.h"

/// Where everything in the city is, worked out from assets/city.json. All poses are in world space and on the ground,
/// unless they are a camera's. Flat things such as rectangles are in (x, z), with north along +z.
namespace City {

/// Pavements and plots are at height 0, and carriageways a kerb below.
inline constexpr float kRoadLevel = -0.12f;
inline constexpr float kSeaLevel = -2;
inline constexpr float kRoadHalfWidth = 6;
inline constexpr float kPavementWidth = 4;
/// From the middle of a street to the middle of a lane, which leaves room for a parked car between it and the kerb.
inline constexpr float kLaneOffset = 2.5f;
/// A space for one car parked along the kerb, from the kerb outwards and along it.
inline constexpr Vec2 kKerbSpace{2.05f, 6.2f};

/// Something that is bought by walking up to it.
struct Offer {
    Pose standingSpot;  ///< Faces what is for sale, with 1.5 m of free room all round.
    Pose cutsceneCamera;
};

/// The pad of a parked or bazaar car, which its trading area covers exactly, centred on the car's pose.
inline constexpr Vec2 kCarBay{5, 7};

struct LotPlan : Place {
    Pose playerStart;
    /// Points up a street that no traffic uses or crosses for more than 100 m.
    Pose starterCar;
    std::array<Pose, 6> slots;  ///< 7 m apart.
};

struct BazaarPlan : Place {
    std::array<Pose, 8> spawnPoints;  ///< At least 8 m apart.
};

struct ShowroomPlan : Place {
    struct Stand {
        Pose car;  ///< It can drive straight out.
        Offer offer;
    };
    std::array<Stand, 4> stands;
};

struct BankPlan : Place {
    Pose standingSpot;
};

/// One moving part of a gate. `AddGateLeaf` gives it its look and its collider.
struct GateLeaf {
    /// At its hinge or trailing end; the leaf reaches along +x from there.
    Pose closed;
    float length = 0;
    Color color;
    /// From closed to open, in the leaf's own axes: metres, and Euler angles.
    Vec3 moveAmount;
    Vec3 rotateAmount;
};

struct GatePlan {
    Pose pose;  ///< The middle of the opening, with +z towards the street.
    float width = 0;
    /// Reaches out to both sides, so that the gate is open by the time a car gets there.
    Zone approach;
    /// Two that swing inwards, or one that slides.
    std::vector<GateLeaf> leaves;
};

enum class HouseStyle { Cottage, Villa, Manor };

struct HousePlan : Place {
    HouseStyle style = HouseStyle::Cottage;
    Offer offer;  ///< Outside the wall.
    std::vector<GatePlan> gates;
};

/// The place is the pier, whose +z points to the quay.
struct YachtPlan : Place {
    Pose mooring;  ///< The middle of the yacht at the waterline, with +z towards the bow.
    float length = 0;
    Offer offer;
    Pose rentSpot;  ///< Standing room further along the pier.
};

struct GaragePlan : Place {
    Zone trigger;      ///< On the display spot, so that a car which drives out does not cross it again.
    Pose displaySpot;  ///< In the hall, facing the door, with 8 m free all round and 6 m above.
};

enum class District { Downtown, Town, Suburb, Warehouses, Square, Park };

struct Block {
    District district = District::Town;
    /// Between the middles of the streets around it.
    Rect cell;

    Rect Kerb() const { return {cell.min + kRoadHalfWidth, cell.max - kRoadHalfWidth}; }
    /// Inside the pavement.
    Rect Land() const { return {Kerb().min + kPavementWidth, Kerb().max - kPavementWidth}; }
};

/// From the middle of one junction to that of the next, northwards or eastwards.
struct Street {
    Vec2 from;
    Vec2 to;
};

struct CityPlan {
    LotPlan lot;
    BazaarPlan bazaar;
    ShowroomPlan showroom;
    GaragePlan garage;
    std::vector<BankPlan> banks;  ///< The first is across the street from the lot.
    std::vector<FuelStationPlan> fuelStations;
    std::vector<HousePlan> houses;  ///< From the humblest to the grandest, as are the yachts.
    std::vector<YachtPlan> yachts;

    /// Closed loops in the right-hand lane, on the road's surface: the last point leads to the first. Points are at
    /// most 20 m apart, and closer in corners. No loop crosses or shares a lane with another.
    std::vector<std::vector<Vec3>> trafficLoops;

    /// The middles of spaces along the kerbs where a car may be left: on the carriageway beside the lane, never at a
    /// junction, a crossing or the frontage of a place, nor ahead of the starter car. They face the way that the lane
    /// beside them runs, and follow each other in rows.
    std::vector<Pose> kerbSpaces;

    std::vector<Block> blocks;
    std::vector<Street> streets;
    /// The middle of the outermost streets.
    Rect ringRoad;
    /// The land that can be reached, apart from the piers.
    Rect shore;
    /// All that can be reached.
    Rect bounds;
    /// Where the tallest tower stands, on the corner of a downtown block.
    Vec2 spire;

    std::vector<std::string> shopNames;
    std::vector<std::string> warehouseNames;

    /// Every place that stands on a block.
    std::vector<const Place*> Plots() const;

    /// The run's plan.
    static const CityPlan& Get();
};

/// The ground that a place covers. Places face along an axis.
Rect AreaOf(const Place& place);

}  // namespace City
