/*
 * Turns the city file into the CityPlan that the scenery is built from. CityFile and PlaceEntry
 * mirror what is read; MakePlan validates it first, then gives each place its size, spots and
 * cameras, and derives blocks, streets and traffic loops from the grid and circuits. Kerb parking
 * comes after those, because it has to look up the finished streets, blocks and plots.
 * CityPlan::Get is the way in from outside. Plan coordinates are Vec2, whose y is the world's z,
 * growing northwards.
 */
#include "content/city/city_plan.h"

#include <fmt/format.h>

#include "content/city/city_parts.h"
#include "content/meshes/outlines.h"
#include "content/palette.h"
#include "engine/core/guard.h"
#include "engine/scene/resources.h"

namespace City {
namespace {

/// Metres from the middle of the city: its streets, its shore and its places keep well inside this, and a number
/// beyond it would have the ground and the map drawn over millions of square kilometres.
const Bounded kInTheWorld{-5000, 5000};

struct PlaceEntry {
    std::string name;
    Vec2 center;
    float facing = 0;
    Color accent;

    // The file gives only a position and a heading; sizes are fixed in code by the Plan functions,
    // since their spots are laid out to fit.
    Place WithSize(Vec2 size) const { return {name, accent, {Lift(center), AngleAxis(facing, kUp)}, size}; }

    static void Describe(TypeBuilder<PlaceEntry>& type) {
        type.Field("name", &PlaceEntry::name).Field("center", &PlaceEntry::center).With(kInTheWorld);
        type.Field("facing", &PlaceEntry::facing).Field("accent", &PlaceEntry::accent);
    }
};

struct CityFile {
    std::vector<float> streetsX;
    std::vector<float> streetsZ;
    /// A letter for each cell between the streets, north at the top. Neighbours with one capital form a single block.
    std::vector<std::string> districts;
    Rect shore;
    Vec2 spire;
    PlaceEntry lot, bazaar, showroom, garage;
    std::vector<PlaceEntry> banks, fuelStations, houses, yachts;
    /// Rectangles of streets, driven clockwise: with right turns only, traffic never has to give way. They must not
    /// overlap, or two would share a lane or cross.
    std::vector<Rect> trafficCircuits;
    std::vector<std::string> shopNames, warehouseNames;

    int Columns() const { return static_cast<int>(streetsX.size()) - 1; }
    int Rows() const { return static_cast<int>(streetsZ.size()) - 1; }
    Vec2 Junction(int column, int row) const { return {streetsX[column], streetsZ[row]}; }

    /// Rows count from the south. Blank outside the grid.
    char Letter(int column, int row) const {
        // The file lists rows from the north, so with three rows, row 0 reads districts[2]. The
        // blank outside the grid is no capital, which lets callers ask about neighbours beyond the
        // border and get "not joined".
        const bool inside = column >= 0 && column < Columns() && row >= 0 && row < Rows();
        return inside ? districts[Rows() - 1 - row][column] : ' ';
    }
    bool Joined(int column, int row, int otherColumn, int otherRow) const {
        return std::isupper(Letter(column, row)) && Letter(column, row) == Letter(otherColumn, otherRow);
    }

    static void Describe(TypeBuilder<CityFile>& type) {
        using F = CityFile;
        type.Field("streetsX", &F::streetsX).With(kInTheWorld).Field("streetsZ", &F::streetsZ).With(kInTheWorld);
        type.Field("districts", &F::districts).Field("shore", &F::shore).With(kInTheWorld);
        type.Field("spire", &F::spire).With(kInTheWorld).Field("lot", &F::lot).Field("bazaar", &F::bazaar);
        type.Field("showroom", &F::showroom).Field("garage", &F::garage).Field("banks", &F::banks);
        type.Field("fuelStations", &F::fuelStations).Field("houses", &F::houses).Field("yachts", &F::yachts);
        type.Field("trafficCircuits", &F::trafficCircuits).With(kInTheWorld);
        type.Field("shopNames", &F::shopNames).Field("warehouseNames", &F::warehouseNames);
    }
};

void Require(bool holds, std::string_view complaint) {
    if (!holds) throw FatalError(fmt::format("city.json: {}", complaint));
}

// Has to pass before anything calls Letter or Junction, which index without checks. A single
// street in either direction gives zero cells and is refused as well.
void Validate(const CityFile& file) {
    const auto fillsRow = [&](const std::string& row) { return std::ssize(row) == file.Columns(); };
    Require(file.Rows() > 0 && file.Columns() > 0 && std::ssize(file.districts) == file.Rows() &&
                std::ranges::all_of(file.districts, fillsRow),
            "districts needs one letter for each cell between the streets");
    Require(!file.shopNames.empty() && !file.warehouseNames.empty(), "shops and warehouses need names");
}

District DistrictOf(char letter) {
    constexpr std::string_view kLetters = "dtswop";  // In the order of the enumerators.
    // The position found becomes the enumerator, so 'w' gives 3. Case is dropped here, as capitals
    // only matter for joining cells.
    const size_t index = kLetters.find(static_cast<char>(std::tolower(letter)));
    Require(index != std::string_view::npos, fmt::format("'{}' is not a district", letter));
    return static_cast<District>(index);
}

std::vector<Block> PlanBlocks(const CityFile& file) {
    std::vector<Block> blocks;
    for (int row = 0; row < file.Rows(); ++row) {
        for (int column = 0; column < file.Columns(); ++column) {
            // Leaves each joined block to its south-western cell, which then measures it along its
            // own row and column. Two by two cells of one capital starting at (1, 0) give east = 3
            // and north = 2. The other cells aren't looked at, so joined cells must form a full
            // rectangle.
            if (file.Joined(column, row, column - 1, row) || file.Joined(column, row, column, row - 1)) continue;
            int east = column + 1;
            int north = row + 1;
            while (file.Joined(column, row, east, row)) ++east;
            while (file.Joined(column, row, column, north)) ++north;
            blocks.push_back(
                {DistrictOf(file.Letter(column, row)), {file.Junction(column, row), file.Junction(east, north)}});
        }
    }
    return blocks;
}

std::vector<Street> PlanStreets(const CityFile& file) {
    std::vector<Street> streets;
    // Includes the last junction each way, so the northern and eastern borders get their streets.
    // Each junction adds at most the piece north of it and the piece east of it, and none where
    // the cells on both sides are joined. A grid of 2 by 2 separate cells gives 12 pieces.
    for (int row = 0; row <= file.Rows(); ++row) {
        for (int column = 0; column <= file.Columns(); ++column) {
            const Vec2 from = file.Junction(column, row);
            if (row < file.Rows() && !file.Joined(column, row, column - 1, row)) {
                streets.push_back({from, file.Junction(column, row + 1)});
            }
            if (column < file.Columns() && !file.Joined(column, row, column, row - 1)) {
                streets.push_back({from, file.Junction(column + 1, row)});
            }
        }
    }
    return streets;
}

Points PlanTrafficLoop(Rect circuit) {
    constexpr float kCornerReach = 10;
    constexpr float kLongestStep = 20;
    // Driven clockwise, a circuit has its right-hand lane on the inside, hence the inset. Corners
    // are rounded before the long sides are divided, so that they are cut from the plain
    // rectangle.
    const Outline lane = Outlines::Rounded(Outlines::Corners(Inset(circuit, kLaneOffset)), kCornerReach, 4);
    return Outlines::AtHeight(Outlines::Divided(lane, kLongestStep), kRoadLevel);
}

/// Suburban drives and the warehouses' doors open onto their kerbs, and the park's paths onto its own.
bool HasKerbParking(District district) {
    return district == District::Downtown || district == District::Town || district == District::Square;
}

/// Whether cars may be left along one side of a street, which `outwards` points to.
bool MayParkBeside(const CityPlan& plan, const Street& street, Vec2 outwards) {
    // A point 1 past the road's edge, halfway along. Cells reach to the middle of their streets,
    // so it falls inside the neighbouring block's cell, or in none beyond the ring road.
    const Vec2 beyondKerb = (street.from + street.to) / 2.0f + outwards * (kRoadHalfWidth + 1);
    for (const Block& block : plan.blocks) {
        if (block.cell.Contains(beyondKerb)) return HasKerbParking(block.district);
    }
    // Outside the ring road, only the harbour's side has a kerb that people park along.
    return beyondKerb.y < plan.ringRoad.min.y;
}

std::vector<Pose> PlanKerbSpaces(const CityPlan& plan) {
    // Clear of the junction, its crossing and its stop line.
    constexpr float kFromJunction = 21;
    // The room that a car needs to turn in or out of a place, beyond its frontage.
    constexpr float kPlotMargin = kPavementWidth + 3;
    constexpr float kStarterRoad = 110;
    std::vector<Rect> keepClear;
    for (const Place* place : plan.Plots()) keepClear.push_back(Inset(AreaOf(*place), -kPlotMargin));
    // Centred 55 ahead of the starter car, the strip runs from the car to 110 in front of it. Its
    // long side lies along the world's z, which suits a lot that faces that way.
    const Pose starterRoad = plan.lot.starterCar * Pose{kForward * (kStarterRoad / 2)};
    keepClear.push_back(RectAround(Plan(starterRoad.position), {2 * kRoadHalfWidth + kPavementWidth, kStarterRoad}));

    std::vector<Pose> spaces;
    for (const Street& street : plan.streets) {
        const Vec2 along = glm::normalize(street.to - street.from);
        // Can be negative on a short street, in which case the loop over `count` doesn't run.
        const float length = glm::distance(street.from, street.to) - 2 * kFromJunction;
        const Vec2 middle = (street.from + street.to) / 2.0f;
        for (const float side : {1.0f, -1.0f}) {
            // To the right of a street that runs north is east, and of one that runs east, south.
            const Vec2 outwards = side * Vec2(along.y, -along.x);
            if (!MayParkBeside(plan, street, outwards)) continue;
            const int count = static_cast<int>(length / kKerbSpace.y);
            for (int i = 0; i < count; ++i) {
                // Centres the row on the street: four spaces sit at -1.5, -0.5, 0.5 and 1.5
                // lengths.
                const float offset = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kKerbSpace.y;
                const Vec2 center = middle + along * offset + outwards * (kRoadHalfWidth - kKerbSpace.x / 2);
                // With streets along the axes, the sum has the space's length in one component and
                // its width in the other, and abs drops the signs. A slanting street would get a
                // wrong rectangle.
                const Rect area = RectAround(center, glm::abs(along * kKerbSpace.y + outwards * kKerbSpace.x));
                if (std::ranges::any_of(keepClear, [&](Rect clear) { return Overlaps(area, clear); })) continue;
                // Cars on the left side face the other way, as traffic drives on the right.
                spaces.push_back({Lift(center, kRoadLevel), LookRotation(Lift(side * along))});
            }
        }
    }
    return spaces;
}

/// A camera, from two points in the place's own space.
Pose View(const Place& place, Vec3 eye, Vec3 target) { return place.pose * Pose{eye, LookRotation(target - eye)}; }

LotPlan PlanLot(const PlaceEntry& entry) {
    LotPlan lot{entry.WithSize({56, 36})};
    lot.starterCar = lot.Spot(0, 8);
    lot.playerStart = lot.Spot(-1.6f, 1, 13);
    constexpr std::array kSlotsX{8.0f, -8.0f, 15.0f, -15.0f, 22.0f, -22.0f};
    // Slots fill from the middle outwards, alternating sides. The table needs at least as many
    // entries as the lot has slots.
    for (size_t i = 0; i < lot.slots.size(); ++i) lot.slots[i] = lot.Spot(kSlotsX[i], 11);
    return lot;
}

BazaarPlan PlanBazaar(const PlaceEntry& entry) {
    BazaarPlan bazaar{entry.WithSize({44, 38})};
    // Two rows of four, at x = 13.5, 4.5, -4.5 and -13.5; indices 0 to 3 make the row nearer the
    // street.
    for (int i = 0; i < 8; ++i) bazaar.spawnPoints[i] = bazaar.Spot(13.5f - 9.0f * (i % 4), i < 4 ? 10 : -4);
    return bazaar;
}

ShowroomPlan PlanShowroom(const PlaceEntry& entry) {
    ShowroomPlan showroom{entry.WithSize({48, 34})};
    for (int i = 0; i < 4; ++i) {
        const float x = 15 - 10.0f * i;
        showroom.stands[i] = {showroom.Spot(x, 3),
                              {showroom.Spot(x - 3.4f, 7, 140), View(showroom, {x + 3.8f, 1.7f, 9}, {x, 0.7f, 3})}};
    }
    return showroom;
}

GaragePlan PlanGarage(const PlaceEntry& entry) {
    GaragePlan garage{entry.WithSize({40, 36})};
    garage.trigger = {garage.Spot(0, -7.5f, 180), {2.6f, 3, 2.6f}};
    garage.displaySpot = garage.Spot(0, -7.5f);
    return garage;
}

BankPlan PlanBank(const PlaceEntry& entry) {
    BankPlan bank{entry.WithSize({30, 28})};
    bank.standingSpot = bank.Spot(0, 10.5f, 180);
    return bank;
}

enum class Opening { Swinging, Sliding };

GatePlan PlanGate(const Place& house, float x, Opening opening) {
    constexpr float kWidth = 6;
    constexpr float kSetBack = 5;
    constexpr float kBehindWall = 0.55f;
    const float z = house.size.y / 2 - kSetBack;
    GatePlan gate{house.Spot(x, z), kWidth, {house.Spot(x, z), {kWidth + 1, 3, 16}}};
    if (opening == Opening::Sliding) {
        // A single leaf as wide as the opening slides aside by its full width, set back so that it
        // passes behind the wall.
        gate.leaves = {{house.Spot(x - kWidth / 2, z - kBehindWall), kWidth, Palette::kWood, {-kWidth, 0, 0}, {}}};
    } else {
        // Each leaf covers half the opening from its own post, the second turned round to reach
        // back to the middle. Opposite angles bring both to the same heading, 0 + 90 and 180 - 90,
        // so they open to the same side.
        gate.leaves = {{house.Spot(x - kWidth / 2, z), kWidth / 2, house.accent, {}, {0, 90, 0}},
                       {house.Spot(x + kWidth / 2, z, 180), kWidth / 2, house.accent, {}, {0, -90, 0}}};
    }
    return gate;
}

HousePlan PlanHouse(const PlaceEntry& entry, HouseStyle style) {
    HousePlan house{entry.WithSize({style == HouseStyle::Manor ? 56 : 40, 42}), style};
    house.offer = {house.Spot(2, 18.5f, 180), View(house, {-15, 9, 25}, {0, 3, -4})};
    house.gates = {PlanGate(house, style == HouseStyle::Manor ? 15 : 11,
                            style == HouseStyle::Villa ? Opening::Sliding : Opening::Swinging)};
    if (style == HouseStyle::Manor) house.gates.push_back(PlanGate(house, -15, Opening::Sliding));
    return house;
}

YachtPlan PlanYacht(const PlaceEntry& entry, float length) {
    YachtPlan yacht{entry.WithSize({9, 44})};
    yacht.length = length;
    // Half a length from the mooring is always z = 14, whatever the yacht's length: it lies at z =
    // 3 for 22 and at -3 for 34. Sideways, longer yachts keep further off the pier.
    yacht.mooring = yacht.Spot(yacht.size.x / 2 + 0.8f + length * 0.12f, 14 - length / 2, 180);
    yacht.mooring.position.y = kSeaLevel;
    yacht.offer = {yacht.Spot(1, 12, 110), View(yacht, {length, 6, 8 - length * 1.2f}, {8, 1, 14 - length / 2})};
    yacht.rentSpot = yacht.Spot(1, 2, 90);
    return yacht;
}

CityPlan MakePlan(const CityFile& file) {
    Validate(file);
    CityPlan plan{PlanLot(file.lot), PlanBazaar(file.bazaar), PlanShowroom(file.showroom), PlanGarage(file.garage)};
    for (const PlaceEntry& entry : file.banks) plan.banks.push_back(PlanBank(entry));
    for (const PlaceEntry& entry : file.fuelStations)
        plan.fuelStations.push_back({entry.WithSize(FuelStationPlan::kSize)});
    for (const PlaceEntry& entry : file.houses) {
        // Styles rotate with the order in the file, so inserting a house restyles those after it.
        plan.houses.push_back(PlanHouse(entry, static_cast<HouseStyle>(plan.houses.size() % 3)));
    }
    plan.bounds = plan.shore = file.shore;
    for (const PlaceEntry& entry : file.yachts) {
        plan.yachts.push_back(PlanYacht(entry, plan.yachts.empty() ? 22 : 34));
        // Only the minimum grows, which covers piers reaching past the shore to the south or west.
        plan.bounds.min = glm::min(plan.bounds.min, AreaOf(plan.yachts.back()).min);
    }
    for (const Rect circuit : file.trafficCircuits) plan.trafficLoops.push_back(PlanTrafficLoop(circuit));
    plan.blocks = PlanBlocks(file);
    plan.streets = PlanStreets(file);
    plan.ringRoad = {file.Junction(0, 0), file.Junction(file.Columns(), file.Rows())};
    // Reads the lot, the other plots, `blocks`, `streets` and `ringRoad`, so all of them must be
    // filled in by now.
    plan.kerbSpaces = PlanKerbSpaces(plan);
    plan.spire = file.spire;
    plan.shopNames = file.shopNames;
    plan.warehouseNames = file.warehouseNames;
    return plan;
}

}  // namespace

// The pointers lead into the plan's own members and vectors, and hold only while the plan stays in
// place and unchanged. Yachts are left out, so nothing on land makes room for them.
std::vector<const Place*> CityPlan::Plots() const {
    std::vector<const Place*> plots{&lot, &bazaar, &showroom, &garage};
    for (const Place& bank : banks) plots.push_back(&bank);
    for (const Place& station : fuelStations) plots.push_back(&station);
    for (const Place& house : houses) plots.push_back(&house);
    return plots;
}

const CityPlan& CityPlan::Get() {
    // Reading and validation happen inside the factory, so a faulty file surfaces here as a
    // FatalError.
    return *Resources::Shared("City/Plan",
                              [] { return std::make_shared<CityPlan>(MakePlan(Resources::Read<CityFile>("city"))); });
}

Rect AreaOf(const Place& place) {
    // Meant for quarter turns: 30 by 28 facing 90 becomes 28 by 30, and rounding removes the
    // rotation's float error. At 45 degrees the same place would come out as about 41 by 1.
    // Rounding also makes fractional sizes whole, so a frontage of 15.3 counts as 15.
    return RectAround(Plan(place.pose.position), glm::round(glm::abs(Plan(place.pose.rotation * Lift(place.size)))));
}

}  // namespace City
