/*
 * Checks where the player's camera stands, what it shows and when it draws and hears. The fixture
 * builds the camera rig, registers the car as the player's and runs a frame, so that the tests
 * start from a camera in its place behind the car. They then drive, teleport or block the car, or
 * fake mouse and stick, and read the camera's place in the car's own space, where a steady view
 * means a steady offset. The showroom camera, the drag area and the turning label are tested at
 * the end.
 */
#include "vehicle/camera/vehicle_camera.h"

#include "content/cars/follow_camera.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_handlers.h"
#include "tests/vehicle/car_test.h"
#include "vehicle/camera/showroom_camera.h"
#include "vehicle/camera/spectator_cameras.h"
#include "vehicle/core/zolt.h"
#include "vehicle/touch/touch_widgets.h"
#include "vehicle/ui/labels.h"

using CameraMode = Zolt_Camera::CameraMode;

class VehicleCameraTest : public CarTest {
protected:
    VehicleCameraTest() {
        camera = SceneObject::Assemble("Cameras", AddVehicleCamera).GetInChildren<Zolt_Camera>();
        Zolt::RegisterPlayerVehicle(car);
        RunFrames();
    }

    /// Where the camera is in the car's space.
    Vec3 Offset() const { return car->Owner().InverseTransformPoint(camera->Owner().Position()); }
    // In viewport units (0.5, 0.5) is the middle of the picture, and z is the distance in front of
    // the lens, negative behind it.
    Vec3 CarInPicture() const { return camera->actualCamera->WorldToViewportPoint(car->Owner().Position()); }

    static void AddBlock(Vec3 center, Vec3 size) {
        SceneObject::Assemble("Block", [&](SceneObject& block) {
            block.SetPosition(center);
            block.Add<BoxCollider>().SetSize(size);
        });
    }

    Ref<Zolt_Camera> camera;
};

TEST_F(VehicleCameraTest, DrawsAndHearsOnlyWhileItIsOnAndHasACar) {
    EXPECT_EQ(Camera::Main(), camera->actualCamera);
    camera->Owner().SendMessage("ToggleCamera", false);
    EXPECT_FALSE(Camera::Main());
    EXPECT_FALSE(AudioListener::Current());
    camera->Owner().SendMessage("ToggleCamera", true);
    EXPECT_TRUE(AudioListener::Current());

    Zolt::ChangeCamera();
    // Leaves the chase view first, or the last check would pass without any reset.
    ASSERT_NE(camera->cameraMode, CameraMode::TPS);
    Zolt::DeRegisterPlayerVehicle();
    EXPECT_FALSE(Camera::Main());
    camera->Owner().SendMessage("SetTarget", car);
    EXPECT_EQ(Camera::Main(), camera->actualCamera);
    EXPECT_EQ(camera->cameraMode, CameraMode::TPS) << "a car that the player gets into starts in the chasing view";
}

TEST_F(VehicleCameraTest, SkipsTheMountsThatACarLacksAndKeepsTheCarInThePicture) {
    Launch(80);
    // The car is bare running gear without mounts for the cabin and wheel views, so the first
    // change goes from TPS straight to FIXED and the fourth comes round to TPS.
    for (const CameraMode mode : {CameraMode::FIXED, CameraMode::CINEMATIC, CameraMode::TOP, CameraMode::TPS}) {
        Zolt::ChangeCamera();
        ASSERT_EQ(camera->cameraMode, mode);
        for (int i = 0; i < 10; ++i) {
            RunFor(0.5);
            EXPECT_THAT(Vec2(CarInPicture()), IsNear(Vec2(0.5f), 0.25f));
            EXPECT_THAT(CarInPicture().z, testing::AllOf(testing::Gt(3), testing::Lt(80)));
        }
    }
    EXPECT_EQ(Zolt_CinematicCamera::Instance()->targetFOV, 30);
}

TEST_F(VehicleCameraTest, HoldsTheCarStillThroughUnevenFramesAndWidensWithSpeed) {
    const float standingFOV = camera->actualCamera->fieldOfView;
    Launch(200);
    RunFor(3);
    EXPECT_GT(camera->actualCamera->fieldOfView, standingFOV + 10);
    for (int i = 0; i < 90; ++i) {
        const Vec3 before = Offset();
        // Frames of 7 to 50 ms in turn. At 200 km/h a car covers about 2.8 m in the longest, so a
        // camera that lagged by even part of a frame would miss the 1 cm limit.
        RunFrames(1, std::array{0.007, 0.033, 0.016, 0.05}[i % 4]);
        ASSERT_THAT(Offset(), IsNear(before, 0.01f));
    }
}

TEST_F(VehicleCameraTest, CutsAfterATeleportAndShowsTheFlankOfASlidingCar) {
    const Vec3 behind = Offset();
    Zolt::Transport({300, 0, 40}, AngleAxis(120, kUp));
    RunFrames();
    // One frame after the jump the offset is the old one again: the camera cuts and does not glide
    // across.
    EXPECT_THAT(Offset(), IsNear(behind, 0.1f));

    for (int i = 0; i < 60; ++i) {
        // Set anew in each frame, because the tyres would soon end the slide, with the spin
        // cleared so that the nose keeps its heading. 10 m/s to the right and 15 forward is a
        // slide of about 34 degrees.
        car->Rigid()->SetVelocity(car->Owner().TransformDirection({10, 0, 15}));
        car->Rigid()->SetAngularVelocity({});
        RunFrames();
    }
    // The camera trails the direction of travel, which leads to the right, so it stands to the
    // left and sees that flank.
    EXPECT_LT(Offset().x, -1.5f);
}

TEST_F(VehicleCameraTest, SwingsRoundForALongReverseOnly) {
    FakeInput::Press(Key::S);
    ASSERT_TRUE(RunUntil([this] { return car->speed < -15; }, 5));
    // A short reverse leaves the camera behind the tail; after five more seconds it has to be in
    // front of the nose.
    EXPECT_LT(Offset().z, -5);
    RunFor(5);
    EXPECT_GT(Offset().z, 5);
}

TEST_F(VehicleCameraTest, StaysOutOfAWallAndOfTheCarButIgnoresAPost) {
    const Vec3 behind = Offset();
    AddBlock({0, 3, -4}, {0.3f, 6, 0.3f});
    RunFrames(2);
    EXPECT_THAT(Offset(), IsNear(behind, 0.05f));
    // It sees through the post instead, and through nothing beyond the car's tail.
    const Camera& lens = *camera->actualCamera;
    const float toPost = glm::distance(lens.Owner().Position(), car->Owner().TransformPoint({0, 1, -4}));
    // The see-through reach has to pass the post, yet end at least 2 m short of the point the
    // camera looks at.
    EXPECT_GT(lens.seeThroughReach, toPost + 0.3f);
    EXPECT_LT(lens.seeThroughReach, glm::distance(lens.Owner().Position(), lens.subject) - 2);

    AddBlock({0, 5, -3}, {20, 10, 1});
    RunFrames();
    // The wall is 1 m thick around z = -3, so its face is at -2.5 and the camera has to stay 0.2 m
    // clear of it.
    EXPECT_GT(Offset().z, -2.3f);
    EXPECT_GT(Offset().y, 1.7f);
    RunFor(1);
    EXPECT_GT(CarInPicture().y, 0);
}

// The chase camera climbs from where its boom met a wall: that climb must not find the same wall at once.
TEST_F(VehicleCameraTest, WhereAWallStopsTheViewACastStartsClearOfIt) {
    // Its face is at x = 1.5 and runs along z from -15 to 5.
    AddBlock({2.5f, 3, -5}, {2, 6, 20});
    RunFrames();
    const CameraSubject subject{.object = car->Owner()};
    // Growing by 5% a step, the target takes the cast from a grazing angle, just past the face at
    // 1.6, to nearly head-on.
    for (float across = 1.6f; across < 40; across *= 1.05f) {
        const Vec3 from{0, 1, 2};
        const Vec3 to = from + Vec3(across, 0.3f, -10);
        const Vec3 end = MoveTowards(from, to, subject.Clearance(from, to));
        // Both casts run parallel to the wall, so their full lengths of 2 and 3 m must be free. A
        // stop right on the face could fail this at some angles.
        EXPECT_FLOAT_EQ(subject.Clearance(end, end + kUp * 2.0f), 2) << across;
        EXPECT_FLOAT_EQ(subject.Clearance(end, end - kForward * 3.0f), 3) << across;
    }
}

TEST_F(VehicleCameraTest, OrbitsByDragAndStickLooksBackAndRecentresOnTheMove) {
    FakeInput::MoveMouse({400, 300});
    RunFrames();
    // Moving the mouse without its button must not turn the view.
    EXPECT_EQ(camera->orbitX, 0);
    FakeInput::PressMouse();
    FakeInput::MoveMouse({760, 200});
    RunFrames();
    EXPECT_TRUE(camera->orbitHolding);
    // A drag of 360 pixels turns the view by 90 degrees.
    EXPECT_FLOAT_EQ(camera->orbitX, 90);
    EXPECT_FLOAT_EQ(camera->orbitY, 15);
    FakeInput::ReleaseMouse();
    RunFor(3);
    EXPECT_FALSE(camera->orbitHolding);
    EXPECT_LT(Offset().x, -5) << "a parked car can be admired";

    Launch(60);
    RunFor(2);
    EXPECT_NEAR(Offset().x, 0, 0.1f);
    Hold(Key::B, 0.1);
    // Read after the key is released but before another frame runs, so the camera is still where
    // the held key put it.
    EXPECT_GT(Offset().z, 5);

    FakeInput::Gamepad pad;
    pad.Set(PadAxis::RightX, -1);
    RunFor(0.5);
    EXPECT_NEAR(camera->orbitX, -80, 8);
}

TEST_F(VehicleCameraTest, TheShowroomCameraCirclesItsTargetAsItIsDragged) {
    auto& showroom = Spawn<Zolt_ShowroomCamera>([this](Zolt_ShowroomCamera& rig) {
        rig.target = car->Owner();
        rig.orbitX = 0;
    });
    showroom.OnDrag({.delta = {450, -40}});
    RunFor(1);
    EXPECT_FLOAT_EQ(showroom.orbitX, 90);
    EXPECT_FLOAT_EQ(showroom.orbitY, 20);
    // 6.5 m away, 90 degrees round and 20 up: 6.5 * cos 20 = 6.11 to the side and 6.5 * sin 20 =
    // 2.22 high.
    EXPECT_THAT(showroom.Owner().Position(), IsNear(Vec3(-6.11f, 2.22f, 0), 0.05f));
}

TEST_F(VehicleCameraTest, ADragAreaOrbitsItAndALabelTurnsWithIt) {
    const SceneObject& label = Spawn<Zolt_UI_3DText>().Owner();
    auto& area = Spawn<Zolt_UI_Drag>();
    area.OnDrag({.delta = {200, 0}});
    EXPECT_TRUE(camera->orbitHolding);
    area.OnEndDrag({});
    EXPECT_FALSE(camera->orbitHolding);
    RunFor(1);
    // Shows that the label has left the car's heading; otherwise matching the camera could be
    // chance.
    EXPECT_GT(Angle(label.Forward(), car->Owner().Forward()), 30);
    EXPECT_LT(Angle(label.Rotation(), camera->actualCamera->Owner().Rotation()), 1);
}
