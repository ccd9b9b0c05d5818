#include "vehicle/ai/ai.h"

#include "content/meshes/outlines.h"
#include "engine/character/character_controller.h"
#include "engine/physics/collider.h"
#include "tests/vehicle/car_test.h"
#include "vehicle/core/scene_manager.h"

namespace {

/// The reference car at the origin, on a square loop whose first side runs 150 m along +z.
class AiTest : public VehicleTest {
protected:
    AiTest() {
        AddGround();
        AddCar({}, {}, [this](const RunningGear& gear) {
            car_ = gear.car;
            ai_ = gear.addons->AddChild("AI").Add<Zolt_AI>();
            for (const Vec2 point : Outlines::Rounded(Outlines::Corners({{0, -50}, {200, 150}}), 10, 4)) {
                auto& waypoint = SceneObject::Create("Waypoint").Add<Zolt_Waypoint>();
                waypoint.Owner().SetPosition(Lift(point));
                waypoint.targetSpeed = point == Vec2(0, -40) ? 50 : 18;
                ai_->waypoints.emplace_back(waypoint);
            }
        });
    }

    Vec3 Position() const { return car_->Owner().Position(); }
    bool IsUnderWay() const {
        return car_->speed > 30 && ai_->distanceFromRoute < 0.5f && car_->Owner().Up().y > 0.95f;
    }

    Ref<Zolt_CarController> car_;
    Ref<Zolt_AI> ai_;
};

TEST_F(AiTest, KeepsItsLaneAndSlowsForTheCornerWithoutBecomingThePlayersCar) {
    ASSERT_TRUE(RunUntil([this] { return car_->speed > 45; }, 8));
    ASSERT_TRUE(RunUntil([this] { return Position().z > 141; }, 15));
    EXPECT_LT(car_->speed, 25);
    float furthestOut = 0;
    EXPECT_TRUE(
        RunUntil([&] { return furthestOut = std::max(furthestOut, ai_->distanceFromRoute), Position().x > 25; }, 10));
    EXPECT_LT(furthestOut, 1);
    EXPECT_FALSE(Zolt_SceneManager::Instance()->activePlayerVehicle);
    EXPECT_EQ(Zolt_SceneManager::Instance()->allVehicles.size(), 1);
}

TEST_F(AiTest, WaitsBehindAPersonAndACarForAsLongAsTheyStand) {
    SceneObject& person = SceneObject::Assemble("Person", [](SceneObject& object) {
        object.SetLocalPosition({0.6f, 1, 60});
        object.Add<CharacterController>();
    });
    AddCar({}, {{0, 0, 100}});
    RunFor(30);
    EXPECT_NEAR(Position().z, 54, 2.5);
    person.Destroy();
    RunFor(12);
    EXPECT_NEAR(Position().z, 92, 2.5);
    EXPECT_EQ(ai_->rescues, 0);
}

TEST_F(AiTest, DrivesBackAfterASpinAndIsPutBackWhenItCannot) {
    car_->Owner().SetWorldPose({{5, 0, 0}, AngleAxis(150, kUp)});
    EXPECT_TRUE(RunUntil([this] { return IsUnderWay(); }, 14));
    EXPECT_EQ(ai_->rescues, 0);

    SceneObject::Assemble("Pedestal", [](SceneObject& object) {
        object.SetLocalPosition({-20, 0, 0});
        object.Add<BoxCollider>().SetSize({1.2f, 2, 4});
    });
    car_->Owner().SetWorldPose({{-20, 1, 0}});
    car_->Rigid()->SetVelocity({});
    RunFor(1);
    EXPECT_TRUE(RunUntil([this] { return IsUnderWay(); }, 25));
    EXPECT_EQ(ai_->rescues, 1);
}

}  // namespace
