#include "engine/character/character_controller.h"

namespace {

constexpr float kSkin = 0.001f;  // Overlaps shallower than this are left alone.
constexpr int kMostPushes = 8;
constexpr float kTerminalSpeed = 40;

// The search for room, when the capsule is wedged.
constexpr float kRingSpacing = 0.25f;
constexpr int kRings = 20;
constexpr int kSpotsPerRing = 12;

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

CharacterController::CharacterController() : CapsuleCollider(Role::Character) {
    SetRadius(0.3f);
    SetHeight(1.8f);
    SetCenter({0, 0.9f, 0});
}

void CharacterController::Move(Vec3 velocity, float seconds) {
    if (!IsActiveAndEnabled() || seconds <= 0) return;
    const Vec3 start = StepClear(Owner().Position());
    const Vec3 walked = Slide(start, Flat(velocity) * seconds).feet;
    const Stand end = Descend(walked, seconds);
    grounded_ = end.grounded;
    speed_ = glm::length(Flat(walked - start)) / seconds;
    if (glm::distance(end.feet, Owner().Position()) > kSkin / 2) Owner().SetPosition(end.feet);
}

/// The nearest place with room, on this side of any wall and on this level if there is one.
Vec3 CharacterController::StepClear(Vec3 feet) const {
    const auto roomNear = [&](Vec3 spot, float tolerance) -> std::optional<Vec3> {
        const std::optional<Stand> stand = PushOut(spot);
        if (!stand || glm::distance(stand->feet, spot) > tolerance) return std::nullopt;
        if (stand->feet != feet && IsWallBetween(feet, stand->feet)) return std::nullopt;
        return stand->feet;
    };
    if (const auto room = roomNear(feet, 2 * Radius())) return *room;
    for (int ring = 1; ring <= kRings; ++ring) {
        for (int i = 0; i < kSpotsPerRing; ++i) {
            const Vec3 direction = AngleAxis(360.0f * static_cast<float>(i) / kSpotsPerRing, kUp) * kForward;
            if (const auto room = roomNear(feet + direction * (kRingSpacing * static_cast<float>(ring)), stepOffset))
                return *room;
        }
    }
    return feet + kUp * Radius();  // Buried: it rises a little with every move.
}

/// Moves in strides too short to cross anything, and ends at one that it cannot make. A descent ends on the ground.
CharacterController::Stand CharacterController::Slide(Vec3 feet, Vec3 move) const {
    const int strides = static_cast<int>(std::ceil(glm::length(move) / (Radius() / 3)));
    Stand stand{feet};
    for (int i = 0; i < strides && !(stand.grounded && move.y < 0); ++i) {
        const std::optional<Stand> next = PushOut(stand.feet + move / static_cast<float>(strides));
        if (!next) return {stand.feet, move.y < 0};
        stand = *next;
    }
    return stand;
}

CharacterController::Stand CharacterController::Descend(Vec3 feet, float seconds) {
    if (grounded_) {
        fallSpeed_ = 0;
        // Keeps to the ground down kerbs and slopes.
        if (const Stand below = Slide(feet, -kUp * stepOffset); below.grounded)
            return {{feet.x, below.feet.y, feet.z}, true};
    }
    const float before = fallSpeed_;
    fallSpeed_ = std::min(fallSpeed_ - Physics::Gravity().y * seconds, kTerminalSpeed);
    return Slide(feet, -kUp * ((before + fallSpeed_) / 2 * seconds));
}

/// Ground pushes straight up and walls push sideways, so that it neither slips down the one nor climbs the other.
std::optional<CharacterController::Stand> CharacterController::PushOut(Vec3 feet) const {
    Stand stand{feet};
    for (int i = 0; i < kMostPushes; ++i) {
        const std::optional<Penetration> obstacle = Physics::DeepestPenetration(*this, stand.feet);
        if (!obstacle || obstacle->depth < kSkin) return stand;
        const Vec3 away = Flat(obstacle->normal);
        if (const std::optional<float> lift = LiftOnto(*obstacle, stand.feet)) {
            stand = {stand.feet + kUp * *lift, true};
        } else if (glm::length(away) > 0.3f) {
            stand.feet += away * (obstacle->depth / glm::dot(away, away));
        } else {
            stand.feet += obstacle->normal * obstacle->depth;
        }
    }
    return std::nullopt;
}

/// How far to rise to stand on the obstacle, if it is ground or the edge of a step.
std::optional<float> CharacterController::LiftOnto(const Penetration& obstacle, Vec3 feet) const {
    if (IsWalkable(obstacle.normal)) return obstacle.depth / obstacle.normal.y;
    const Vec3 edge = obstacle.point - feet;
    if (obstacle.normal.y <= 0 || edge.y > stepOffset) return std::nullopt;

    constexpr float kLookBeyond = 0.03f;
    const Vec3 aboveTread = obstacle.point + (Normalized(Flat(edge)) + kUp) * kLookBeyond;
    const auto tread = Physics::Raycast({aboveTread, -kUp}, 2 * kLookBeyond, {.ignore = Owner()});
    if (!tread || !IsWalkable(tread->normal)) return std::nullopt;
    const float underside =
        Radius() - std::sqrt(std::max(Radius() * Radius() - glm::dot(Flat(edge), Flat(edge)), 0.0f));
    return edge.y - underside;
}

bool CharacterController::IsWallBetween(Vec3 from, Vec3 to) const {
    const auto hit = Physics::Linecast(from + Center(), to + Center(), {.ignore = Owner()});
    return hit && !IsWalkable(-hit->normal);  // Rising through a floor is fine.
}

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Base<CapsuleCollider>()
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Property("isGrounded", &CharacterController::IsGrounded)
        .Property("speed", &CharacterController::Speed);
}
