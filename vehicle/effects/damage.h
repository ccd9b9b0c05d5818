#pragma once

#include "vehicle/core/component.h"

/// Bodywork that hangs askew after a knock and falls off after a crash. It has a body of its own only while it is off.
class Zolt_DetachablePart final : public Component {
public:
    enum class State { Sound, Loose, Detached };

    /// The part's box, in its own space.
    Vec3 center;
    Vec3 size{1};
    float mass = 8;
    float strength = 10;  ///< The sum of impacts, in m/s, that tears it off. Half of that loosens it.
    float wear = 0;
    State state = State::Sound;

    float DistanceTo(Vec3 worldPoint) const;
    /// If this tears it off, it leaves at that velocity.
    void TakeImpact(float metresPerSecond, Vec3 velocity);
    void Repair();

    static void Describe(TypeBuilder<Zolt_DetachablePart>& type);

private:
    void Loosen();
    void Detach(Vec3 velocity);

    Ref<SceneObject> mount_;
    Pose mountedPose_;
    Layer mountedLayer_ = Layer::Default;
};

/// Passes a car's collisions on to the parts that they hit, and mends those and the tyres on request.
class Zolt_Damage final : public Zolt_Component {
public:
    bool repairNow = false;    ///< Cleared once the repair is done, in the next frame.
    float harmlessImpact = 4;  ///< m/s. Only what exceeds it does damage.
    float damageRadius = 0.6f;
    std::vector<Ref<Zolt_DetachablePart>> detachableParts;

    static void Describe(TypeBuilder<Zolt_Damage>& type);

private:
    void OnCarCollision(ContactPhase phase, const Collision& collision);
    void RegisterWith(Zolt_CarController& car) override;
    void HearDetail(Zolt_Lod& lod) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;
};
