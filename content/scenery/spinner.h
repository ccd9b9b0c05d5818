#pragma once

#include "engine/scene/component.h"

/// Turns its object steadily about its own z axis. Spinners keep in step, as the angle follows from the clock alone.
class Spinner final : public Component {
public:
    float degreesPerSecond = 0;

    static void Describe(TypeBuilder<Spinner>& type) { type.Field("degreesPerSecond", &Spinner::degreesPerSecond); }

private:
    void OnFrame() override {
        const auto angle = static_cast<float>(std::fmod(Time::Now() * degreesPerSecond, 360.0));
        Owner().SetLocalRotation(AngleAxis(angle, kForward));
    }
};
