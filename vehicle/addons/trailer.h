#pragma once

#include "vehicle/core/component.h"

class MeshRenderer;
class WheelCollider;
class Zolt_Trailer;

/// One half of a coupling: a car's tow ball, or the end of a trailer's drawbar. The latter has a trigger, and drops
/// onto a ball that is backed under it.
class Zolt_TrailerAttacher final : public Zolt_Component {
public:
    Ref<Zolt_Trailer> attachedTrailer;  ///< On the car's half.

    static void Describe(TypeBuilder<Zolt_TrailerAttacher>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    bool NeedsCar() const override { return false; }
    void OnCreate() override;
    void OnTriggerStay(Ref<Collider> other) override;
};

/// A trailer, on the object with its rigid body and a disabled `ConfigurableJoint` that is anchored at the coupling.
/// Unhitched, it rests on its stand with its brakes on.
class Zolt_Trailer final : public Zolt_GenericComponent {
public:
    std::vector<Ref<WheelCollider>> wheels;
    std::vector<Ref<SceneObject>> wheelModels;  ///< One for each wheel.
    Ref<SceneObject> coupling;
    Ref<SceneObject> stand;
    Ref<MeshRenderer> brakeLamps;
    Color brakeGlow;
    float brakeTorque = 400;
    float couplingReach = 0.6f;

    bool IsAttached() const { return static_cast<bool>(hitch_); }
    /// Couples if the ball is free, within reach and roughly in line.
    void TryAttach(Zolt_TrailerAttacher& hitch);
    void DetachTrailer();

    static void Describe(TypeBuilder<Zolt_Trailer>& type);

private:
    void OnFrame() override;
    void OnDisable() override { DetachTrailer(); }

    float DistanceTo(const Zolt_TrailerAttacher& hitch) const;

    Ref<Zolt_TrailerAttacher> hitch_;
    Ref<Zolt_TrailerAttacher> justLeft_;  // Has to move away before it can couple again.
    float wheelRotation_ = 0;
};
