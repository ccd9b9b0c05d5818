/*
 * Checks how a walking player takes over a car and gives it back, and where people and cars are
 * put when they get out or are restored from stored values. The fixture adds a walker and a camera
 * spy to the parked saloon. Tests then either tap the key through Interact, which waits for the
 * animated routine to end, or call the immediate variants, which need no waiting. A switch too
 * soon after the last one is skipped, so the simulated time that passes between calls is part of
 * what each test sets up.
 */
#include "content/character/player.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/player/saved_pose.h"
#include "tests/vehicle/player_car_test.h"
#include "vehicle/cabin/door.h"
#include "vehicle/core/keystash_x.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/enter_exit/enter_exit_manager.h"
#include "vehicle/enter_exit/enter_exit_player.h"
#include "vehicle/enter_exit/enter_exit_vehicle.h"

namespace {

/// Stands in for the vehicle camera.
class CameraSpy final : public Component {
public:
    // Starts on, so the first test can tell that being outside the car switched it off.
    bool isOn = true;
    Ref<Zolt_CarController> target;

    void ToggleCamera(bool state) { isOn = state; }
    void SetTarget(Ref<Zolt_CarController> car) { target = car; }

    // The vehicle is handed the spy's object and not its type, so calls reach it through these
    // registered names; renaming one would leave isOn or target unchanged.
    static void Describe(TypeBuilder<CameraSpy>& type) {
        type.Method("ToggleCamera", &CameraSpy::ToggleCamera).Method("SetTarget", &CameraSpy::SetTarget);
    }
};

// Two metres to the left of the parked car, turned from +z to +x and so towards its left side.
const Pose kAtTheDoor{{-2, 0, 0}, AngleAxis(90, kUp)};

Ref<Kel_EnterExitPlayer> AddWalker(const Pose& pose) {
    return SceneObject::Assemble("People", [&](SceneObject& root) { AddPlayer(root, pose); })
        .GetInChildren<Kel_EnterExitPlayer>();
}

/// The character stands facing the driver's door.
class EnterExitTest : public PlayerCarTest {
protected:
    // The members declared below are initialised before this body runs, so the vehicle and the
    // camera already exist here.
    EnterExitTest() {
        vehicle->correspondingCamera = camera->Owner();
        RunFor(0.1);
    }

    /// Presses the key, does something meanwhile, and waits for the routine to end.
    [[nodiscard]] bool Interact(const std::function<void()>& meanwhile = {}) {
        FakeInput::Tap(Key::Enter);
        // Far enough in for the routine to be under way, yet before the player has been seated, so
        // that meanwhile can disturb it.
        RunFor(0.2);
        if (meanwhile) meanwhile();
        // The limit of 6 s turns a routine that never ends into a false result instead of an
        // endless wait.
        const bool ended = RunUntil([this] { return !player->IsInOutAnimationPlaying(); }, 6);
        RunFrames(3);
        return ended;
    }

    // Seats the player without the routine. Raising waitTime lets the next switch follow at once;
    // otherwise it would be skipped for coming within a second of this one.
    void SitDown() {
        player->GetInImmediately(vehicle);
        manager->waitTime = 10;
    }

    Ref<Kel_EnterExitVehicle> vehicle = car->Owner().Get<Kel_EnterExitVehicle>();
    Ref<Zolt_Door> door = car->Owner().GetInChildren<Zolt_Door>();
    Ref<CameraSpy> camera = Spawn<CameraSpy>();
    Ref<Kel_EnterExitPlayer> player = AddWalker(kAtTheDoor);
    Ref<Kel_EnterExitManager> manager = Kel_EnterExitManager::Instance();
};

TEST_F(EnterExitTest, GettingInAndOutHandsOverControlEngineAndCamera) {
    EXPECT_TRUE(player->showGui);
    EXPECT_FALSE(camera->isOn);

    ASSERT_TRUE(Interact([this] { EXPECT_FALSE(player->inVehicle) << "before the door is open"; }));
    EXPECT_EQ(Zolt_SceneManager::Instance()->activePlayerVehicle, car);
    EXPECT_EQ(manager->activePlayer, player);
    EXPECT_EQ(vehicle->driver, player);
    EXPECT_FALSE(player->Owner().ActiveInHierarchy());
    EXPECT_TRUE(car->canControl && camera->isOn);
    EXPECT_EQ(camera->target, car);
    // The driver turns the key once the door is shut.
    EXPECT_FALSE(car->engineRunning || car->engineStarting);

    // The routine ends while the door is still swinging, so the next key press arrives before the
    // door is shut, which is the case where the engine must stay off.
    ASSERT_EQ(door->State(), Zolt_Door::DoorStates::Closing);
    ASSERT_TRUE(Interact());
    EXPECT_FALSE(Zolt_SceneManager::Instance()->activePlayerVehicle || vehicle->driver || player->inVehicle);
    EXPECT_FALSE(car->canControl || car->engineRunning || camera->isOn);
    EXPECT_EQ(Camera::Main(), player->characterCamera);
    EXPECT_THAT(player->Owner().Position(), IsNear(vehicle->getOutPosition->Position(), 0.1f));
    EXPECT_TRUE(RunUntil([this] { return door->State() == Zolt_Door::DoorStates::Closed; }, 2));
    // Having got out before the door shut, the driver never started the engine.
    RunFor(1.5);
    EXPECT_FALSE(car->engineRunning || car->engineStarting);
}

TEST_F(EnterExitTest, GettingInTheDriverShutsTheDoorAndThenCranksTheEngine) {
    ASSERT_TRUE(Interact());
    ASSERT_TRUE(RunUntil([this] { return door->State() == Zolt_Door::DoorStates::Closed; }, 2));
    // The engine reacts to the closed door a moment later, so two frames pass before it is
    // expected to be cranking.
    RunFrames(2);
    EXPECT_TRUE(car->engineStarting);
    EXPECT_FALSE(car->engineRunning);
    EXPECT_TRUE(RunUntil([this] { return car->engineRunning; }, 1.2));
}

TEST_F(EnterExitTest, NoDoorTroubleLeavesThePlayerStuck) {
    // The troubles pile up on one car: the wall stays for the later rounds, and the door is
    // destroyed last because the other rounds need it. The wall's near face at -0.97 is 7 cm from
    // the flank of a car 1.8 m wide, too little for the door to swing.
    const std::pair<const char*, std::function<void()>> troubles[] = {
        {"shut again", [this] { door->Close(); }},
        {"blocked", [] { AddWall(-0.97f); }},
        {"jammed", [this] { door->SetEnabled(false); }},
        {"destroyed", [this] { door->Owner().Destroy(); }},
    };
    for (const auto& [name, trouble] : troubles) {
        SCOPED_TRACE(name);
        // This starts the routine, so the key tapped inside Interact falls in the middle of it and
        // must not turn the player back.
        player->GetIn(vehicle);
        ASSERT_TRUE(Interact(trouble));
        EXPECT_EQ(player->inVehicle, vehicle);
        ASSERT_TRUE(Interact());
        EXPECT_FALSE(player->inVehicle);
        // Outlasts the one-second pause between switches, or the next round's GetIn would be
        // skipped.
        RunFor(1.5);
    }
}

TEST_F(EnterExitTest, ACarThatVanishesEndsTheRoutine) {
    ASSERT_TRUE(Interact([this] { car->Owner().Destroy(); }));
    EXPECT_TRUE(player->Owner().ActiveInHierarchy());
    EXPECT_THAT(manager->cachedVehicles, testing::IsEmpty());
}

TEST_F(EnterExitTest, ASceneChangeEndsTheRoutine) {
    Registry::Current().AddScene("next", [](SceneObject& root) { AddPlayer(root, {}); });
    player->GetIn(vehicle);
    // The handle is checked to be live first, so that its turning false later shows that the scene
    // change ended the routine.
    const RoutineHandle routine = player->inOutCoroutine;
    ASSERT_TRUE(routine);
    Scenes::Load("next");
    RunFrames(2);
    EXPECT_FALSE(routine);
    EXPECT_TRUE(Kel_EnterExitManager::Instance()->activePlayer);
}

TEST_F(EnterExitTest, ASwitchWithinASecondOfTheLastIsSkipped) {
    player->GetInImmediately(vehicle);
    RunFor(0.9);
    player->GetOutImmediately();
    EXPECT_TRUE(player->inVehicle);
    RunFor(0.2);
    // This is 1.1 s after getting in but only 0.2 s after the refused attempt, so a refusal does
    // not start the pause again.
    player->GetOutImmediately();
    EXPECT_FALSE(player->inVehicle);
}

TEST_F(EnterExitTest, GettingOutIsAnnouncedButRefusedAboveTheSpeedLimit) {
    int requests = 0;
    Kel_EnterExitManager::OnGetOutRequested->Add([&requests] { ++requests; });
    SitDown();
    // Reversing at 25 km/h is refused just like driving forwards. The allowed speed comes last
    // because it starts the routine, while the refused ones leave the player seated for the next
    // try. All three presses count as requests.
    for (const auto& [kmh, allowed] : {std::pair(25.0f, false), std::pair(-25.0f, false), std::pair(20.0f, true)}) {
        car->speed = kmh;
        Kel_InputManager::Interact();
        EXPECT_EQ(player->IsInOutAnimationPlaying(), allowed) << kmh;
    }
    EXPECT_EQ(requests, 3);
}

TEST_F(EnterExitTest, TheDriverGetsOutWhereThereIsRoom) {
    SitDown();
    // Without a fixed spot the car has to search for one: first its left side, then its right,
    // then behind. Each wall added below takes away the side found before it, and the walls reach
    // to z = -4, so the last spot lies behind the car and between them.
    vehicle->getOutPosition = nullptr;
    EXPECT_THAT(vehicle->FindGetOutPose().position, IsNear(Vec3(-1.5f, 0, 0), 0.05f));
    AddWall(-1.1f);
    EXPECT_THAT(vehicle->FindGetOutPose().position, IsNear(Vec3(1.5f, 0, 0), 0.05f));
    AddWall(1.6f);
    EXPECT_LT(vehicle->FindGetOutPose().position.z, -2.6f);

    // The car now lies on its roof, heading along +x and well away from the walls. The pose found
    // must be on the ground and upright, keeping only the heading of 90 degrees.
    car->Owner().SetWorldPose({{20, 1.45f, 0}, FromEuler(0, 90, 180)});
    const Pose fromTheRoof = vehicle->FindGetOutPose();
    EXPECT_NEAR(fromTheRoof.position.y, 0, 0.01f);
    EXPECT_LT(Angle(fromTheRoof.rotation, AngleAxis(90, kUp)), 0.1f);
}

TEST_F(EnterExitTest, ASavedCarIsPutWhereItsBodyStandsClear) {
    // Eight metres of wall along z, with its face at x = 5; the car is 1.8 m wide and faces +z.
    AddWall(5);
    SceneObject& body = car->Owner();
    // At x = 4.5 the right flank reaches 5.4, inside the wall, which ends at z = 4 and z = -4.
    // From z = 0 both ends are equally far and ahead wins; from z = -1 the way back is 6 m against
    // 8 m ahead, so the car goes behind.
    const std::pair<Vec3, Vec3> places[] = {
        {{2, 0, 0}, {2, 0, 0}},          // clear beside the wall
        {{4.5f, 0, 0}, {4.5f, 0, 7}},    // its flank in the wall: ahead, to where the wall ends
        {{4.5f, 0, -1}, {4.5f, 0, -7}},  // or behind, where that is nearer
    };
    for (const auto& [saved, put] : places) {
        Zolt_KeystashX::SetVector3("test_last_position", saved);
        Zolt_KeystashX::SetVector3("test_last_rotation", {});
        EXPECT_THAT(SavedPose::Load("test", body).position, IsNear(put, 0.01f)) << Value::Of(saved).ToString();
    }
    // A wall longer than the search leaves the car where the scene put it.
    SceneObject::Assemble("Long Wall", [](SceneObject& wall) {
        // The wall reaches 20 m both ways along z, and a car at x = 30.5 spans 29.6 to 31.4, right
        // across it.
        wall.SetLocalPosition({30, 1.5f, 0});
        wall.Add<BoxCollider>().SetSize({0.3f, 3, 40});
    });
    Zolt_KeystashX::SetVector3("test_last_position", {30.5f, 0, 0});
    EXPECT_EQ(SavedPose::Load("test", body).position, body.Position());
}

TEST_F(EnterExitTest, ALockedCarIsNoTargetAndUnlockingItKeepsTheDriversCamera) {
    const Ref<Kel_EnterExitVehicle> other = AddPlayerCar({10, 0, 0}).Owner().Get<Kel_EnterExitVehicle>();
    other->SetEnabled(false);
    // Two metres from the locked car and eight from the fixture's own, so a target could only be
    // the locked one.
    player->Owner().SetPosition({8, 0, 0});
    RunFrames(2);
    EXPECT_FALSE(player->targetVehicle || player->showGui);

    SitDown();
    // Both cars now share one camera. Enabling or disabling the empty one must not switch it off
    // under the driver, and getting out must still do so afterwards.
    other->correspondingCamera = camera->Owner();
    other->SetEnabled(true);
    EXPECT_TRUE(camera->isOn);
    other->SetEnabled(false);
    player->GetOutImmediately();
    EXPECT_FALSE(camera->isOn);
}

TEST_F(EnterExitTest, ASavedPoseCountsOnlyOnOpenGroundInsideTheWorld) {
    AddWall(5);
    Spawn<PlayableArea>([](PlayableArea& world) {
        world.area = {Vec2(-100), Vec2(100)};
        world.lowestGround = -50;
    });
    // The poses at -3 and -20 are above lowestGround, so it is lying under the asphalt that rules
    // them out. At x = 5.15 the player would stand in the middle of the wall, and at a height of
    // 900 there is no ground near.
    const std::pair<Vec3, bool> places[] = {{{30, 0, 30}, true},   {{0, 0, 0}, true},      {{200, 0, 0}, false},
                                            {{30, -3, 30}, false}, {{30, -20, 30}, false}, {{5.15f, 0, 0}, false},
                                            {{30, 900, 30}, false}};
    for (const auto& [saved, isSound] : places) {
        Zolt_KeystashX::SetVector3("player_last_position", saved);
        EXPECT_EQ(SavedPose::Load("player", player->Owner()).position, isSound ? saved : player->Owner().Position());
    }

    Zolt_KeystashX::SetVector3("player_last_position", {30, 0, 30});
    EXPECT_EQ(AddWalker({})->Owner().Position(), Vec3(30, 0, 30));
    // With this flag set the stored position is ignored, and the new walker stays where it was
    // built.
    Zolt_KeystashX::SetBool("player_in_vehicle", true);
    EXPECT_EQ(AddWalker({})->Owner().Position(), Vec3());
}

}  // namespace
