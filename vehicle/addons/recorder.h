#pragma once

#include "vehicle/core/component.h"
#include "vehicle/input/inputs.h"

/// Records a drive, and has the car drive it again. Either ends when the car loses control.
class Zolt_Recorder final : public Zolt_Component {
public:
    enum class Mode { Neutral, Record, Play };

    float maxSeconds = 300;

    Mode CurrentMode() const { return mode_; }
    float RecordedSeconds() const { return static_cast<float>(steps_.size()) * Time::FixedDelta(); }

    /// Starts a new recording, or ends the one being made.
    void Record();
    /// Replays the recording from its start, if there is one, or ends the replay.
    void Play();
    void Stop();
    void Reload() override { Stop(); }

    static void Describe(TypeBuilder<Zolt_Recorder>& type);

private:
    /// The inputs work the wheels, lamps and engine; the motion keeps the replay from straying.
    struct Step {
        Zolt_Inputs inputs;
        Pose pose;
        Vec3 velocity;
        Vec3 angularVelocity;
    };

    void RegisterWith(Zolt_CarController& car) override;
    void OnCreate() override;
    void OnPhysicsStep() override;

    void RecordStep(Zolt_CarController& car);
    void PlayStep(Zolt_CarController& car);

    std::vector<Step> steps_;
    size_t nextStep_ = 0;
    Mode mode_ = Mode::Neutral;
};
