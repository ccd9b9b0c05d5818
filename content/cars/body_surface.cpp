/*
 * Computes points and outward normals on a car's skin from the dimensions in a CarShape. The
 * outline seen from above comes first: a tapering flank, closed at each corner by a superellipse.
 * Heights are laid on that outline to give the wall and deck; the side stands on the belt, and the
 * roof spans the sides. Neighbouring surfaces meet because they get their shared edges from the
 * same functions, and normals are taken numerically from the positions, so they follow a change of
 * shape.
 */
#include "content/cars/body_surface.h"

namespace {

constexpr float kDeckCrown = 0.05f;
constexpr float kRoofCrown = 0.035f;
constexpr float kShoulderWidth = 0.085f;
constexpr float kWindscreenBow = 0.2f;
constexpr float kRoofFrame = 0.028f;    // Between the side windows and the roof's edge.
constexpr float kPillarFrame = 0.036f;  // The same, measured upright, along the windscreen pillar.

constexpr float Square(float value) { return value * value; }
constexpr float Cube(float value) { return value * value * value; }

/// The lesser of the two, with the corner between them rounded over `width`.
float SmoothMin(float a, float b, float width) {
    // The rounding is deepest where both are equal, a quarter of `width`: two values of 1 with a
    // width of 0.1 give 0.975. Once they differ by `width` or more, the lesser comes back
    // unchanged.
    return std::min(a, b) - Square(std::max(width - std::abs(a - b), 0.0f)) / (4 * width);
}

/// Rises from 0 at `foot` to 1 at `top`, slightly bowed, and goes straight on beyond.
float Pillar(float z, float foot, float top) {
    constexpr float kBow = 0.16f;
    const float t = (z - foot) / (top - foot);
    // The slope of the bowed part at the top is 1 - kBow, and the straight part goes on with it,
    // so there is no kink. Halfway up, the bow gives 0.54 instead of 0.5.
    return t < 1 ? t + kBow * t * (1 - t) : 1 + (t - 1) * (1 - kBow);
}

/// How far the flank lies inside its widest: tucked under at the sill, hollowed below the crease, rolled in above it.
float FlankInset(float level) {
    const float tuck = 0.05f * Square(InverseLerp(0.4f, 0, level));
    const float hollow = 0.016f * std::sin(kPi * InverseLerp(0.22f, BodySurface::kShoulderLevel, level));
    const float shoulder = InverseLerp(BodySurface::kShoulderLevel, 1, level);
    // The shares 0.45 and 0.55 add up to 1, so this term reaches exactly kShoulderWidth at the
    // belt. DeckY counts on that for the place where its crown ends.
    return tuck + hollow + kShoulderWidth * (0.45f * shoulder + 0.55f * Cube(shoulder));
}

/// The same for the nose and the tail: a chin, the bumper's ledge, and a face that leans back by `rake`.
float EndInset(float level, float rake) {
    const float chin = 0.045f * Square(InverseLerp(0.3f, 0, level));
    const float ledge = 0.025f * InverseLerp(BodySurface::kBumperLevel, BodySurface::kBumperLevel + 0.05f, level);
    const float face = InverseLerp(BodySurface::kBumperLevel, 1, level);
    return chin + ledge + rake * (0.3f * face + 0.7f * Cube(face));
}

/// The other coordinate of a point on the unit superellipse.
float Superellipse(float coordinate, float power) {
    // Clamping keeps the inner difference from going negative, which would give NaN. It also makes
    // a negative coordinate return 1, which Belt relies on along the flank.
    return std::pow(1 - std::pow(Clamp01(coordinate), power), 1 / power);
}

/// `position` takes two parameters, in the order that makes their cross product point outwards.
template <class Position>
SurfacePoint WithNormal(Position position, float u, float v) {
    constexpr float kStep = 0.002f;
    const Vec3 point = position(u, v);
    // Both steps must move the point: if either stands still, the cross product is zero and cannot
    // be normalised.
    return {point, glm::normalize(glm::cross(position(u + kStep, v) - point, position(u, v + kStep) - point))};
}

CarEnd EndAt(float z) { return z > 0 ? CarEnd::Front : CarEnd::Rear; }

}  // namespace

BodySurface::BodySurface(const CarShape& shape)
    : shape_(shape), cabinHeight_(shape.height - shape.beltHeight - kDeckCrown - kRoofCrown) {}

Vec3 BodySurface::WheelCenter(CarEnd end) const {
    const float flank = HalfWidth(AxleZ(end), kShoulderLevel);
    return {flank - shape_.wheelWidth / 2, shape_.wheelRadius, AxleZ(end)};
}

float BodySurface::ArchY(float station, float margin) const {
    // Pythagoras on a circle round the wheel's centre, of which only the upper half is used. The
    // small threshold keeps negative values from the root, so beyond the opening the height drops
    // straight to 0.
    const float room = Square(ArchRadius() + margin) - Square(station - AxleZ(EndAt(station)));
    return room > 1e-5f ? shape_.wheelRadius + std::sqrt(room) : 0;
}

float BodySurface::HalfWidth(float z, float level) const {
    // The cube leaves the middle almost straight: with a squareness of 2.5 the car is 8% narrower
    // at its tips, but only 1% halfway there.
    const float taper = 0.2f / shape_.squareness * Cube(std::abs(z) / (shape_.length / 2));
    return shape_.width / 2 * (1 - taper) - FlankInset(level);
}

float BodySurface::CornerLength(CarEnd end, float level) const {
    const bool front = end == CarEnd::Front;
    const float tip = front ? shape_.FrontZ() : shape_.RearZ();
    const float rake = (front ? 0.36f : 0.17f) / shape_.squareness;
    return std::abs(tip - CornerStation(end)) - EndInset(level, rake);
}

float BodySurface::EndStation(CarEnd end, float across) const {
    // Undoes CornerAngle: `across` and its partner on the superellipse give the angle, 0 at the
    // start of the corner and a quarter turn on the centre line. A corner 0.5 long thus takes up
    // about 0.785 of station.
    const float angle = std::atan2(Superellipse(across, shape_.squareness), across);
    return CornerStation(end) + SignOf(end) * angle * CornerLength(end, kBumperLevel);
}

float BodySurface::StationAtBelt(float z) const {
    const CarEnd end = EndAt(z);
    // The belt leans back from the bumper, so z is measured against the corner's length at level
    // 1, while EndStation turns the result into a station by the length at bumper level.
    const float intoCorner = (z - CornerStation(end)) * SignOf(end) / CornerLength(end, 1);
    return intoCorner <= 0 ? z : EndStation(end, Superellipse(intoCorner, shape_.squareness));
}

float BodySurface::CornerAngle(float station) const {
    const CarEnd end = EndAt(station);
    return (station - CornerStation(end)) * SignOf(end) / CornerLength(end, kBumperLevel);
}

Vec3 BodySurface::PlanPoint(float station, float level) const {
    const CarEnd end = EndAt(station);
    const float angle = CornerAngle(station);
    if (angle <= 0) return {HalfWidth(station, level), 0, station};

    const float power = shape_.squareness;
    Vec2 corner(std::cos(angle), std::sin(angle));
    // Dividing by this norm moves the point from the circle onto the superellipse: at 45 degrees
    // and power 4, both coordinates grow from 0.707 to 0.841. x needs its absolute value because a
    // step for a normal may go just past the centre line.
    corner /= std::pow(std::pow(std::abs(corner.x), power) + std::pow(corner.y, power), 1 / power);
    const float z = CornerStation(end) + SignOf(end) * corner.y * CornerLength(end, level);
    return {corner.x * HalfWidth(z, level), 0, z};
}

float BodySurface::BottomY(float station) const {
    const CarEnd end = EndAt(station);
    const float clearance = end == CarEnd::Front ? 0.03f : 0.17f;
    return shape_.sillHeight + clearance * std::sin(std::max(CornerAngle(station), 0.0f));
}

float BodySurface::TopY(float station) const {
    // Taking the height from the deck at the wall's own edge is what closes the seam between the
    // two.
    const Vec3 edge = PlanPoint(station, 1);
    return DeckY(edge.x, edge.z);
}

float BodySurface::LevelAt(float station, float y) const { return InverseLerp(BottomY(station), TopY(station), y); }

Vec3 BodySurface::WallPosition(float station, float level) const {
    return PlanPoint(station, level) + kUp * glm::mix(BottomY(station), TopY(station), level);
}

SurfacePoint BodySurface::Wall(float station, float level) const {
    // Stepping downwards keeps the top row on the shoulder's curve.
    return WithNormal([this](float s, float down) { return WallPosition(s, -down); }, station, -level);
}

float BodySurface::BeltLineY(float z) const {
    const float bonnet = InverseLerp(shape_.cowlZ, shape_.FrontZ() - 0.1f, z);
    // Both terms are 0 at the cowl, so the line starts there at the belt height. Halfway along the
    // bonnet it has lost only 0.2375 of the fall; most of the drop is near the nose.
    const float fall = (shape_.beltHeight - shape_.noseHeight) * (0.3f * bonnet + 0.7f * Cube(bonnet));
    const float rise = (shape_.tailHeight - shape_.beltHeight) * InverseLerp(shape_.cowlZ, shape_.RearZ(), z);
    return shape_.beltHeight - fall + rise;
}

float BodySurface::DeckY(float x, float z) const {
    return BeltLineY(z) + kDeckCrown * (1 - Square(x / (shape_.width / 2 - kShoulderWidth)));
}

Vec3 BodySurface::Belt(float z) const {
    const CarEnd end = EndAt(z);
    const float intoCorner = (z - CornerStation(end)) * SignOf(end) / CornerLength(end, 1);
    const float x = HalfWidth(z, 1) * Superellipse(intoCorner, shape_.squareness);
    return {x, DeckY(x, z), z};
}

SurfacePoint BodySurface::Deck(float x, float z) const {
    return WithNormal([this](float along, float out) { return Vec3(out, DeckY(out, along), along); }, z, x);
}

float BodySurface::RoofLine(float z) const {
    const float along = InverseLerp(shape_.roofFrontZ, shape_.roofRearZ, z);
    // Measured from the belt line at the same z, because the side is built upwards from there. The
    // squared term lowers both ends of the roof by 0.02.
    return shape_.beltHeight + cabinHeight_ - shape_.roofDrop * along - 0.02f * Square(2 * along - 1) - BeltLineY(z);
}

float BodySurface::SideHeight(float z) const {
    const float front = RoofLine(shape_.roofFrontZ) * Pillar(z, shape_.cowlZ, shape_.roofFrontZ);
    const float rear = RoofLine(shape_.roofRearZ) * Pillar(z, shape_.cabinRearZ, shape_.roofRearZ);
    // Each pillar reaches the roof line exactly at its top, where the rounding then takes off
    // 0.025.
    return SmoothMin(std::min(front, rear), RoofLine(z), 0.1f);
}

float BodySurface::GlassFrontZ() const { return std::min(shape_.cowlZ - 0.12f, shape_.doorEdgesZ.front()); }

float BodySurface::GlassHeight(float z) const {
    if (z > GlassFrontZ() || z < shape_.glassFootZ) return 0;
    const float frame = Lerp(kRoofFrame, kPillarFrame, InverseLerp(shape_.roofFrontZ - 0.2f, shape_.roofFrontZ, z));
    const float rear = RoofLine(shape_.glassTopZ) * Pillar(z, shape_.glassFootZ, shape_.glassTopZ);
    // The frame is taken off before rounding against the rear edge; near the ends that can fall
    // below the belt, hence the floor of 0.
    return std::max(0.0f, SmoothMin(SideHeight(z) - frame, rear, 0.06f));
}

Vec3 BodySurface::SidePosition(float z, float height) const {
    const float up = height / cabinHeight_;
    return Belt(z) + Vec3(-shape_.tumblehome * (0.7f * up + 0.3f * up * up), height, 0);
}

SurfacePoint BodySurface::Side(float z, float height) const {
    return WithNormal([this](float up, float along) { return SidePosition(along, up); }, height, z);
}

float BodySurface::Bow(float z) const {
    const float tailEdge = CornerStation(CarEnd::Rear) - CornerLength(CarEnd::Rear, 1);
    // Limits the rear window's bulge to three quarters of the gap behind the cabin, so its foot
    // stays on the deck: a gap of 0.12 allows 0.09. The cap of 0.16 applies to longer tails.
    const float room = shape_.tail == CarTail::Bed ? 0.04f : 0.75f * (shape_.cabinRearZ - tailEdge);
    return glm::mix(kWindscreenBow, -std::min(room, 0.16f), InverseLerp(shape_.cowlZ, shape_.cabinRearZ, z));
}

Vec3 BodySurface::RoofPosition(float z, float across) const {
    const float height = SideHeight(z);
    // The sixth power keeps the roof nearly flat until close to the side: 0.98 at half way, 0.47
    // at 0.9. At 1 it is 0, so there the point coincides with SidePosition.
    const float rolled = 1 - Cube(Square(across));
    const float bowedZ = z + Bow(z) * (0.7f * (1 - Square(across)) + 0.3f * rolled);
    // The crown shrinks with the height, so at the foot of a screen nothing is left of it and the
    // glass meets the deck.
    const float y = DeckY(across * Belt(z).x, bowedZ) + height + kRoofCrown * rolled * height / cabinHeight_;
    return {across * SidePosition(z, height).x, y, bowedZ};
}

SurfacePoint BodySurface::Roof(float z, float across) const {
    // Always stepping towards the middle keeps the two ends on their own screen.
    const float inwards = z > shape_.roofRearZ ? -1.0f : 1.0f;
    SurfacePoint point =
        WithNormal([&](float u, float v) { return RoofPosition(u * inwards, v); }, z * inwards, across);
    // Stepping backwards in z turns the cross product round, and the same sign turns it back
    // outwards.
    point.normal *= inwards;
    // The outermost strip shades as a fillet into the side.
    if (across >= 1) point.normal = glm::normalize(point.normal + 3.0f * Side(z, SideHeight(z)).normal);
    return point;
}
