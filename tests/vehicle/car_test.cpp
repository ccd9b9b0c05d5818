/*
 * Builds the world that the vehicle tests share: the game's registry without scenes, a flat ground
 * and a car that can be configured. CarTest puts these together and adds ways to hold a key, to
 * start at speed and to measure a slide.
 */
#include "tests/vehicle/car_test.h"

#include "app/game_registry.h"
#include "engine/physics/collider.h"
#include "vehicle/core/units.h"
#include "vehicle/drivetrain/gearbox.h"

void VehicleTest::RestartEmpty(const std::function<void()>& prepare) {
    Registry registry = MakeGameRegistry();
    // The types stay registered, but no scene is left to load.
    registry.scenes.clear();
    Restart(std::move(registry), prepare);
}

SceneObject& VehicleTest::AddGround(const std::string& material) {
    return SceneObject::Assemble("Ground", [&](SceneObject& object) {
        auto& box = object.Add<BoxCollider>();
        // The box is 10 m high, so a centre at -5 puts its top at y = 0.
        box.SetCenter({0, -5, 0});
        box.SetSize({8000, 10, 8000});
        box.SetMaterial(PhysicsMaterial::Named(material));
    });
}

Zolt_CarController& VehicleTest::AddCar(const RunningGearSpec& spec, const Pose& pose,
                                        const std::function<void(const RunningGear&)>& configure) {
    const auto build = [&](SceneObject& root) {
        root.SetLocalPose(pose);
        const RunningGear gear = BuildRunningGear(root, spec);
        if (configure) configure(gear);
    };
    return *SceneObject::Assemble("Car", build).Get<Zolt_CarController>();
}

CarTest::CarTest() {
    AddGround();
    car = AddCar();
    RunFor(0.5);
}

void CarTest::Hold(Key key, double seconds) {
    FakeInput::Press(key);
    RunFor(seconds);
    FakeInput::Release(key);
}

void CarTest::Launch(float kmh) {
    Zolt_Gearbox& gearbox = *car->Gearbox();
    // Counts the gears whose target speed is below `kmh`: with targets of 40, 70 and 100, a launch
    // at 80 gives index 2. The limit below keeps a very high speed in the last gear.
    const auto slowerGears = std::ranges::count_if(gearbox.targetSpeeds, [kmh](float target) { return target < kmh; });
    gearbox.currentGear = static_cast<int>(std::min(slowerGears, std::ssize(gearbox.gearRatios) - 1));
    // Held at that speed until the wheels have caught up.
    for (int frame = 0; frame < 40; ++frame) {
        // Overwrites the whole velocity, so drag, engine and tyres cannot change the speed while
        // the wheels spin up.
        car->Rigid()->SetVelocity(car->Owner().Forward() * (kmh / kMpsToKmh));
        RunFrames();
    }
}

float CarTest::SlipAngle() const {
    // The vertical part is dropped first, so bouncing on the springs does not count as slip.
    return SignedAngle(car->Owner().Forward(), ProjectOnPlane(car->Rigid()->Velocity(), kUp), kUp);
}
