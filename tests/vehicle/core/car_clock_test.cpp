// The car keeps to the physics clock: what it does depends on the steps, never on how they fall into frames.

#include <bit>
#include <map>

#include "tests/vehicle/car_test.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/input/car_input.h"

namespace {

/// What the driver does, in stretches of half a second, so that every frame rate has a frame boundary between two.
/// It waits for a second, since the car's first step clears what was handed in before it.
Zolt_Inputs Script(double seconds) {
    if (seconds < 1) return {};
    if (seconds < 7) return {.throttleInput = 1};
    if (seconds < 9) return {.throttleInput = 1, .steerInput = 0.6f};
    if (seconds < 10.5) return {.brakeInput = 1, .steerInput = -0.3f};
    if (seconds < 11) return {.handbrakeInput = 1};
    return {.throttleInput = 0.5f, .steerInput = -1};
}

uint64_t Mix(uint64_t hash, float value) { return (hash ^ std::bit_cast<uint32_t>(value)) * 1099511628211u; }

/// Of the body's pose, the wheels' spin and the engine's rpm.
uint64_t StateHash(Zolt_CarController& car) {
    uint64_t hash = 14695981039346656037u;
    const Pose pose = car.Owner().WorldPose();
    for (int i = 0; i < 3; ++i) hash = Mix(hash, pose.position[i]);
    for (int i = 0; i < 4; ++i) hash = Mix(hash, pose.rotation[i]);
    for (const Ref<Zolt_WheelCollider> wheel : car.AllWheelColliders()) hash = Mix(hash, wheel->WheelCollider()->Rpm());
    return Mix(hash, car.engineRPM);
}

TEST_F(VehicleTest, TheSameInputsDriveTheSameAtEveryFrameRate) {
    constexpr double kSeconds = 13;
    std::vector<uint64_t> hashes;
    std::vector<float> speeds;
    for (const double fps : {20, 30, 60, 144}) {
        RestartEmpty();
        AddGround();
        Zolt_CarController& car = AddCar();
        const double start = Time::Now();
        for (int frame = 0; frame < kSeconds * fps; ++frame) {
            car.Inputs()->OverrideInputs(Script(frame / fps));
            RunFrames(1, 1 / fps);
        }
        ASSERT_NEAR(Time::StepNow() - start, kSeconds, 1e-6) << fps << " fps";
        hashes.push_back(StateHash(car));
        speeds.push_back(car.speed);
    }
    EXPECT_THAT(hashes, testing::Each(hashes.front())) << "ending at " << testing::PrintToString(speeds) << " km/h";
    EXPECT_GT(speeds.front(), 20) << "the script really drove";
}

TEST_F(VehicleTest, APartsPlaceAmongItsSiblingsDoesNotChangeHowTheCarDrives) {
    std::vector<uint64_t> hashes;
    for (const bool reversed : {false, true}) {
        RestartEmpty();
        AddGround();
        Zolt_CarController& car = AddCar({}, {}, [reversed](const RunningGear& gear) {
            if (!reversed) return;
            // The wheels, the aids and the aerodynamics are then created first, and the input last.
            SceneObject& root = gear.car->Owner();
            for (int i = 0; i < root.ChildCount(); ++i) root.Child(root.ChildCount() - 1).SetSiblingIndex(i);
        });
        for (int step = 0; step < 400; ++step) {
            car.Inputs()->OverrideInputs(Script(step * Time::FixedDelta()));
            RunFrames(1, Time::FixedDelta());
        }
        hashes.push_back(StateHash(car));
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

TEST_F(VehicleTest, SteeringKeysSteerTheSameAtEveryFrameRate) {
    // Pressed and let go on the half second, where every rate has a frame boundary.
    const auto heldKey = [](double seconds) -> std::optional<Key> {
        if (seconds < 0.5) return Key::D;
        if (seconds >= 1 && seconds < 1.5) return Key::LeftArrow;
        return std::nullopt;
    };
    std::vector<std::map<int64_t, float>> anglesByStep;
    for (const double fps : {30, 60, 144}) {
        RestartEmpty();
        AddGround();
        Zolt_CarController& car = AddCar();
        RunFor(1);  // Settled, at a step boundary.
        const double start = Time::StepNow();
        std::map<int64_t, float>& angles = anglesByStep.emplace_back();
        std::optional<Key> held;
        for (int frame = 0; frame < 2 * fps; ++frame) {
            const std::optional<Key> wanted = heldKey(frame / fps);
            if (held != wanted) {
                if (held) FakeInput::Release(*held);
                if (wanted) FakeInput::Press(*wanted);
                held = wanted;
            }
            RunFrames(1, 1 / fps);
            angles[std::lround((Time::StepNow() - start) / Time::FixedDelta())] = car.FrontAxle()->steerAngle;
        }
    }
    int compared = 0;
    bool leaning = false;
    for (const auto& [step, angle] : anglesByStep.front()) {
        if (!anglesByStep[1].contains(step) || !anglesByStep[2].contains(step)) continue;
        EXPECT_EQ(anglesByStep[1].at(step), angle) << "at 60 fps, step " << step;
        EXPECT_EQ(anglesByStep[2].at(step), angle) << "at 144 fps, step " << step;
        leaning = leaning || (angle > 5 && angle < 30);
        ++compared;
    }
    EXPECT_GE(compared, 20);
    EXPECT_TRUE(leaning) << "the wheels were caught on their way to the lock";
}

class CarClockTest : public CarTest {
protected:
    /// Rolling in gear with no pedal, at a frame boundary that is also a step boundary.
    CarClockTest() {
        Launch(50);
        Hold(Key::W, 1);  // Until the clutch bites.
        RunFor(0.5);
        RunFrames(1, Time::FixedDelta());
    }

    /// Presses the key and runs the first step after it.
    void PressForOneStep(Key key) {
        FakeInput::Press(key);
        RunFrames(1, Time::FixedDelta());
        FakeInput::Release(key);
    }

    float RearWheel(float WheelCollider::*torque) const {
        return car->AllWheelColliders().back()->WheelCollider().Get()->*torque;
    }
};

TEST_F(CarClockTest, ThePedalsReachTheWheelsInTheFirstStep) {
    ASSERT_EQ(RearWheel(&WheelCollider::motorTorque), 0);
    ASSERT_EQ(RearWheel(&WheelCollider::brakeTorque), 0);
    PressForOneStep(Key::W);
    EXPECT_GT(RearWheel(&WheelCollider::motorTorque), 100);
    RunFrames(1, Time::FixedDelta());
    PressForOneStep(Key::S);
    EXPECT_GT(RearWheel(&WheelCollider::brakeTorque), 500);
}

}  // namespace
