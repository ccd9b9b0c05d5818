#include "content/highway/highway_parts.h"
#include "content/scenery/fuel_station.h"
#include "content/scenery/props.h"
#include "content/scenery/roads.h"

using namespace Palette;

namespace Highway {
namespace {

/// The unseen walls behind the barriers are too high to jump, and too thick to be driven through.
constexpr float kWallHeight = 60;
constexpr float kWallThickness = 4;
constexpr float kMedianBarrierWidth = 0.9f;
/// Wider than the barrier by what a car's wheels and mirrors stand out beyond its body, so that no car that scrapes
/// along the median is seen with a wheel up on it.
constexpr float kMedianWallWidth = kMedianBarrierWidth + 0.5f;

/// A level site midway between two points of `frame`, with +z towards the second.
Site Between(const Site& frame, Vec3 from, Vec3 to) { return frame.At({(from + to) / 2.0f, LookRotation(to - from)}); }

/// Keeps to its left whatever comes along the line between the two points.
void GuardRail(const Site& frame, Vec3 from, Vec3 to) {
    const Site site = Between(frame, from, to);
    const float length = glm::distance(from, to);
    site.Far(kSteel.Scaled(1.1f))
        .ExtrudeZ({{0, 0.62f}, {0.12f, 0.85f}, {0.12f, 0.42f}}, -length / 2, length / 2, Caps::None);
    for (const float z : SpreadEvery(length, 5))
        site.Near(kSteel.Scaled(0.75f)).Block({0.18f, -0.3f, z}, {0.12f, 1.1f, 0.14f});
    site.Near(kOrange, Finish::Glow).Block({0.14f, 0.85f, 0}, {0.12f, 0.14f, 0.05f});
    site.Solid({kWallThickness / 2, -1, 0}, {kWallThickness, kWallHeight, length});
}

/// The road from one section to the next, as one carriageway sees it: x runs outwards from the median.
class Stretch {
public:
    Stretch(const Site& world, const Pose& from, const Pose& to)
        : world_(world), site_(Between(world, from.position, to.position)), from_(from), to_(to) {}

    const Site& Middle() const { return site_; }
    float Length() const { return glm::distance(from_.position, to_.position); }

    void Carriageway() const {
        site_.Pave(kAsphalt, Footing::Asphalt, [this](MeshBuilder& mesh) {
            Sweep(mesh, {{0, 0}, {kRoadHalfWidth, 0}});
        });
        site_.Chart(Ink::kRoad, ChartLevel::Road, Band(0.6f, kRoadHalfWidth));
        const float shoulder = kMedianHalfWidth + kLanes * kLaneWidth;
        site_.Mid(kRoadYellow, Finish::Marking).Floor(Band(kMedianHalfWidth - 0.25f, kMedianHalfWidth), 0);
        site_.Mid(kRoadWhite, Finish::Marking).Floor(Band(shoulder, shoulder + 0.25f), 0);
        for (int lane = 1; lane < kLanes; ++lane)
            Roads::Line(site_, LaneOffset(lane) - kLaneWidth / 2, Length() * 0.4f);
        Sweep(site_.Far(kConcrete), {{0, 0.95f}, {0.14f, 0.95f}, {0.24f, 0.3f}, {kMedianBarrierWidth / 2, 0}});
    }

    void Barrier() const {
        GuardRail(world_, from_.TransformPoint(kRight * kRoadHalfWidth), to_.TransformPoint(kRight * kRoadHalfWidth));
    }

    /// It reaches down far enough for the shore of the lake; elsewhere the land covers most of it.
    void Embankment() const {
        Sweep(site_.Ground(kSand.Scaled(0.85f)), {{kRoadHalfWidth, 0}, {kRoadHalfWidth + 1, 0}});
        Sweep(site_.Ground(kGrass),
              {{kRoadHalfWidth + 1, 0}, {kRoadHalfWidth + 4, kPlainLevel}, {kRoadHalfWidth + 12, kLakeLevel - 1}});
    }

    void Deck() const {
        Sweep(site_.Far(kKerb),
              {{kRoadHalfWidth, 0}, {kRoadHalfWidth + 1.5f, 0}, {kRoadHalfWidth + 1.5f, -1.2f}, {0, -2.5f}});
    }

private:
    /// Draws an (x, y) profile along the stretch. Where the profile runs outwards, it faces up.
    void Sweep(MeshBuilder& mesh, const Outline& profile) const {
        std::vector<Points> rows(2);
        for (const Vec2 point : profile) {
            rows[0].push_back(from_.TransformPoint({point, 0}));
            rows[1].push_back(to_.TransformPoint({point, 0}));
        }
        mesh.MoveTo({}).Sheet(rows);  // In world space, so that neighbours meet exactly and no crack shows.
    }

    Outline Band(float inner, float outer) const {
        const auto at = [this](const Pose& end, float x) {
            return Plan(site_.WorldPose().InverseTransformPoint(end.TransformPoint(kRight * x)));
        };
        return {at(from_, inner), at(to_, inner), at(to_, outer), at(from_, outer)};
    }

    Site world_;
    Site site_;
    Pose from_;
    Pose to_;
};

/// Stands on the median and lights both carriageways.
void LampMast(const Site& site) {
    constexpr float kHeight = 11;
    site.Mid(kSteel).Cone({}, {0, kHeight, 0}, 0.16f, 0.1f, 4, Caps::None);
    for (const float side : kBothSides) {
        const Vec3 head{side * 3.4f, kHeight + 0.7f, 0};
        site.Mid(kSteel).Beam({0, kHeight - 0.1f, 0}, head, {0.12f, 0.12f});
        site.Near(kLamplight, Finish::Glow).Box(head, {1.2f, 0.16f, 0.45f});
        site.Lamp(head - kUp * 0.3f, 21, 2.6f);
    }
}

/// The site is the fuel station's, whose front edge is the road's; `reach` is how far along it the slip roads begin.
void SlipRoads(const Site& site, Vec2 plot, float reach) {
    constexpr float kBack = -4;
    constexpr float kTaperEnd = 45;
    const Vec2 half = plot / 2.0f;
    for (const float side : kBothSides) {
        const Outline apron{
            {side * half.x, half.y}, {side * reach, half.y}, {side * kTaperEnd, kBack}, {side * half.x, kBack}};
        site.Pave(kTarmac, Footing::Asphalt, [&](MeshBuilder& mesh) { mesh.Floor(apron, 0); });
        site.Chart(Ink::kRoad, ChartLevel::Road, apron);
        site.Ground(kConcrete).Prism(apron, kPlainLevel, 0, Caps::None);
        const Outline island{{side * half.x, half.y}, {side * reach * 0.55f, half.y}, {side * half.x, half.y - 6}};
        site.Mid(kGrass, Finish::Inlay).Floor(island, 0);
        Roads::Arrow(site.At(side * 40, 4, 90));
        Roads::Arrow(site.At(side * 75, 8.5f, 90 - side * 9));
        Props::Floodlight(site.At(side * 34, kBack - 1));
    }
    const Outline edge{{-reach, half.y},  {-kTaperEnd, kBack}, {-half.x, kBack},   {-half.x, -half.y},
                       {half.x, -half.y}, {half.x, kBack},     {kTaperEnd, kBack}, {reach, half.y}};
    for (size_t i = 0; i + 1 < edge.size(); ++i) GuardRail(site, Lift(edge[i]), Lift(edge[i + 1]));
    site.Ground(kConcrete).Prism(Outlines::Corners(RectAround({}, plot)), kPlainLevel, 0, Caps::None);
}

}  // namespace

void BuildRoad(const Site& world, const HighwayPlan& plan) {
    constexpr int kSectionsBetweenLamps = 3;
    const Pose turned{{}, AngleAxis(180, kUp)};
    for (int i = 0; i < plan.SectionCount(); ++i) {
        const Stretch clockwise(world, plan.Section(i), plan.Section(i + 1));
        const Stretch anticlockwise(world, plan.Section(i + 1) * turned, plan.Section(i) * turned);
        const bool overLake = glm::distance(Plan(plan.Section(i).position), plan.lake.center) < plan.lake.radius;
        for (const Stretch& stretch : {clockwise, anticlockwise}) {
            stretch.Carriageway();
            overLake ? stretch.Deck() : stretch.Embankment();
        }
        anticlockwise.Barrier();
        if (i < plan.fuelSection - kSlipRoadSections || i >= plan.fuelSection + kSlipRoadSections) clockwise.Barrier();
        clockwise.Middle().Solid({0, -1, 0}, {kMedianWallWidth, kWallHeight, clockwise.Length()});
        if (i % kSectionsBetweenLamps == 0) LampMast(clockwise.Middle());
    }

    const float reach = glm::distance(plan.Section(plan.fuelSection).position,
                                      plan.Section(plan.fuelSection + kSlipRoadSections).position);
    SlipRoads(world.At(plan.fuelStation.pose), plan.fuelStation.size, reach);
    BuildFuelStation(world, plan.fuelStation);
}

}  // namespace Highway
