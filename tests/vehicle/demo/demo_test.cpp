/*
 * Runs the demo scene's helpers against a real car: the telemetry panel, the two kinds of teleport
 * gate, the vehicle spawner and the table of scene paths. The panel and the spawner work on
 * whichever car is registered as the player's, so those tests register one first. The gates react
 * to physics contact instead, and the tests drive the car into them.
 */
#include "vehicle/demo/demo.h"

#include "content/cars/follow_camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "tests/vehicle/car_test.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/zolt.h"
#include "vehicle/demo/demo_assets.h"
#include "vehicle/demo/telemetry.h"
#include "vehicle/demo/teleporters.h"

class DemoTest : public CarTest {
protected:
    template <class T>
    static T& AddGate(Vec3 position) {
        SceneObject& gate = SceneObject::Create("Gate");
        gate.SetPosition(position);
        auto& trigger = gate.Add<BoxCollider>();
        trigger.SetTrigger(true);
        trigger.SetSize({6, 4, 1});
        return gate.Add<T>();
    }

    // The heading is in degrees about the up axis, so 90 turns the spot to face along positive x.
    static SceneObject& AddSpot(Vec3 position, float heading) {
        SceneObject& spot = SceneObject::Create("Spot");
        spot.SetWorldPose({position, AngleAxis(heading, kUp)});
        return spot;
    }
};

TEST_F(DemoTest, TelemetryFollowsThePlayersCarOnly) {
    Zolt_Telemetry& panel = *Zolt_Settings::Instance()->ZoltTelemetry->Copy().Get<Zolt_Telemetry>();
    RunFrames();
    // No player's car is registered yet, so the panel has nothing to show although a car exists.
    EXPECT_EQ(panel.gear->text, "");

    Zolt::RegisterPlayerVehicle(car);
    RunFrames();
    EXPECT_EQ(panel.gear->text, "Gear: 1");
    EXPECT_EQ(panel.ABS->text, "ABS: Not Engaged");
    EXPECT_EQ(panel.wheelInfos[3].wheelName->text, "Name: Wheel RR");
    FakeInput::Press(Key::W);
    // The panel passes through N during a shift, which is why the test waits for the text and
    // doesn't read it after a fixed time.
    EXPECT_TRUE(RunUntil([&] { return panel.gear->text == "Gear: N"; }, 6));
    FakeInput::Release(Key::W);
    FakeInput::Press(Key::S);
    EXPECT_TRUE(RunUntil([&] { return panel.gear->text == "Gear: R"; }, 6));
    RunFor(1);
    // In reverse the S key acts as the throttle, so the player's throttle reads full although W is
    // up.
    EXPECT_EQ(panel.throttle_P->text, "Player Throttle: 1.00");
}

TEST_F(DemoTest, ATeleporterTakesTheCarsSolidPartsOnlyAndStopsIt) {
    AddGate<Zolt_Teleporter>({0, 1, 18}).spawnPoint = AddSpot({200, 0, 0}, 90);
    // This trigger belongs to the car and overlaps the gate at once, while the body is still 18
    // metres short. The gate has to ignore it, or the car would leave before it arrives.
    auto& feeler = car->Owner().AddChild("Feeler", {0, 1, 18}).Add<BoxCollider>();
    feeler.SetTrigger(true);
    RunFor(0.2);
    ASSERT_LT(car->Owner().Position().x, 1);

    Launch(50);
    RunFor(1);
    // A car that kept its launch speed would soon be more than a metre from the spot, so this also
    // shows that it was stopped.
    EXPECT_THAT(car->Owner().Position(), IsNear(Vec3(200, 0, 0), 1));
    EXPECT_NEAR(car->Owner().EulerAngles().y, 90, 1);
}

TEST_F(DemoTest, ATransportCanKeepHeadingAndSpeed) {
    auto& gate = AddGate<Zolt_TransportOnTrigger>({0, 1, 10});
    gate.transportToHere = AddSpot({200, 0, 0}, 90);
    gate.resetRotation = gate.resetVelocity = false;
    Launch(50);
    RunFor(1);
    // The car still faces along z, so it drives on without leaving x = 200. Had it taken the
    // spot's heading of 90 degrees, its speed would have carried it along x.
    EXPECT_NEAR(car->Owner().Position().x, 200, 0.5f);
    EXPECT_GT(car->speed, 40);
}

TEST_F(DemoTest, SpawnReplacesThePlayersCarUprightAndRefusesAnUnknownIndex) {
    const auto camera = SceneObject::Assemble("Cameras", AddVehicleCamera).GetInChildren<Zolt_Camera>();
    Zolt::RegisterPlayerVehicle(car);
    // The pose has a turn of 90 degrees and a roll of 20. The replacement keeps the turn and drops
    // the roll.
    Zolt::Transport({30, 1, 5}, FromEuler(0, 90, 20));
    auto& demo = Spawn<Zolt_Demo>();
    demo.cameraMode = Zolt_Camera::CameraMode::TOP;

    // A failed spawn must leave the player with the old car, so the index is checked before
    // anything is removed.
    demo.SelectVehicle(6);
    demo.Spawn();
    EXPECT_THAT(TakeLog(LogLevel::Error), testing::SizeIs(1));
    EXPECT_TRUE(car->IsActiveAndEnabled());

    demo.SelectVehicle(4);
    demo.Spawn();
    const Ref<Zolt_CarController> van = Zolt_SceneManager::Instance()->activePlayerVehicle;
    EXPECT_THAT(van->Owner().Position(), IsNear(Vec3(30, 1, 5), 0.01f));
    EXPECT_THAT(van->Owner().Forward(), IsNear(kRight, 0.01f));
    EXPECT_THAT(van->Owner().Up(), IsNear(kUp, 0.01f));
    // The old car goes only as the frames pass, after which the reference to it reads as empty.
    RunFrames(2);
    EXPECT_FALSE(car);
    EXPECT_TRUE(van->engineRunning && van->canControl);
    EXPECT_EQ(camera->cameraTarget, van);
    EXPECT_EQ(camera->cameraMode, Zolt_Camera::CameraMode::TOP);
}

TEST_F(DemoTest, OnlyScenesWithAReferenceHaveTheirPathLookedUp) {
    Kel_DemoScenes& scenes = *Kel_DemoScenes::Instance();
    // The lookup goes by the scene reference and not by the stored name, so a cleared name doesn't
    // stop the path being found.
    scenes.demo_CityFPS.clear();
    scenes.GetPaths();
    EXPECT_EQ(scenes.path_demo_CityFPS, "city");
    EXPECT_EQ(scenes.path_demo_CityTPS, "");
    scenes.Clean();
    // The joined text is empty only if both parts are.
    EXPECT_EQ(scenes.path_demo_CityFPS + scenes.demo_BlankTPS, "");
}
