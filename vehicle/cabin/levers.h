#pragma once

#include "vehicle/cabin/hinged_part.h"

class AudioClip;
class Tween;

/// A lever that springs back after each pull.
class Zolt_SprungLever : public Zolt_HingedPart {
public:
    float angleLimit = 0;

    static void Describe(TypeBuilder<Zolt_SprungLever>& type);

protected:
    /// Ignored until the lever is back from the pull before.
    void Pull(float strokeSeconds, float holdSeconds);

private:
    Ref<Tween> tween_;
};

/// Pulled when the driver takes or leaves the controls, and when the engine cranks or stops.
class Zolt_InteriorHandbrakeHandle final : public Zolt_SprungLever {
public:
    static void Describe(TypeBuilder<Zolt_InteriorHandbrakeHandle>& type);

private:
    void OnFrame() override;

    bool lastCanControl_ = false;
    bool lastEngineRunning_ = false;
    bool lastEngineStarting_ = false;
};

/// A paddle, pulled at each shift in its direction.
class Zolt_InteriorShifterPedal final : public Zolt_SprungLever {
public:
    enum class ShifterType { Up, Down };

    ShifterType type = ShifterType::Up;

    static void Describe(TypeBuilder<Zolt_InteriorShifterPedal>& builder);

private:
    void OnFrame() override;

    int lastGear_ = 0;
};

/// The indicator stalk.
class Zolt_InteriorSignalHandle final : public Zolt_HingedPart {
public:
    float turnLeftAngle = -15;
    float turnRightAngle = 15;
    std::shared_ptr<AudioClip> clip;

    static void Describe(TypeBuilder<Zolt_InteriorSignalHandle>& type);

private:
    void OnFrame() override;

    bool lastLeftLights_ = false;
    bool lastRightLights_ = false;
};
