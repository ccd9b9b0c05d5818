/*
 * Opens and shuts the doors of a player's car and checks their states, the swing of their hinges
 * and the parts they carry, such as handles, windows and mirrors. A door's state and its angle are
 * tested separately, because the state changes as soon as a door is told to move while the swing
 * comes later. The last test also covers the boot lid, which is animated and has a toggle.
 */
#include "vehicle/cabin/door.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "tests/vehicle/player_car_test.h"
#include "vehicle/cabin/animated_door.h"
#include "vehicle/cabin/door_window.h"
#include "vehicle/cabin/exterior_mirror.h"

namespace {

using enum Zolt_Door::DoorStates;

class DoorTest : public PlayerCarTest {
protected:
    bool Reaches(Ref<Zolt_Door> door, Zolt_Door::DoorStates state, double seconds = 2) {
        return RunUntil([=] { return door->State() == state; }, seconds);
    }
    // Signed degrees: DeltaAngle turns an Euler angle of 350 into -10, so doors on opposite sides
    // differ in sign.
    static float Swing(Ref<Zolt_Door> door) { return DeltaAngle(0, door->Owner().LocalEulerAngles().y); }

    std::vector<Ref<Zolt_Door>> doors = car->Owner().GetAllInChildren<Zolt_Door>();
};

TEST_F(DoorTest, EitherSideOpensAfterItsHandleAndIsClosingUntilItHasShut) {
    for (const auto& [door, sign] : {std::pair(doors[0], 1.0f), std::pair(doors[1], -1.0f)}) {
        door->Open();
        RunFor(0.3);
        EXPECT_EQ(door->State(), Opening);
        // Already opening but not yet swinging: the handle has to move first.
        EXPECT_NEAR(Swing(door), 0, 0.01f);
        ASSERT_TRUE(Reaches(door, Opened));
        EXPECT_GT(Swing(door) * sign, 45);

        door->Close();
        // Comes while the door is closing and has to be ignored, so the door still ends up shut.
        door->Open();
        RunFor(0.3);
        EXPECT_EQ(door->State(), Closing);
        ASSERT_TRUE(Reaches(door, Closed));
        EXPECT_NEAR(Swing(door), 0, 0.01f);
    }
}

TEST_F(DoorTest, ClosingCancelsAPendingOpeningAndNoHandleMeansNoWait) {
    doors[0]->Open();
    RunFor(0.2);
    doors[0]->Close();
    // Without a handle there is nothing to wait for: this door is past 5 degrees after 0.3 s, when
    // one with a handle has not moved.
    doors[1]->handle = nullptr;
    doors[1]->Open();
    RunFor(0.3);
    EXPECT_LT(Swing(doors[1]), -5);
    RunFor(1);
    EXPECT_EQ(doors[0]->State(), Closed);
    EXPECT_NEAR(Swing(doors[0]), 0, 0.01f);
    // The third door was not touched, so its handle shows the rest position.
    EXPECT_LT(Angle(doors[0]->handle->LocalRotation(), doors[2]->handle->LocalRotation()), 0.1f);
}

TEST_F(DoorTest, ABlockedDoorHangsFree) {
    AddWall(-1.4f);
    doors[0]->Open();
    ASSERT_TRUE(Reaches(doors[0], Opened));
    // A free door passes 45 degrees. This one counts as opened although the wall stopped it
    // sooner, and its motor is off, so nothing presses it against the wall.
    EXPECT_THAT(Swing(doors[0]), testing::AllOf(testing::Gt(10), testing::Lt(40)));
    EXPECT_FALSE(doors[0]->Owner().Get<HingeJoint>()->UseMotor());
}

TEST_F(DoorTest, ShutDoorsStayShutInACornerAndTheKeyOpensThemAllWithoutUpsettingTheCar) {
    car->SetCanControl(true);
    car->StartEngine();
    FakeInput::Press(Key::W);
    ASSERT_TRUE(RunUntil([this] { return car->speed > 70; }, 10));
    FakeInput::Press(Key::D);
    RunFor(1.5);
    FakeInput::Release(Key::D);
    for (const Ref<Zolt_Door> door : doors) EXPECT_NEAR(Swing(door), 0, 0.01f);

    FakeInput::Release(Key::W);
    RunFor(1.5);
    // The door's place in the car's space, to show that swinging does not pull it off its hinge.
    const Vec3 hinge = doors[0]->Owner().LocalPosition();
    const Quat heading = car->Owner().Rotation();
    FakeInput::Tap(Key::F);
    RunFor(1);
    for (const Ref<Zolt_Door> door : doors) EXPECT_GT(std::abs(Swing(door)), 10);
    EXPECT_THAT(doors[0]->Owner().LocalPosition(), IsNear(hinge, 0.02f));
    // Compares whole rotations, so pitching and rolling count as well as turning.
    EXPECT_LT(Angle(car->Owner().Rotation(), heading), 2);
}

TEST_F(DoorTest, TheWindowMotorSoundsWhileTheGlassMoves) {
    Zolt_DoorWindow& window = *doors[0]->Window;
    const Vec3 closed = window.Owner().LocalPosition();
    // Beyond the range, so it ends at 1, where the glass is a full `openOffset` from its closed
    // place.
    window.SetPercent(1.5f);
    RunFrames();
    EXPECT_EQ(window.Percent(), 1);
    EXPECT_THAT(window.Owner().LocalPosition(), IsNear(closed + window.openOffset, 1e-5f));
    EXPECT_TRUE(window.Owner().Get<AudioSource>()->IsPlaying());
    // The glass stands still in this frame, which is what silences the motor.
    RunFrames();
    EXPECT_FALSE(window.Owner().Get<AudioSource>()->IsPlaying());
}

TEST_F(DoorTest, TheMirrorAndTheBootLidGoAndComeBack) {
    Zolt_ExteriorMirror& mirror = *doors[0]->Mirror;
    Zolt_AnimatedDoor& lid = *car->Owner().GetInChildren<Zolt_AnimatedDoor>();
    const Quat unfolded = mirror.Owner().LocalRotation();
    const Quat shut = lid.Owner().LocalRotation();

    mirror.Close();
    lid.Toggle();
    // The flags flip at once; the movement itself takes most of the 1.3 s below.
    EXPECT_FALSE(mirror.IsOpened());
    EXPECT_TRUE(lid.IsOpened());
    RunFor(1.3);
    // `angleLimit` may be negative for one side, whereas Angle gives a size without a sign.
    EXPECT_NEAR(Angle(mirror.Owner().LocalRotation(), unfolded), std::abs(mirror.angleLimit), 0.1f);
    EXPECT_GT(Angle(lid.Owner().LocalRotation(), shut), 40);

    mirror.Open();
    lid.Toggle();
    RunFor(1.3);
    EXPECT_LT(Angle(mirror.Owner().LocalRotation(), unfolded), 0.1f);
    EXPECT_LT(Angle(lid.Owner().LocalRotation(), shut), 0.1f);
}

}  // namespace
