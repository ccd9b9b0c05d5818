/*
 * Moves a camera around a traffic car and checks which parts Zolt_Lod switches off with distance
 * and how the recorded sound changes. Time has to run after each move before the level or the mix
 * is read.
 */
#include "vehicle/core/lod.h"

#include "content/cars/drivable_car.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "tests/support/mix_recorder.h"
#include "tests/vehicle/car_test.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/lights/lights.h"

namespace {

using LodTest = VehicleTest;

TEST_F(LodTest, PartsGoOffWithDistanceAndComeBack) {
    AddGround();
    SceneObject& eye = Spawn<Camera>().Owner();
    SceneObject::Create("Ears").Add<AudioListener>();  // Beside the car, so that only the level can silence it.
    SceneObject& car =
        SceneObject::Assemble("Car", [](SceneObject& root) { BuildTrafficCar(root, FindCarModel("van")); });
    Zolt_Lod& lod = *car.GetInChildren<Zolt_Lod>();
    MixRecorder mix;

    const auto expectLevel = [&](float distance, int level) {
        SCOPED_TRACE(distance);
        eye.SetPosition(kRight * distance);
        RunFor(0.5);
        // Throws away the sound recorded during the change of level, so that the peak below comes
        // from the new level alone.
        mix.Take();
        RunFor(0.1);
        EXPECT_EQ(lod.currentLODLevel, level);
        EXPECT_EQ(mix.Take().Peak() > 1e-4f, level < 2);
        const Zolt_WheelCollider& wheel = *lod.wheelColliders.at(3);
        EXPECT_THAT((std::array{wheel.alignWheels, wheel.drawSkid, lod.lights->IsActiveAndEnabled(),
                                lod.stability->IsActiveAndEnabled()}),
                    testing::Each(level == 0));
    };
    expectLevel(63, 0);
    expectLevel(70, 1);
    expectLevel(77, 2);
    expectLevel(96, 3);
    lod.forceToFirstLevel = true;
    expectLevel(200, 0);
    lod.forceToFirstLevel = false;
    // A factor of 0 pulls the limits in: 26 m is now level 1, where 63 m was still level 0.
    lod.lodFactor = 0;
    expectLevel(26, 1);
    lod.forceToLatestLevel = true;
    // The forced level is 2, although distance alone can lead to 3.
    expectLevel(5, 2);
}

TEST_F(LodTest, ACarFadesInAndOutAtTheEdgeOfItsSound) {
    AddGround();
    SceneObject& eye = Spawn<Camera>().Owner();
    eye.Add<AudioListener>();
    SceneObject& car =
        SceneObject::Assemble("Car", [](SceneObject& root) { BuildTrafficCar(root, FindCarModel("van")); });
    car.GetInChildren<Zolt_CarController>()->StartEngine();
    MixRecorder mix;

    // Walking towards the car and away again, 0.5 m in each tenth of a second.
    std::vector<float> levels;
    const auto walk = [&](float from, float to) {
        for (float distance = from; from < to ? distance <= to : distance >= to; distance += from < to ? 0.5f : -0.5f) {
            eye.SetPosition(kForward * -distance);
            RunFor(0.1);
            // The floor keeps log10 away from zero; silence becomes -180 dB.
            levels.push_back(20 * std::log10(std::max(mix.Take().Level(), 1e-9f)));
        }
    };
    walk(90, 55);
    walk(55, 90);
    ASSERT_GT(std::ranges::max(levels), -50);
    for (size_t i = 1; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        // Levels under -70 dB count as -70, so going from silence to -65 is a step of 5 dB and
        // passes, while a jump to -60 is 10 dB and fails.
        const float louder = std::max(levels[i], -70.0f);
        const float before = std::max(levels[i - 1], -70.0f);
        EXPECT_LT(std::abs(louder - before), 6);
    }
}

}  // namespace
