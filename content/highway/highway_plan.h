#pragma once

#include <vector>

#include "content/scenery/place.h"

/// Where everything on the highway is, worked out from assets/highway.json. The road is level, at height 0, and flat
/// things are in (x, z).
namespace Highway {

inline constexpr int kLanes = 3;
inline constexpr float kLaneWidth = 3.8f;
/// From the middle of the road to where the lanes begin, and to the outside of the hard shoulder.
inline constexpr float kMedianHalfWidth = 1.5f;
inline constexpr float kRoadHalfWidth = 16;
/// How many sections before and after the fuel station its slip roads take up.
inline constexpr int kSlipRoadSections = 7;

/// From the middle of the road to the middle of a lane; lane 0 is next to the median.
constexpr float LaneOffset(int lane) { return kMedianHalfWidth + kLaneWidth * (static_cast<float>(lane) + 0.5f); }

enum class Carriageway { Clockwise, Anticlockwise };

struct Lake {
    Vec2 center;
    float radius = 0;
};

struct Sign {
    std::string text;
    int section = 0;
};

struct HighwayPlan {
    /// Cuts across the road, some 20 m apart: each is on the median and points clockwise. The last leads to the first.
    std::vector<Pose> sections;
    /// In the outer lane of the clockwise carriageway, which traffic leaves free.
    Pose start;
    FuelStationPlan fuelStation;
    int fuelSection = 0;
    /// All that can be reached.
    Rect bounds;

    Lake lake;
    std::vector<int> overpassSections;
    std::vector<Sign> signs;
    std::vector<Vec2> farms;
    std::vector<Vec2> turbines;

    int SectionCount() const { return static_cast<int>(sections.size()); }
    /// The index wraps round.
    const Pose& Section(int index) const { return sections[(index + SectionCount()) % SectionCount()]; }
    int NearestSection(Vec2 point) const;
    /// The middle of a lane, as a closed loop in its direction of travel.
    std::vector<Vec3> Lane(Carriageway carriageway, int lane) const;

    /// The run's plan.
    static const HighwayPlan& Get();
};

}  // namespace Highway
