#pragma once

#include "content/cars/running_gear.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_input.h"
#include "vehicle/core/car_controller.h"

/// The game's types and assets, with an empty scene.
class VehicleTest : public EngineTest {
protected:
    VehicleTest() { RestartEmpty(); }

    /// `prepare` runs before the start-up hooks.
    void RestartEmpty(const std::function<void()>& prepare = {});

    /// A level square of 8 km at y = 0, of the ground material of that name.
    static SceneObject& AddGround(const std::string& material = "Asphalt");
    /// A car without looks, which the keyboard drives. `configure` runs before its hooks.
    static Zolt_CarController& AddCar(const RunningGearSpec& spec = {}, const Pose& pose = {},
                                      const std::function<void(const RunningGear&)>& configure = {});
};

/// The reference car, settled and idling at the origin on asphalt.
class CarTest : public VehicleTest {
protected:
    CarTest();

    /// Holds the key for that long.
    void Hold(Key key, double seconds);
    /// Sets the car rolling straight ahead, at once and in a fitting gear.
    void Launch(float kmh);
    /// Degrees between the nose and the direction of travel; positive when the car slides to its right.
    float SlipAngle() const;

    Ref<Zolt_CarController> car;
};
