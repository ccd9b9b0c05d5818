/*
 * Reads the highway's JSON description and works it out into a HighwayPlan. The corners are
 * rounded and divided into a closed ring of poses, and the start, fuel station, overpasses and
 * signs are then placed by whichever section lies nearest to them. The ring therefore has to exist
 * before anything else is planned. Get() is the way in, and hands out the plan that Resources
 * shares under one key.
 */
#include "content/highway/highway_plan.h"

#include "content/meshes/outlines.h"
#include "engine/core/guard.h"
#include "engine/scene/resources.h"

namespace Highway {
namespace {

/// Metres from the middle of the loop, which keeps well inside this: a number beyond it would have the land drawn
/// over millions of square kilometres.
const Bounded kInTheWorld{-20'000, 20'000};

/// Something with a name that stands by the road, as near as it can to a point.
struct RoadsideEntry {
    std::string name;
    Vec2 near;
    Color accent;

    static void Describe(TypeBuilder<RoadsideEntry>& type) {
        // The limit follows the field it belongs to, so only `near` is held within the world.
        type.Field("name", &RoadsideEntry::name).Field("near", &RoadsideEntry::near).With(kInTheWorld);
        type.Field("accent", &RoadsideEntry::accent);
    }
};

struct HighwayFile {
    /// Clockwise. Each is rounded off from `bendReach` before it.
    std::vector<Vec2> corners;
    float bendReach = 0;
    Vec2 start;
    /// It must stand by a straight.
    RoadsideEntry fuelStation;
    Vec2 lakeCenter;
    float lakeRadius = 0;
    std::vector<Vec2> overpasses, farms, turbines;
    std::vector<RoadsideEntry> signs;

    static void Describe(TypeBuilder<HighwayFile>& type) {
        using F = HighwayFile;
        type.Field("corners", &F::corners).With(kInTheWorld).Field("bendReach", &F::bendReach).With(Bounded{0, 5000});
        type.Field("start", &F::start).With(kInTheWorld).Field("fuelStation", &F::fuelStation);
        type.Field("lakeCenter", &F::lakeCenter)
            .With(kInTheWorld)
            .Field("lakeRadius", &F::lakeRadius)
            .With(Bounded{0, 5000});
        type.Field("overpasses", &F::overpasses).With(kInTheWorld).Field("farms", &F::farms).With(kInTheWorld);
        type.Field("turbines", &F::turbines).With(kInTheWorld);
        // The list needs no limit here, because each entry describes its own.
        type.Field("signs", &F::signs);
    }
};

std::vector<Pose> PlanSections(const HighwayFile& file) {
    constexpr int kSectionsInBend = 32;
    constexpr float kLongestStep = 22;
    // Rounding comes before dividing, so that the long straights left between the bends are cut
    // into short steps too.
    const Outline line =
        Outlines::Divided(Outlines::Rounded(file.corners, file.bendReach, kSectionsInBend), kLongestStep);
    std::vector<Pose> sections;
    for (size_t i = 0; i < line.size(); ++i) {
        // The size is added before 1 is taken away because the index is unsigned: for i = 0 of 100
        // points this gives 99, the last point, where 0 - 1 would wrap to a huge number.
        const Vec3 in = Normalized(Lift(line[i] - line[(i + line.size() - 1) % line.size()]));
        const Vec3 out = Normalized(Lift(line[(i + 1) % line.size()] - line[i]));
        // The sum of the two unit directions halves the angle between them, so the stretches on
        // either side share one cut across the road. Arriving along +x and leaving along -z, a
        // section faces midway between the two.
        sections.push_back({Lift(line[i]), LookRotation(in + out)});
    }
    return sections;
}

Rect BoundsOf(const std::vector<Pose>& sections) {
    Bounds line;
    for (const Pose& section : sections) line.Include(section.position);
    // A negative inset enlarges the rectangle, here by half the road and the depth of the fuel
    // station, which lies outside the line of the median.
    return Inset({Plan(line.min), Plan(line.max)}, -kRoadHalfWidth - FuelStationPlan::kSize.y);
}

HighwayPlan MakePlan(const HighwayFile& file) {
    // Checked before the sections are made, since the later steps look up sections and would fail
    // on an empty ring.
    if (file.corners.size() < 3) throw FatalError("highway.json: a loop needs three corners");
    HighwayPlan plan{PlanSections(file)};
    // Lane 2 is the outermost, 1.5 + 3.8 * 2.5 = 11 m to the right of the median.
    plan.start = plan.Section(plan.NearestSection(file.start)) * Pose{kRight * LaneOffset(kLanes - 1)};
    plan.bounds = BoundsOf(plan.sections);

    // Moved out by half its depth, the plot touches the road's edge, and the quarter turn points
    // its +z back at the road.
    const Pose besideRoad{kRight * (kRoadHalfWidth + FuelStationPlan::kSize.y / 2), AngleAxis(-90, kUp)};
    plan.fuelSection = plan.NearestSection(file.fuelStation.near);
    plan.fuelStation = {{file.fuelStation.name, file.fuelStation.accent, plan.Section(plan.fuelSection) * besideRoad,
                         FuelStationPlan::kSize}};

    plan.lake = {file.lakeCenter, file.lakeRadius};
    for (const Vec2 point : file.overpasses) plan.overpassSections.push_back(plan.NearestSection(point));
    for (const RoadsideEntry& sign : file.signs) plan.signs.push_back({sign.name, plan.NearestSection(sign.near)});
    plan.farms = file.farms;
    plan.turbines = file.turbines;
    return plan;
}

}  // namespace

// Squared distances sort the same way as true ones, so no root is taken. On a tie the earlier
// section wins.
int HighwayPlan::NearestSection(Vec2 point) const {
    const auto squaredDistance = [point](const Pose& section) {
        const Vec2 gap = Plan(section.position) - point;
        return glm::dot(gap, gap);
    };
    return static_cast<int>(std::ranges::min_element(sections, {}, squaredDistance) - sections.begin());
}

std::vector<Vec3> HighwayPlan::Lane(Carriageway carriageway, int lane) const {
    const bool clockwise = carriageway == Carriageway::Clockwise;
    Points loop;
    for (const Pose& section : sections)
        loop.push_back(section.TransformPoint((clockwise ? kRight : -kRight) * LaneOffset(lane)));
    // The sections run clockwise, so the other carriageway's points are turned round to follow its
    // traffic.
    if (!clockwise) std::ranges::reverse(loop);
    return loop;
}

const HighwayPlan& HighwayPlan::Get() {
    return *Resources::Shared("Highway/Plan", [] {
        return std::make_shared<HighwayPlan>(MakePlan(Resources::Read<HighwayFile>("highway")));
    });
}

}  // namespace Highway
