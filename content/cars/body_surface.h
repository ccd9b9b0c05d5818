#pragma once

#include "content/cars/car_model.h"

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;

    SurfacePoint Lifted(float distance) const { return {position + normal * distance, normal}; }
};

/// The value is the sign of z.
enum class CarEnd { Rear = -1, Front = 1 };
constexpr float SignOf(CarEnd end) { return static_cast<float>(end); }

/// The smooth skin of a car's right half, in car space. Panels are cut from its four surfaces:
///
/// - the wall runs round the car from the sill up to the belt line. A *station* is a place along it: equal to z on
///   the flank, and going on round each corner to the centre line. A *level* runs from 0 at the sill to 1 at the belt;
/// - the deck closes the wall from above, as bonnet and boot lid;
/// - the side stands on the belt line, and holds the side windows;
/// - the roof spans the two sides, from the foot of the windscreen to that of the rear window.
class BodySurface {
public:
    static constexpr float kBumperLevel = 0.5f;
    static constexpr float kShoulderLevel = 0.78f;

    explicit BodySurface(const CarShape& shape);

    const CarShape& Shape() const { return shape_; }
    float AxleZ(CarEnd end) const { return SignOf(end) * shape_.wheelbase / 2; }
    float ArchRadius() const { return shape_.wheelRadius * 1.18f; }
    /// The right-hand wheel's.
    Vec3 WheelCenter(CarEnd end) const;
    /// The top of the wheel opening, grown by `margin`, at a station; 0 away from the wheels.
    float ArchY(float station, float margin) const;

    /// Where the flank ends and the corner begins.
    float CornerStation(CarEnd end) const { return AxleZ(end) + SignOf(end) * ArchRadius(); }
    /// The station on the nose or tail at a share of the half width: 0 is the centre line, 1 the start of the corner.
    float EndStation(CarEnd end, float across) const;
    /// The station whose top edge lies at `z`.
    float StationAtBelt(float z) const;
    float LevelAt(float station, float y) const;
    Vec3 WallPosition(float station, float level) const;
    SurfacePoint Wall(float station, float level) const;

    /// The wall's top edge.
    Vec3 Belt(float z) const;
    SurfacePoint Deck(float x, float z) const;

    /// The side's top edge and the side windows' top edge, both above the belt.
    float SideHeight(float z) const;
    float GlassHeight(float z) const;
    float GlassFrontZ() const;
    SurfacePoint Side(float z, float height) const;

    /// `across` is 0 on the centre line and 1 at the side, where `z` is measured: the screens bow out from there.
    SurfacePoint Roof(float z, float across) const;

private:
    /// A point on the outline seen from above, with y = 0.
    Vec3 PlanPoint(float station, float level) const;
    float HalfWidth(float z, float level) const;
    float CornerLength(CarEnd end, float level) const;
    /// Radians round the nearer corner; negative on the flank.
    float CornerAngle(float station) const;
    float BottomY(float station) const;
    float TopY(float station) const;
    float BeltLineY(float z) const;
    float DeckY(float x, float z) const;
    float RoofLine(float z) const;
    float Bow(float z) const;
    Vec3 SidePosition(float z, float height) const;
    Vec3 RoofPosition(float z, float across) const;

    CarShape shape_;
    float cabinHeight_;  ///< Of the side, at its tallest.
};
