#pragma once

#include "vehicle/core/component.h"

/// Turns the steering wheel and the needles in the cabin.
class Zolt_Visual_Dashboard final : public Zolt_Component {
public:
    /// Something that turns about one of its own axes. Without an object it does nothing.
    struct Dial {
        Ref<SceneObject> object;
        Quat rest;  ///< The object's local rotation at a reading of 0.
        Vec3 axis = kForward;
        float travel = 0;  ///< Signed degrees at a reading of 1.
        float reading = 0;

        void EaseTo(float wanted, float ratePerSecond);
        void Show(float value);

        static void Describe(TypeBuilder<Dial>& type);
    };

    Dial steeringWheel;  ///< From -1, full lock to the left, to 1.
    Dial speedDial;
    Dial RPMDial;
    Dial fuelDial;
    /// What the ends of the scales stand for.
    float topKmh = 260;
    float topRPM = 8000;

    void Reload() override;

    static void Describe(TypeBuilder<Zolt_Visual_Dashboard>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void OnFrame() override;
};
