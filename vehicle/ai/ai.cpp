/*
 * Drives a car round a waypoint loop by overriding the inputs a player would give. Each frame it
 * finds the car's place on the route, refreshes the target speed when a plan is due, turns the
 * speed error and a point ahead into pedals and steering, then checks for trouble. The order
 * matters: FindPlace sets distanceFromRoute for Steering and WatchForTrouble, and PlanSpeed sets
 * targetSpeed for Pedals and WatchForTrouble. Timers in WatchForTrouble lead to a spell of backing
 * off or to Rescue, which ends in Reload so that the next frame starts afresh.
 */
#include "vehicle/ai/ai.h"

#include "engine/character/character_controller.h"
#include "engine/physics/physics.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/events.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/units.h"
#include "vehicle/input/car_input.h"

namespace {

constexpr float kPlanSeconds = 0.15f;
constexpr float kComfortableBraking = 3.5f;  ///< m/s².
constexpr float kStandingGap = 3.5f;
constexpr float kFollowingSeconds = 1;
/// The ball that feels along the lane: as wide as a car, and clear of kerbs.
constexpr float kFeelerRadius = 1;
constexpr Vec3 kFeelerHeight{0, 1.25f, 0};

constexpr float kCrawl = 3;  ///< km/h.
/// Any harder at a standstill would select reverse.
constexpr float kHoldingBrake = 0.7f;

constexpr float kStuckSeconds = 3;
constexpr float kReverseSeconds = 2;
constexpr float kLostSeconds = 15;
constexpr float kLaneTolerance = 2;

/// The km/h from which a car slows to `finalSpeed` within that distance. A negative distance asks for less still.
float ApproachSpeed(float finalSpeed, float distance) {
    const float metresPerSecond = finalSpeed / kMpsToKmh;
    // This is v² = u² + 2ad. To stop within 7 m it gives 7 m/s, about 25 km/h. The max keeps the
    // root real when a negative distance outweighs the final speed.
    return std::sqrt(std::max(metresPerSecond * metresPerSecond + 2 * kComfortableBraking * distance, 0.0f)) *
           kMpsToKmh;
}

float StoppingDistance(float speed) {
    const float metresPerSecond = speed / kMpsToKmh;
    // At 14 m/s, about 50 km/h, this is 196 / 7 = 28 m.
    return metresPerSecond * metresPerSecond / (2 * kComfortableBraking);
}

/// How much more steering the same arc takes at that km/h, because the tyres slip.
float Understeer(float speed) {
    constexpr float kDoublingSpeed = 110;
    // The factor is 1.25 at 55 km/h and 2 at 110. Squaring makes the sign of the speed irrelevant.
    return 1 + speed * speed / (kDoublingSpeed * kDoublingSpeed);
}

/// Degrees of steering that take the rear axle on an arc through a point, which is given from that axle.
float PursuitAngle(Vec3 point, float wheelbase) {
    if (point.z < 0) return Sign(point.x) * 90;
    // With a wheelbase of 2.5 m and a point 1 m to the side and 7 m ahead, this is atan(5 / 50),
    // about 5.7 degrees.
    return std::atan2(2 * wheelbase * point.x, point.x * point.x + point.z * point.z) * kRadToDeg;
}

}  // namespace

void Zolt_AI::RegisterWith(Zolt_CarController& car) { Zolt_OtherAddons::Register(car, *this); }

// Clearing hasPlace_ makes the next frame search the whole loop, and a zero secondsToNextPlan_
// makes it plan at once, before the zeroed target speed reaches the pedals.
void Zolt_AI::Reload() {
    hasPlace_ = blockedByScenery_ = false;
    targetSpeed = secondsToNextPlan_ = stuckSeconds_ = reverseSecondsLeft_ = lostSeconds_ = 0;
    obstacle = nullptr;
}

void Zolt_AI::OnEnable() {
    Zolt_Component::OnEnable();
    CarController()->externalControl = true;
    Zolt_Events::OnZoltAISpawned->Raise(CarController());
}

void Zolt_AI::OnDisable() {
    Zolt_Component::OnDisable();
    const Ref<Zolt_CarController> car = CarController();
    if (!car) return;
    car->externalControl = false;
    if (const Ref<Zolt_Input> input = car->Inputs()) input->DisableOverrideInputs();
    Zolt_Events::OnZoltAIDestroyed->Raise(car);
}

void Zolt_AI::OnFrame() {
    Zolt_CarController& car = *CarController();
    const Ref<Zolt_Input> input = car.Inputs();
    if (!input) return;
    // Steering needs the front axle and a route cursor needs two waypoints, so without them the
    // car is only held on its handbrake.
    if (waypoints.size() < 2 || !car.FrontAxle()) return input->OverrideInputs({.handbrakeInput = 1});

    const RouteCursor place = FindPlace(car.Owner().Position());
    distanceDriven += car.speed / kMpsToKmh * Time::Delta();
    secondsToNextPlan_ -= Time::Delta();
    if (secondsToNextPlan_ <= 0) PlanSpeed(place, car.absoluteSpeed());

    if (reverseSecondsLeft_ > 0) {
        // This exceeds kHoldingBrake, so at a standstill it selects reverse. The steering is
        // negated because a car that backs up swings its nose the other way.
        input->OverrideInputs({.brakeInput = 0.8f, .steerInput = -Steering(place)});
    } else {
        Zolt_Inputs inputs = Pedals(car.speed);
        inputs.steerInput = Steering(place);
        input->OverrideInputs(inputs);
    }
    WatchForTrouble(place);
}

RouteCursor Zolt_AI::FindPlace(Vec3 position) {
    // After the first search the cursor only moves on from the current leg, so a route that passes
    // close to itself can't make the car jump to another stretch.
    RouteCursor place = std::exchange(hasPlace_, true) ? RouteCursor(waypoints, currentWaypointIndex, position)
                                                       : RouteCursor::Nearest(waypoints, position);
    currentWaypointIndex = place.NextIndex();
    distanceFromRoute = glm::distance(position, place.Position());
    return place;
}

void Zolt_AI::PlanSpeed(RouteCursor cursor, float speed) {
    secondsToNextPlan_ = kPlanSeconds;
    const size_t last = (cursor.NextIndex() + waypoints.size() - 1) % waypoints.size();
    // Starting from the higher of the two speeds lets the car speed up as soon as a leg allows it,
    // yet hold a fast leg's speed until ApproachSpeed calls for braking.
    targetSpeed = std::max(waypoints[last]->targetSpeed, cursor.Next().targetSpeed);
    obstacle = nullptr;
    blockedByScenery_ = false;

    // At 14 m/s with a 2.3 m nose this is 2.3 + 10.5 + 28 = 40.8 m. Being longer than the stopping
    // distance, it shows a hazard before comfortable braking has to begin.
    const float range = noseLength + 3 * kStandingGap + StoppingDistance(speed);
    Vec3 from = CarController()->Owner().Position();
    float distance = 0;
    for (size_t legs = 0; legs < waypoints.size() && distance < range; ++legs) {
        // Both values must be read before Step, which may move the cursor to the next waypoint and
        // adds to the distance. On the first leg the gap is negative, because the leg starts at
        // the car's origin, behind the bumper.
        const float waypointSpeed = cursor.Next().targetSpeed;
        const float gap = distance - noseLength;
        distance += cursor.Step(range - distance);
        targetSpeed = std::min(targetSpeed, ApproachSpeed(waypointSpeed, std::max(distance - noseLength, 0.0f)));
        // Legs are taken in driving order, so the first hit is the nearest along the route and
        // later legs needn't be felt.
        if (!obstacle) MindObstacle(from, cursor.Position(), gap);
        from = cursor.Position();
    }
}

void Zolt_AI::MindObstacle(Vec3 from, Vec3 to, float gap) {
    const Vec3 direction = Normalized(to - from);
    if (direction == Vec3()) return;
    const auto hit = Physics::SphereCast({from + kFeelerHeight, direction}, kFeelerRadius, glm::distance(from, to),
                                         {.ignore = CarController()->Owner()});
    if (!hit) return;

    obstacle = hit->collider->Owner();
    const Ref<Rigidbody> body = obstacle->GetInParent<Rigidbody>();
    blockedByScenery_ = !body && !obstacle->Get<CharacterController>();
    // Only movement along the lane counts, so something oncoming or crossing is treated as
    // standing still.
    const float pace = body ? std::max(glm::dot(body->Velocity(), direction), 0.0f) : 0;
    // With a gap of -2.3 m, a hit after 20 m and a still obstacle, the room is 15.2 m, which
    // allows about 37 km/h. A moving obstacle takes off one more second of its own travel.
    const float room = gap + hit->distance + kFeelerRadius - kStandingGap - pace * kFollowingSeconds;
    targetSpeed = std::min(targetSpeed, ApproachSpeed(pace * kMpsToKmh, room));
}

float Zolt_AI::Steering(const RouteCursor& place) {
    constexpr float kLeastLookAhead = 2.5f;
    constexpr float kLookAheadSeconds = 0.55f;
    Zolt_CarController& car = *CarController();
    const auto axleZ = [&car](Ref<Zolt_Axle> axle) {
        return car.Owner().InverseTransformPoint(axle->leftWheelCollider->Owner().Position()).z;
    };
    const float rear = axleZ(car.RearAxle());
    // Adding the distance from the route makes a strayed car rejoin at a shallow angle. On the
    // route at 36 km/h it looks 2.5 + 5.5 = 8 m ahead.
    const float lookAhead = kLeastLookAhead + distanceFromRoute + car.absoluteSpeed() / kMpsToKmh * kLookAheadSeconds;
    const Vec3 aim = car.Owner().InverseTransformPoint(place.Ahead(lookAhead).Position()) - kForward * rear;
    const float angle = PursuitAngle(aim, axleZ(car.FrontAxle()) - rear) * Understeer(car.speed);

    // The input part gives less lock the faster the car goes.
    const float lock = car.FrontAxle()->maxSteerAngle * car.Inputs()->steeringCurve.Evaluate(car.absoluteSpeed());
    return lock > 0 ? std::clamp(angle / lock, -1.0f, 1.0f) : 0;
}

Zolt_Inputs Zolt_AI::Pedals(float speed) const {
    constexpr float kFullPedalError = 10;  // km/h.
    constexpr float kMostThrottle = 0.6f;
    if (targetSpeed < kCrawl && speed < kCrawl) return {.brakeInput = kHoldingBrake, .handbrakeInput = 1};
    // At a target of 50 km/h, a speed of 47 gives 0.3 throttle and 56 gives 0.6 brake. One pedal
    // is always zero.
    const float demand = (targetSpeed - speed) / kFullPedalError;
    return {.throttleInput = std::clamp(demand, 0.0f, kMostThrottle),
            .brakeInput = targetSpeed < kCrawl ? std::max(Clamp01(-demand), kHoldingBrake) : Clamp01(-demand)};
}

void Zolt_AI::WatchForTrouble(const RouteCursor& place) {
    Zolt_CarController& car = *CarController();
    const float seconds = Time::Delta();
    // A car queuing behind traffic has a low target and no scenery before it, so it waits without
    // counting as stuck.
    const bool heldUp = car.absoluteSpeed() < kCrawl && (targetSpeed > 2 * kCrawl || blockedByScenery_);
    stuckSeconds_ = heldUp ? stuckSeconds_ + seconds : 0;
    reverseSecondsLeft_ -= seconds;
    if (stuckSeconds_ > kStuckSeconds) {
        stuckSeconds_ = 0;
        reverseSecondsLeft_ = kReverseSeconds;
    }

    // Astray means over 2 m off the lane, tipped by more than 60 degrees, or pointing more than 60
    // degrees away from the leg.
    const bool astray = distanceFromRoute > kLaneTolerance || car.Owner().Up().y < 0.5f ||
                        glm::dot(car.Owner().Forward(), place.Direction()) < 0.5f;
    // It runs down slowly, so that backing off and running into the same thing again adds up.
    lostSeconds_ =
        std::max(lostSeconds_ + (astray || heldUp || reverseSecondsLeft_ > 0 ? seconds : -seconds / 4), 0.0f);
    if (lostSeconds_ > kLostSeconds) Rescue();
}

void Zolt_AI::Rescue() {
    constexpr int kSpotsToTry = 8;
    constexpr float kSpacing = 8;
    Zolt_CarController& car = *CarController();
    RouteCursor spot = RouteCursor::Nearest(waypoints, car.Owner().Position());
    // The spots lie 8 to 64 m further along the route, and the first free one is taken. If none is
    // free the car stays put, and Reload restarts the lost timer before another attempt.
    for (int i = 0; i < kSpotsToTry; ++i) {
        spot = spot.Ahead(kSpacing);
        const Pose pose{spot.Position(), LookRotation(spot.Direction())};
        std::array<Ref<Collider>, 1> inTheWay;
        if (Physics::OverlapBox(pose.position + kFeelerHeight, {kFeelerRadius, kFeelerRadius, kSpacing / 2},
                                pose.rotation, inTheWay, {.ignore = car.Owner()}) > 0)
            continue;
        car.Owner().SetWorldPose(pose);
        car.Rigid()->SetVelocity({});
        car.Rigid()->SetAngularVelocity({});
        ++rescues;
        break;
    }
    Reload();
}

void Zolt_AI::Describe(TypeBuilder<Zolt_AI>& type) {
    using Self = Zolt_AI;
    type.Base<Zolt_Component>()
        .Field("waypoints", &Self::waypoints)
        .Field("noseLength", &Self::noseLength)
        .State("currentWaypointIndex", &Self::currentWaypointIndex)
        .State("targetSpeed", &Self::targetSpeed)
        .State("obstacle", &Self::obstacle)
        .State("distanceFromRoute", &Self::distanceFromRoute)
        .State("distanceDriven", &Self::distanceDriven)
        .State("rescues", &Self::rescues);
}
