/*
 * Builds bare and complete cars and checks how their parts find each other, and how the static
 * Zolt calls, the scene manager and the settings act on them. Parts start up and register over the
 * first frames, so tests run a few before they read the car's accessors or the log. The scene
 * manager, the events and the behaviour presets are shared within a test, while copied and exempt
 * cars have to keep values of their own.
 */
#include "tests/vehicle/car_test.h"
#include "vehicle/addons/fuel_tank.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/events.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/core/zolt.h"
#include "vehicle/drivetrain/clutch.h"
#include "vehicle/drivetrain/engine.h"

using testing::Contains, testing::ElementsAre, testing::StartsWith;

namespace {

TEST_F(VehicleTest, PartsRegisterAtAnyDepthOrAreDisabled) {
    Ref<Zolt_Engine> engine;
    Ref<Zolt_Axle> axle;
    Ref<Zolt_FuelTank> tank;
    Ref<Zolt_CarController> car;
    SceneObject::Assemble("Bare", [&](SceneObject& root) {
        car = root.Add<Zolt_CarController>();
        // Two levels down, so the search of direct children misses it during assembly, and it can
        // be found once it has registered itself.
        engine = root.AddChild("Bay").AddChild("Engine").Add<Zolt_Engine>();
        axle = root.AddChild("Axle").Add<Zolt_Axle>();
        tank = root.AddChild("Tank").Add<Zolt_FuelTank>();
        const Zolt_Clutch& clutch = root.AddChild("Clutch").Add<Zolt_Clutch>();
        // Nothing has registered yet, so a finder that knows only the class's name looks at the direct children.
        EXPECT_EQ(car->FindPart<Zolt_Clutch>(), &clutch);
        EXPECT_FALSE(car->FindPart<Zolt_Engine>());
    });
    RunFrames(5);
    EXPECT_EQ(car->Engine(), engine);
    EXPECT_EQ(car->FindPart<Zolt_Engine>(), engine.Get());
    EXPECT_FALSE(axle->Enabled());
    EXPECT_FALSE(tank->Enabled());
    EXPECT_FALSE(car->IsGrounded());
    EXPECT_EQ(car->maximumSpeed, 0);

    EXPECT_FALSE(car->Stability());
    SceneObject& late = car->Owner().AddChild("Late");
    late.SetActive(false);
    const Ref<Zolt_Stability> unregistered = late.Add<Zolt_Stability>();
    // The part sits on an inactive object and has not registered, yet the accessor finds it. The
    // empty answer a few lines earlier must therefore not be remembered as final.
    EXPECT_EQ(car->Stability(), unregistered);
}

TEST_F(VehicleTest, MisplacedPartsSaySoAndDisableThemselves) {
    Zolt_Engine& stray = Spawn<Zolt_Engine>();
    stray.Initialize(nullptr);
    AddCar({}, {}, [](const RunningGear& gear) { gear.wheels[0]->wheelModel = nullptr; });
    RunFrames(5);
    EXPECT_FALSE(stray.Enabled());
    // Demands exactly these errors in this order, two for the stray engine and one for the wheel.
    // A part that repeated its complaint in each of the five frames would fail.
    EXPECT_THAT(
        TakeLog(LogLevel::Error),
        ElementsAre("Couldn't found Zolt_CarController in parent, this component named Zolt_Engine is disabled!",
                    StartsWith("This component named Zolt_Engine (Zolt_Engine) is missing Zolt_CarController"),
                    "Wheel model is not selected for Wheel FL. Disabling this wheelcollider."));
}

TEST_F(CarTest, FrontAndRearFollowTheLeftWheels) {
    const Ref<Zolt_Axle> first = car->AxleManager()->Axles()[0];
    const Ref<Zolt_Axle> second = car->AxleManager()->Axles()[1];
    EXPECT_TRUE(car->FrontAxle() == first && car->RearAxle() == second);
    const Value described = Value::ViewObject(car.Get());  // As scripts see the car.
    EXPECT_EQ(described.Member("FrontAxle")->AsObject(), first.Get());
    EXPECT_EQ(described.Member("PoweredAxles")->At(0).AsObject(), second.Get());
    EXPECT_EQ(described.Member("AllWheelColliders")->Size(), 4);

    // Front and rear are worked out from where the left wheels are, not stored. With both at the
    // same place the second axle is chosen for both roles.
    first->leftWheelCollider->Owner().SetLocalPosition(second->leftWheelCollider->Owner().LocalPosition());
    EXPECT_TRUE(car->FrontAxle() == second && car->RearAxle() == second);

    first->Owner().Destroy();
    RunFrames(5);
    // A single remaining axle is neither front nor rear, so code that uses these accessors has to
    // expect null.
    EXPECT_FALSE(car->FrontAxle() || car->RearAxle());
}

TEST_F(VehicleTest, ASpawnedCopyDrivesWithItsOwnParts) {
    AddGround();
    const SceneObject& original =
        Templates::Get("Car", [](SceneObject& root) { BuildRunningGear(root, {.torque = 500}); });
    const auto car =
        Zolt::SpawnTavrin(original.Get<Zolt_CarController>(), {5, 0, 0}, FromEuler(0, 90, 0), true, true, true);
    FakeInput::Press(Key::W);
    RunFor(3);
    FakeInput::Release(Key::W);
    EXPECT_EQ(Zolt_SceneManager::Instance()->activePlayerVehicle, car);
    EXPECT_EQ(car->Engine()->maximumTorqueAsNM, 500);
    // Turned by 90 degrees, the copy drives along x from 5, so it must cover more than 7 m. It
    // would stay behind if its controller still drove the template's wheels.
    EXPECT_GT(car->Owner().Position().x, 12);
}

TEST_F(VehicleTest, TheSceneManagerListsTheEnabledCarsOfItsScene) {
    Zolt_SceneManager::Instance()->Owner().Destroy();  // The one that start-up made for the empty scene.
    // Lets the destruction finish before the next manager is made, so that Instance() can refer to
    // the new one.
    RunFrames();
    SceneObject::Assemble("Scene", [](SceneObject& root) {
        root.AddChild("Manager").Add<Zolt_SceneManager>().registerLastVehicleAsPlayer = true;
        BuildRunningGear(root.AddChild("Placed", {10, 0, 0}));
    });
    const Zolt_SceneManager& scene = *Zolt_SceneManager::Instance();
    const Ref<Zolt_CarController> placed = scene.activePlayerVehicle;
    const Ref<Zolt_CarController> late = AddCar();
    EXPECT_THAT(scene.allVehicles, ElementsAre(placed, late));
    // With registerLastVehicleAsPlayer set, each new car takes over as the player's: first the
    // placed one, then this.
    EXPECT_EQ(scene.activePlayerVehicle, late);

    placed->Owner().SetActive(false);
    // No frame runs in between, so disabling a car has to take it off the list at once.
    EXPECT_THAT(scene.allVehicles, ElementsAre(late));
    EXPECT_TRUE(scene.mutlithreadingSupported);
}

TEST_F(CarTest, AChangeOfThePlayersCarIsAnnouncedOnce) {
    std::vector<Ref<Zolt_CarController>> announced;
    Zolt_Events::OnVehicleChangedToVehicle->Add([&](Ref<Zolt_CarController> to) { announced.push_back(to); });
    // The second pass registers the same car again and must announce nothing, and neither may the
    // deregistration below. The frame after each call also catches an announcement that is made
    // late.
    for (int i = 0; i < 2; ++i) {
        Zolt::RegisterPlayerVehicle(car, true, false);
        RunFrames();
    }
    Zolt::DeRegisterPlayerVehicle();
    RunFrames();
    EXPECT_THAT(announced, ElementsAre(car));
    EXPECT_FALSE(car->canControl || car->engineRunning);
}

TEST_F(CarTest, TransportStopsTheCarUnlessAskedNotTo) {
    Launch(50);
    // Without a car argument the player's car is meant, and as none is registered the call must
    // leave this one where it is.
    Zolt::Transport({500, 0, 0}, {});  // Nobody's car yet.
    EXPECT_LT(car->Owner().Position().x, 1);

    Zolt::Transport(car, {100, 0, 0}, {}, false);
    RunFrames(3);
    EXPECT_NEAR(car->speed, 50, 1);
    Zolt::Transport(car, {200, 0, 0}, {});
    RunFor(0.5);
    // The default stops the car. Had it kept its 50 km/h, it would be about 7 m further on after
    // half a second.
    EXPECT_THAT(car->Owner().Position(), IsNear(Vec3(200, 0, 0), 0.05f));
}

TEST_F(CarTest, APresetPullsValuesIntoItsRanges) {
    Zolt_CarController& exempt =
        AddCar({}, {{10, 0, 0}, {}}, [](const RunningGear& gear) { gear.car->ineffectiveBehavior = true; });
    Zolt_BehaviorType& preset = Zolt_Settings::Instance()->behaviorTypes[1];
    preset.turnHelperStrengthMinimum = preset.steeringHelperStrengthMinimum = 0.3f;
    preset.turnHelperStrengthMaximum = preset.steeringHelperStrengthMaximum = 0.5f;
    // Already inside the preset's range of 0.3 to 0.5, so it must stay as it is, while
    // turnHelperStrength is expected to be raised to the minimum.
    car->Stability()->steerHelperStrength = 0.4f;

    Zolt::SetBehavior(1);
    RunFor(0.1);
    EXPECT_THAT(TakeLog(LogLevel::Info), Contains("Behavior has been changed to 1"));
    EXPECT_EQ(car->Stability()->turnHelperStrength, 0.3f);
    EXPECT_EQ(car->Stability()->steerHelperStrength, 0.4f);
    EXPECT_TRUE(car->AllWheelColliders()[3]->driftMode);
    EXPECT_FALSE(exempt.AllWheelColliders()[3]->driftMode);

    // One index before the first preset and one past the last. Both have to select no preset, not
    // the nearest one.
    for (const int outOfRange : {-1, 2}) {
        Zolt::SetBehavior(outOfRange);
        RunFor(0.1);
        EXPECT_EQ(Zolt_Settings::Instance()->SelectedBehaviorType(), nullptr);
    }
}

}  // namespace
