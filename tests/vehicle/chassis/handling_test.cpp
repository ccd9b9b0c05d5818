// How the cars drive, from the keyboard.

#include "content/cars/drivable_car.h"
#include "engine/physics/collider.h"
#include "tests/vehicle/car_test.h"
#include "vehicle/core/zolt.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/input/car_input.h"

using testing::AllOf, testing::ElementsAre, testing::Ge, testing::Le;

namespace {

auto IsBetween(float low, float high) { return AllOf(Ge(low), Le(high)); }

class HandlingTest : public CarTest {
protected:
    /// Holds the keys for that long, and notes the worst slide and lean.
    void Drive(std::initializer_list<Key> keys, double seconds) {
        for (const Key key : keys) FakeInput::Press(key);
        // Time advances in whole frames, so a stretch is rounded up to the next one. With no keys
        // the loop still runs: the car coasts, and its slide and lean are still noted.
        for (double time = 0; time < seconds; time += kFrame) {
            RunFrames();
            // The slip angle is taken from the direction of travel, which means little when the
            // car barely moves, so slides below 3 m/s are left out. The lean counts at any speed.
            if (glm::length(car->Rigid()->Velocity()) > 3) worstSlip = std::max(worstSlip, std::abs(SlipAngle()));
            worstLean = std::max(worstLean, Angle(car->Owner().Up(), kUp));
        }
        for (const Key key : keys) FakeInput::Release(key);
    }

    /// Brakes until the car stands, and returns how far and which way it went.
    Vec3 BrakeToRest() {
        const Vec3 start = car->Owner().Position();
        FakeInput::Press(Key::S);
        // The key is let go as soon as the speed drops below 1, because a brake held at rest would
        // engage reverse and add to the distance.
        EXPECT_TRUE(RunUntil([&] { return car->speed < 1; }, 10));
        FakeInput::Release(Key::S);
        return car->Owner().Position() - start;
    }

    // Folds the yaw to either side of zero, so that 359 degrees reads as -1 and can be compared
    // with a heading of 0.
    float Heading() const { return DeltaAngle(0, car->Owner().EulerAngles().y); }
    float YawRate() const { return car->Rigid()->AngularVelocity().y; }

    // Both maxima last for the whole test and are never reset, so a bound checked late also covers
    // the earlier stretches, speeds and car models.
    float worstSlip = 0;
    float worstLean = 0;
};

TEST_F(HandlingTest, IdlesOnTheSpot) {
    RunFor(5);
    EXPECT_NEAR(car->engineRPM, 800, 30);
    EXPECT_THAT(car->Owner().Position(), IsNear(Vec3(), 0.005f));
}

TEST_F(HandlingTest, RollsToAStandstill) {
    Launch(3);
    RunFor(8);
    EXPECT_LT(car->absoluteSpeed(), 0.01f);
}

TEST_F(HandlingTest, FullThrottleTakesEveryGearInAStraightLine) {
    FakeInput::Press(Key::W);
    const double start = Time::Now();
    // Gets an entry at each change of gear. Hunting from 3 back to 2 would leave 0, 1, 2, 3, 2 and
    // fail the exact match at the end.
    std::vector<int> gears{0};
    // Returns the seconds since the throttle went down, not since this call. The limit of 60 on
    // reaching 235 km/h therefore includes the 20 seconds already driven.
    const auto runUntil = [&](const std::function<bool()>& done) {
        const auto watch = [&] {
            if (car->currentGear != gears.back()) gears.push_back(car->currentGear);
            return done();
        };
        EXPECT_TRUE(RunUntil(watch, 60));
        return Time::Now() - start;
    };

    EXPECT_THAT(runUntil([&] { return car->speed >= 100; }), IsBetween(7, 10));
    runUntil([&] { return Time::Now() - start >= 20; });
    EXPECT_NEAR(car->Owner().Position().x, 0, 1);
    EXPECT_LT(runUntil([&] { return car->speed > 235; }), 60);
    EXPECT_THAT(gears, ElementsAre(0, 1, 2, 3, 4, 5));
}

TEST_F(VehicleTest, AccelerationDoesNotDependOnTheFrameRate) {
    std::vector<double> times;
    for (const double fps : {30, 60, 120}) {
        RestartEmpty();
        AddGround();
        const Zolt_CarController& car = AddCar();
        RunFor(1);
        const double start = Time::Now();
        FakeInput::Press(Key::W);
        while (car.speed < 100 && Time::Now() < 20) RunFrames(1, 1 / fps);
        FakeInput::Release(Key::W);
        times.push_back(Time::Now() - start);
    }
    // Compares the slowest run with the quickest: 8.0 s and 8.3 s give 1.04 and pass, 8.0 s and
    // 8.5 s give 1.06 and fail.
    EXPECT_LT(std::ranges::max(times) / std::ranges::min(times), 1.05);
}

TEST_F(HandlingTest, ASteadyPartThrottlePullsAwayWithoutSurging) {
    const Zolt_Clutch& clutch = *car->Clutch();
    int slips = 0;
    for (double time = 0; time < 20; time += kFrame) {
        car->Inputs()->OverrideInputs({.throttleInput = 0.19f});
        const bool biting = clutch.clutchInputRaw == 0;
        RunFrames();
        // Counts the frames in which the clutch goes from fully biting (0) to fully released (1)
        // with no shift under way. The first three seconds are left out, as the clutch has to slip
        // while the car pulls away.
        slips += time > 3 && biting && clutch.clutchInputRaw == 1 && !car->shiftingNow;
    }
    EXPECT_EQ(slips, 0) << "times the clutch let go, once under way, other than for a shift";
    EXPECT_GT(car->speed, 30);
}

TEST_F(HandlingTest, StopsStraightFromAHundred) {
    Launch(100);
    // From 27.8 m/s, v²/2s makes 30 m a mean deceleration of 12.9 m/s² and 55 m one of 7.0 m/s²,
    // so brakes that are too strong fail as well.
    EXPECT_THAT(BrakeToRest().z, IsBetween(30, 55));
    EXPECT_NEAR(Heading(), 0, 1);
}

TEST_F(HandlingTest, BrakingOutOfASwerveDoesNotSpinIt) {
    Launch(180);
    Drive({Key::D}, 0.3);
    Drive({Key::S}, 3);
    EXPECT_LT(worstSlip, 8);
}

TEST_F(HandlingTest, TheBrakeReversesAtRestAndTheLimiterHoldsTheSpeed) {
    Hold(Key::S, 10);
    EXPECT_TRUE(car->reversingNow);
    // The speed is negative in reverse, hence the sign.
    EXPECT_THAT(-car->speed, IsBetween(45, 70));

    // Within these five seconds the car has to lose its backward speed, leave reverse and pass 10
    // km/h forwards.
    Hold(Key::W, 5);
    EXPECT_FALSE(car->reversingNow);
    EXPECT_GT(car->speed, 10);
}

TEST_F(HandlingTest, StaysPlantedAtFullLockAndInASlalom) {
    for (const float kmh : {60.0f, 100.0f, 200.0f}) {
        SCOPED_TRACE(kmh);
        Launch(kmh);
        Drive({Key::W, Key::D}, 3);
        // Yaw rate times speed is the centripetal acceleration. At 27.8 m/s, more than 0.25 rad/s
        // is needed to pass 7 m/s².
        EXPECT_GT(YawRate() * glm::length(car->Rigid()->Velocity()), 7) << "m/s² towards the inside of the bend";
        // Cone 0 steers left, straight out of the right-hand bend held before, so the slalom opens
        // with a full reversal of the load.
        for (int cone = 0; cone < 6; ++cone) Drive({cone % 2 ? Key::D : Key::A}, 0.8);
        Drive({}, 1.5);
        EXPECT_NEAR(YawRate(), 0, 0.02);
        EXPECT_LT(worstSlip, 12);
        EXPECT_LT(worstLean, 6);
    }
}

TEST_F(HandlingTest, AHandbrakeSlideCanBeCaught) {
    Launch(70);
    Drive({Key::D, Key::Space}, 1);
    Drive({Key::A}, 0.6);
    Drive({}, 1.5);
    // The lower bound proves that the handbrake really broke the rear loose; the upper one tells a
    // slide from a spin.
    EXPECT_THAT(worstSlip, IsBetween(12, 60));
    EXPECT_NEAR(SlipAngle(), 0, 3);
}

TEST_F(HandlingTest, TheDriftPresetHoldsADrift) {
    Zolt::SetBehavior(1);
    Launch(60);
    Drive({Key::W, Key::D}, 2);
    for (int second = 0; second < 8; ++second) {
        Drive({Key::W, Key::D}, 1);
        // Sampled at the end of each second, so the drift has to last and not just pass through
        // this range. A drift to the right has a negative slip angle.
        EXPECT_THAT(-SlipAngle(), IsBetween(15, 65));
        EXPECT_GT(car->speed, 20);
    }
    Drive({}, 3);
    EXPECT_NEAR(SlipAngle(), 0, 3);
}

TEST_F(VehicleTest, AParkedCarHoldsOnASlope) {
    // Rises 15 cm per metre, about 8.5 degrees. The car is given the same rotation, so its wheels
    // start flush with the ground.
    const Quat slope = LookRotation({0, 0.15f, 1});
    AddGround().SetRotation(slope);
    Zolt_CarController& car = AddCar({}, {{}, slope});
    car.SetCanControl(false);
    car.KillEngine();
    RunFor(60);
    EXPECT_THAT(car.Owner().Position(), IsNear(Vec3(), 0.05f));
    EXPECT_TRUE(car.Rigid()->IsSleeping());
}

TEST_F(VehicleTest, BrakingNoseDownOnASlopeEngagesReverseOnceAndHolds) {
    for (const double fps : {60.0, 144.0}) {
        SCOPED_TRACE(fps);
        RestartEmpty();
        AddGround().SetRotation(LookRotation({0, 0.15f, 1}));
        // Faces down the slope, towards negative z, so rolling away makes z smaller and the
        // distance below is start minus z.
        Zolt_CarController& car = AddCar({}, {{0, 0.3f, 0}, LookRotation({0, -0.15f, -1})});
        car.SetCanControl(false);  // Settled on the handbrake.
        RunFor(2);
        car.SetCanControl(true);
        const float start = car.Owner().Position().z;

        FakeInput::Press(Key::S);
        int shifts = 0;
        float downhill = 0;
        for (bool reversing = false; Time::Now() < 6; RunFrames(1, 1 / fps)) {
            // std::exchange hands back the previous frame's state while storing the new one, so
            // changes in both directions count: into reverse makes 1, and falling back to drive
            // would make 2.
            shifts += std::exchange(reversing, car.reversingNow) != car.reversingNow;
            downhill = std::max(downhill, start - car.Owner().Position().z);
        }
        FakeInput::Release(Key::S);
        EXPECT_EQ(shifts, 1) << "into reverse, and no hunting back to drive";
        EXPECT_LT(downhill, 0.2f) << "metres rolled off while the brake was held";
    }
}

/// A jump ramp like the proving ground's: 14 m long, rising by 22 %, 12 m wide and with upright sides and back.
SceneObject& AddRamp(Vec3 at) {
    constexpr float kLength = 14;
    constexpr float kTop = kLength * 0.22f;
    constexpr float kHalfWidth = 6;
    return SceneObject::Assemble("Ramp", [&](SceneObject& object) {
        object.SetLocalPosition(at);
        auto& collider = object.Add<MeshCollider>();
        // The top is 3.08 m up at the far end. Vertices 0 to 3 form the slope; 4 and 5 lie
        // straight below 2 and 3 and close the sides and the back. The underside has no triangles.
        collider.SetSharedMesh(
            std::make_shared<CollisionMesh>(CollisionMesh{{{-kHalfWidth, 0, 0},
                                                           {kHalfWidth, 0, 0},
                                                           {-kHalfWidth, kTop, kLength},
                                                           {kHalfWidth, kTop, kLength},
                                                           {-kHalfWidth, 0, kLength},
                                                           {kHalfWidth, 0, kLength}},
                                                          {0, 2, 1, 1, 2, 3, 0, 4, 2, 1, 3, 5, 2, 4, 3, 3, 4, 5}}));
        collider.SetMaterial(PhysicsMaterial::Named("Asphalt"));
    });
}

TEST_F(VehicleTest, ACarStraddlingARampsSideIsNeverStoppedDead) {
    // The ramp reaches 6 m to each side, so the car's middle is 0.6 m inside the edge or exactly
    // on it, with its wheels on either side.
    for (const float x : {5.4f, 6.0f}) {
        for (const float kmh : {50.0f, 100.0f}) {
            SCOPED_TRACE(testing::Message() << kmh << " km/h, " << x - 6 << " m off the edge");
            RestartEmpty();
            AddGround();
            AddRamp({0, 0, 20});
            Zolt_CarController& car = AddCar({}, {{x, 0, 0}, {}});
            RunFor(0.5);
            car.Inputs()->OverrideInputs({.throttleInput = 1});
            // The velocity is set afresh before each of these steps, so neither drag nor the
            // engine can move the car off the chosen speed before the measuring starts.
            for (int frame = 0; frame < 20; ++frame) {
                car.Rigid()->SetVelocity(kForward * (kmh / 3.6f));
                RunFrames(1, Time::FixedDelta());
            }
            float worst = 0;
            for (int step = 0; step < 150; ++step) {
                const float before = glm::length(car.Rigid()->Velocity());
                RunFrames(1, Time::FixedDelta());
                // One frame is one physics step here, so a hard contact is not averaged away. A
                // gain in speed is negative and drops out against the zero. With steps of 0.02 s,
                // 30 g would be a loss of 5.9 m/s in one of them.
                worst = std::max(worst, (before - glm::length(car.Rigid()->Velocity())) / Time::FixedDelta());
            }
            EXPECT_LT(worst / 9.81f, 30) << "g in one step";
        }
    }
}

TEST_F(HandlingTest, IsSetUprightAfterLyingOnItsRoof) {
    Zolt::Transport(car, {0, 1.6f, 0}, FromEuler(0, 40, 180));
    RunFor(2.8);
    // Up().y is the cosine of the tilt. The car must still be within 26 degrees of upside down
    // after 2.8 s, which shows that it did not just roll over on landing, and within about 8
    // degrees of upright by 6.8 s.
    EXPECT_LT(car->Owner().Up().y, -0.9f);
    RunFor(4);
    EXPECT_GT(car->Owner().Up().y, 0.99f);
    EXPECT_NEAR(Heading(), 40, 3);
    EXPECT_TRUE(car->IsGrounded());
}

TEST_F(HandlingTest, EveryModelDrivesTurnsAndStops) {
    for (const CarModel& model : CarModels()) {
        SCOPED_TRACE(model.id);
        // The previous car has to go before its replacement is built, or both would be in the
        // scene. The fixture's helpers act on whatever the car member refers to, so assigning it
        // below redirects them to the new model.
        car->Owner().SetActive(false);
        SceneObject::Assemble(model.id,
                              [&](SceneObject& root) { car = BuildPlayerCar(root, model, model.id).gear.car; });
        Zolt::RegisterPlayerVehicle(car, true, true);

        FakeInput::Press(Key::W);
        EXPECT_TRUE(RunUntil([&] { return car->speed >= 100; }, 15));
        Drive({Key::W, Key::D}, 3);
        EXPECT_THAT(Heading(), IsBetween(35, 100));
        Drive({}, 1);
        Launch(100);
        EXPECT_LT(glm::length(BrakeToRest()), 60);
        EXPECT_LT(worstSlip, 15);
        EXPECT_LT(worstLean, 8);
    }
}

}  // namespace
