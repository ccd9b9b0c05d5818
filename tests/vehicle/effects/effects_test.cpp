/*
 * Puts a running car through crashes, slides, nitrous, speed limits and replays, and checks both
 * what is seen and what reaches the drivetrain. The fixture starts the engine and hands over
 * control, so each test can act through keys or by setting the body's velocity. Many effects build
 * up or fade over several steps, so the tests wait for a state within a time limit where the exact
 * moment doesn't matter.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "tests/vehicle/player_car_test.h"
#include "vehicle/addons/exhausts.h"
#include "vehicle/addons/limiter.h"
#include "vehicle/addons/nos.h"
#include "vehicle/addons/recorder.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/lod.h"
#include "vehicle/effects/damage.h"
#include "vehicle/effects/particles.h"
#include "vehicle/effects/skidmarks.h"
#include "vehicle/effects/wheel_blur.h"

namespace {

using State = Zolt_DetachablePart::State;

class EffectsTest : public PlayerCarTest {
protected:
    EffectsTest() {
        car->SetCanControl(true);
        car->StartEngine();
        RunFor(0.3);
    }

    // Takes the first such component on the car or below it. The result is dereferenced unchecked,
    // so the car must carry one.
    template <class T>
    T& Part() {
        return *car->Owner().GetInChildren<T>();
    }

    void Hold(Key key, double seconds) {
        FakeInput::Press(key);
        RunFor(seconds);
        FakeInput::Release(key);
    }

    /// Throws the car at a wall just ahead of it, which then goes.
    void Crash(float metresPerSecond) {
        SceneObject& wall = SceneObject::Create("Wall");
        // The wall's near face is 2.7 metres ahead of the car's origin, as it is centred at 3.2
        // and 1 metre thick. The spot follows the car, but the wall and the launch keep to the
        // world's axes, so the car must still face roughly forward.
        wall.SetPosition(car->Owner().TransformPoint({0, 1, 3.2f}));
        wall.Add<BoxCollider>().SetSize({8, 3, 1});
        car->Rigid()->SetVelocity(kForward * metresPerSecond);
        RunFor(0.25);
        wall.Destroy();
        RunFrames();
    }
};

TEST_F(EffectsTest, CrashesLoosenThenTearOffTheBumperThatIsHitAndRepairPutsItBack) {
    Zolt_Damage& damage = *car->Damage();
    ASSERT_EQ(damage.detachableParts.size(), 2);
    const Ref<Zolt_DetachablePart> front = damage.detachableParts[0];
    const Pose mounted = front->Owner().LocalPose();

    // A light knock below the threshold leaves no wear at all, so small bumps don't add up. Of the
    // two hard hits, the first loosens the bumper and the second tears it off.
    Crash(3.5f);
    EXPECT_EQ(front->wear, 0);
    Crash(11);
    EXPECT_EQ(front->state, State::Loose);
    EXPECT_GT(car->Particles()->contactSparks->ParticleCount(), 10);
    Crash(11);
    EXPECT_EQ(front->state, State::Detached);
    EXPECT_EQ(damage.detachableParts[1]->state, State::Sound);

    Hold(Key::W, 3);
    EXPECT_GT(front->DistanceTo(car->Owner().Position()), 5) << "left behind";
    // The bumper's centre has to lie between 0 and 0.6 metres: it neither floats nor falls through
    // the road.
    EXPECT_NEAR(front->Owner().TransformPoint(front->center).y, 0.3f, 0.3f) << "on the road";

    car->AllWheelColliders()[0]->Deflate();
    // The flag is a request that the damage component clears when the repair is complete. The
    // repair also inflates the tyre and puts the bumper back under the car at its old place.
    damage.repairNow = true;
    RunFor(0.5);
    EXPECT_FALSE(damage.repairNow);
    EXPECT_FALSE(car->AllWheelColliders()[0]->deflated);
    EXPECT_TRUE(front->Owner().IsWithin(car->Owner()));
    EXPECT_THAT(front->Owner().LocalPosition(), IsNear(mounted.position, 1e-4f));

    Crash(20);
    ASSERT_EQ(front->state, State::Detached);
    // A detached bumper is no longer part of the car's hierarchy, so it would outlive the car
    // unless it is removed as well.
    car->Owner().Destroy();
    RunFrames(2);
    EXPECT_FALSE(front);
}

TEST_F(EffectsTest, ScrapingAWallThrowsSparksWhileItLasts) {
    AddWall(1.1f);
    const Ref<ParticleEmitter> sparks = car->Particles()->scratchSparks;
    // The sideways 4 m/s presses the car against the wall while the 12 m/s forward drags it along.
    car->Rigid()->SetVelocity({4, 0, 12});
    EXPECT_TRUE(RunUntil([&] { return sparks->ParticleCount() > 0; }, 0.5));
    EXPECT_TRUE(RunUntil([&] { return !sparks->Enabled(); }, 2));
}

TEST_F(EffectsTest, ASlideRaisesItsGroundsCloudMarksItAndWheelsBlurUntilTheCarIsFarAway) {
    const auto& rear = car->Particles()->WheelParticles().at(2);
    const Ref<MeshRenderer> frontBlur = Part<Zolt_WheelBlur>().discs.at(0);
    EXPECT_FALSE(frontBlur->Enabled());
    car->Rigid()->SetVelocity(kForward * 30.0f);
    Hold(Key::Space, 0.8);
    EXPECT_GT(rear.byGround[0]->ParticleCount(), 5);
    // Only the emitter for the ground under the wheel may run, not the one for the other surface.
    EXPECT_EQ(rear.byGround[1]->ParticleCount(), 0);
    EXPECT_GT(Zolt_SkidmarksManager::Instance()->skidmarks.at(0)->numMarks, 5);
    EXPECT_NE(car->AllWheelColliders()[2]->lastSkidmark, Zolt_Skidmarks::kNoMark) << "the strip goes on";
    EXPECT_TRUE(frontBlur->Enabled());
    EXPECT_THAT(frontBlur->Owner().Position(), IsNear(car->AllWheelColliders()[0]->wheelModel->Position(), 0.2f));

    // Forcing the last detail level stands in for distance, so the car needn't be moved. Particles
    // already in the air have to vanish too.
    car->LOD()->forceToLatestLevel = true;
    RunFrames(2);
    EXPECT_EQ(rear.byGround[0]->ParticleCount(), 0);
    EXPECT_FALSE(frontBlur->Enabled());
    EXPECT_FALSE(car->Damage()->Enabled());
}

TEST_F(EffectsTest, NitrousBoostsAndBurnsUntilTheBottleIsEmptyThenRefills) {
    Zolt_Nos& nos = Part<Zolt_Nos>();
    FakeInput::Press(Key::F);
    RunFor(0.3);
    EXPECT_FALSE(nos.nosInUse) << "not without throttle";

    FakeInput::Press(Key::W);
    // Above 450 the torque can only come from the boost: once the bottle is empty, the same
    // throttle gives 300 at most.
    EXPECT_TRUE(RunUntil([&] { return car->producedEngineTorque > 450; }, 3));
    EXPECT_EQ(car->nosInput_V, 1);
    EXPECT_GT(Part<Zolt_Exhaust>().flame->ParticleCount(), 0);
    EXPECT_TRUE(RunUntil([&] { return nos.amount == 0; }, 6));
    RunFor(0.2);
    EXPECT_EQ(car->nosInput_V, 0);
    EXPECT_LE(car->producedEngineTorque, 300);

    FakeInput::Release(Key::F);
    RunFor(1.2);
    // Refilling is gradual: 1.2 seconds after the key is let go, only about a tenth is back.
    EXPECT_NEAR(nos.amount, 0.1f, 0.03f);
}

TEST_F(EffectsTest, TheExhaustSmokesAtIdleAndPopsBrieflyOnLiftingOff) {
    Zolt_Exhaust& exhaust = Part<Zolt_Exhaust>();
    EXPECT_GT(exhaust.gas->ParticleCount(), 0);
    FakeInput::Press(Key::W);
    // The pops need high revs at the moment of lifting off, and holding the throttle there must
    // not cause them.
    ASSERT_TRUE(RunUntil([&] { return car->engineRPM > 5300; }, 5));
    EXPECT_FALSE(exhaust.popping);
    FakeInput::Release(Key::W);
    EXPECT_TRUE(RunUntil([&] { return exhaust.popping; }, 0.5));
    EXPECT_TRUE(RunUntil([&] { return !exhaust.popping; }, 0.6));
}

TEST_F(EffectsTest, TheLimiterHoldsItsSpeedBothWays) {
    Part<Zolt_Limiter>().speedLimit = 30;
    Part<Zolt_Limiter>().reverseSpeedLimit = 15;
    Hold(Key::W, 4);
    EXPECT_NEAR(car->speed, 30, 2);
    Hold(Key::S, 5);
    // Speed is signed, so the reverse limit of 15 shows as -15.
    EXPECT_NEAR(car->speed, -15, 2);
}

TEST_F(EffectsTest, AReplayRetracesTheDriveAndHandsTheCarBack) {
    Hold(Key::P, 0.1);
    EXPECT_EQ(Part<Zolt_Recorder>().CurrentMode(), Zolt_Recorder::Mode::Neutral) << "nothing to replay";
    // R switches recording on here, and the second press below ends it. The turn to the right
    // gives the replay a steering angle to reproduce.
    Hold(Key::R, 0.1);
    FakeInput::Press(Key::D);
    Hold(Key::W, 2.5);
    FakeInput::Release(Key::D);
    const Vec3 end = car->Owner().Position();
    Hold(Key::R, 1);

    Hold(Key::P, 0.1);
    // Playback begins by putting the car back where the recording started.
    EXPECT_THAT(car->Owner().Position(), IsNear(Vec3(), 0.3f));
    RunFor(1);
    EXPECT_GT(car->steerAngle, 5);
    EXPECT_TRUE(RunUntil([&] { return Part<Zolt_Recorder>().CurrentMode() == Zolt_Recorder::Mode::Neutral; }, 2));
    EXPECT_THAT(car->Owner().Position(), IsNear(end, 0.5f));
    RunFor(0.5);
    // No key is down, so any throttle left here would be the replay's last input still in force.
    EXPECT_EQ(car->throttleInput_P, 0);
}

}  // namespace
