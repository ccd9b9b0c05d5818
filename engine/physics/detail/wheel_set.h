#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Physics::detail {

class Body;
class Fixture;
class TyreContact;
class Wheel;
struct ChassisMotion;

/// The wheels of one body, which are solved together before Bullet's step and reach it as one force and one torque.
class WheelSet {
public:
    struct Substeps {
        float speedThreshold = 5;
        int below = 6;
        int above = 4;
    };

    explicit WheelSet(Body& body) : body_(body) {}

    Substeps substeps;

    void Add(Wheel& wheel);
    void Remove(Wheel& wheel);
    void ReleaseAll();

    bool WantToMove() const;
    void Step(float gravity, float seconds);
    /// Takes the place of `Step` while the body sleeps or is kinematic.
    void Rest();

private:
    void FindGround();
    ChassisMotion StartMotion(float substep) const;
    void PrepareContacts(const ChassisMotion& chassis, float gravity, float seconds);

    Body& body_;
    std::vector<Wheel*> wheels_;
    std::vector<const Fixture*> nearby_;
    std::vector<TyreContact*> contacts_;
};

}  // namespace Physics::detail
