/*
 * Follows rigidbodies through forces, drag, interpolation, collisions, loss of support and fast
 * impacts. Each test builds its scene with the shared fixture, steps it and compares velocities
 * and positions with results worked out from mass, step length and distance. Where several cases
 * run in one scene, earlier bodies are switched off or placed apart, since they would otherwise
 * touch the later ones. Tests that wait for sleep do so to show that the next change reaches a
 * resting body.
 */
#include "tests/engine/physics/physics_test.h"

using testing::ElementsAre;

namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, EachForceModeChangesTheVelocityByItsOwnRule) {
    Physics::SetGravity({});
    // A unit cube has an inertia of mass / 6, here 2.
    constexpr float kInertia = 12 / 6.0f;
    // The change of speed for one unit of force or torque. A step lasts 0.02 s, so a Force of 3 on
    // 12 kg gives 3 * 0.02 / 12 = 0.005 m/s, while VelocityChange gives 3 whatever the mass.
    const std::tuple<ForceMode, float, float> cases[] = {{ForceMode::Force, 0.02f / 12, 0.02f / kInertia},
                                                         {ForceMode::Acceleration, 0.02f, 0.02f},
                                                         {ForceMode::Impulse, 1 / 12.0f, 1 / kInertia},
                                                         {ForceMode::VelocityChange, 1, 1}};
    for (const auto& [mode, linear, angular] : cases) {
        Rigidbody& body = Crate({}, 12);
        body.SetAngularDrag(0);
        // Local +z now points along world +x, which tells relative forces from world ones.
        body.Owner().SetEulerAngles({0, 90, 0});
        body.AddRelativeForce({0, 0, 3}, mode);
        body.AddRelativeTorque({0, 0, 3}, mode);
        // The second step shows that a force is used up by the first and not applied again.
        Step(2);
        EXPECT_THAT(body.Velocity(), IsNear(Vec3(3 * linear, 0, 0), 1e-5f));
        EXPECT_THAT(body.AngularVelocity(), IsNear(Vec3(3 * angular, 0, 0), 1e-4f));
        // The next body is made in the same place and would collide with this one.
        body.Owner().SetActive(false);
    }
}

TEST_F(RigidbodyTest, TurnsAboutItsCenterOfMassWithinItsLimitAndSlowsByDrag) {
    Rigidbody& body = Crate({});
    body.SetUseGravity(false);
    body.SetCenterOfMass({0, 0, 1});
    body.SetMaxAngularVelocity(2);
    // The push is 1 m off the centre of mass. It gives 100 / 10 = 10 m/s and far more spin than
    // the limit of 2 rad/s allows.
    body.AddForceAtPosition({100, 0, 0}, {0, 0, 2}, ForceMode::Impulse);
    body.SetDrag(5);
    Step(10);
    EXPECT_NEAR(body.AngularVelocity().y, 2, 0.05f);
    // Each step divides the speed by 1 + 5 * 0.02 = 1.1, which leaves about 3.86 m/s after ten.
    EXPECT_NEAR(body.Velocity().x, 10 / std::pow(1.1f, 10), 0.001f);
    // A body turning about its origin instead would swing this point away from z = 1.
    EXPECT_NEAR(body.WorldCenterOfMass().z, 1, 0.001f);
}

TEST_F(RigidbodyTest, IsDrawnMovingEvenlyAtAnyFrameRateEvenWhileReparented) {
    Rigidbody& body = Crate({});
    body.SetUseGravity(false);
    body.SetVelocity({10, 0, 0});
    SceneObject& parent = SceneObject::Create("Parent");
    Step(2);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = body.Owner().Position().x;
        if (frame == 10) body.Owner().SetParent(parent);
        // Frames are shorter than steps, so some run no step at all, and still each has to move
        // the object by 10 / 144 m.
        RunFrames(1, 1.0 / 144);
        ASSERT_NEAR(body.Owner().Position().x - before, 10.0f / 144, 1e-4f) << frame;
    }
}

TEST_F(RigidbodyTest, ACollisionNamesBothCollidersAndCarriesTheImpulse) {
    Physics::SetGravity({});
    BoxCollider& wall = Box("Wall", {0, 0, 4}, {10, 10, 1});
    wall.SetMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{"Rubber", 0, 1}));
    Rigidbody& body = Crate({}, 100);
    // The nose is what touches the wall. The hook runs on the body's object, yet has to name the
    // child's collider.
    const BoxCollider& nose = AddBox(body.Owner().AddChild("Nose", {0, 0, 1}), Vec3(1));
    TouchRecorder& heard = body.Owner().Add<TouchRecorder>();
    heard.onHit = [&](const Collision& collision) {
        EXPECT_EQ(collision.thisCollider, &nose);
        // On 100 kg, -1200 turns 8 m/s into 8 - 12 = -4, a rebound at half the speed.
        EXPECT_THAT(collision.impulse, IsNear(Vec3(0, 0, -1200), 30));
        // This is the speed from before the bounce, although the impulse is already known.
        EXPECT_THAT(collision.relativeVelocity, IsNear(Vec3(0, 0, -8), 0.01f));
        EXPECT_THAT(collision.contacts[0].normal, IsNear(-kForward, 0.01f));
        EXPECT_NEAR(collision.contacts[0].point.z, 3.5f, 0.1f);
    };
    // An object below the body, with no collider of its own, hears the body's contacts only through its event.
    SceneObject& cabin = body.Owner().AddChild("Cabin");
    TouchRecorder& cabinHooks = cabin.Add<TouchRecorder>();
    std::vector<std::string> cabinHeard;
    body.OnCollision.Add(&cabinHooks, [&](ContactPhase phase, const Collision& collision) {
        // Stay may come any number of times while the two touch, so it is left out of the
        // comparison.
        if (phase == ContactPhase::Stay) return;
        cabinHeard.push_back((phase == ContactPhase::Enter ? "hit " : "leave ") + collision.collider->Owner().Name());
    });
    body.SetVelocity({0, 0, 8});
    RunFor(1);
    EXPECT_THAT(heard.Take(), ElementsAre("hit Wall", "leave Wall"));
    EXPECT_THAT(cabinHooks.Take(), ElementsAre());
    EXPECT_THAT(cabinHeard, ElementsAre("hit Wall", "leave Wall"));
}

TEST_F(RigidbodyTest, FallsOnceItsSupportIsFilteredOutOrGone) {
    const Layer ghosts = LayerNamed("Ghosts");
    // This has no effect on the crates until one of them is moved to the other layer.
    Physics::IgnoreLayerCollision(ghosts, Layer::Default);
    const std::function<void(Collider&, Collider&)> removals[] = {
        [](Collider& floor, Collider& crate) { Physics::IgnoreCollision(floor, crate); },
        [&](Collider&, Collider& crate) { crate.Owner().SetLayer(ghosts); },
        [](Collider& floor, Collider&) { floor.Owner().Destroy(); },
        [](Collider& floor, Collider&) {
            floor.Owner().SetPosition({0, 50, 0});
        },
        [](Collider& floor, Collider&) { floor.SetTrigger(true); },
    };
    float x = 0;
    for (const auto& remove : removals) {
        // The floors are 5 m wide, so 10 m between them keeps the cases apart.
        x += 10;
        Collider& floor = Box("Floor", {x, -0.5f, 0}, {5, 1, 5});
        Rigidbody& body = Crate({x, 0.6f, 0});
        // The crate must be asleep first, because a sleeping body that is not woken would hang in
        // the air after its floor is gone.
        ASSERT_TRUE(RunUntil([&] { return body.IsSleeping(); }, 4));
        EXPECT_NEAR(body.Owner().Position().y, 0.5f, 0.02f);
        remove(floor, *body.Owner().Get<Collider>());
        RunFor(1);
        // A second of free fall is about 4.9 m, from 0.5 down to -4.4.
        EXPECT_LT(body.Owner().Position().y, -3) << x;
    }
}

TEST_F(RigidbodyTest, AKinematicBodyFollowsItsObjectAndPushesOthers) {
    Ground();
    Rigidbody& pusher = Crate({0, 0.6f, 0});
    pusher.SetKinematic(true);
    const Rigidbody& pushed = Crate({2, 0.5f, 0});
    RunFor(3);
    for (int i = 1; i <= 100; ++i) {
        // The pusher is moved through its object, 0.03 m a step, and ends at x = 3. With half a
        // metre of each crate between the centres, the other is pushed to x = 4.
        pusher.Owner().SetPosition({i * 0.03f, 0.6f, 0});
        Step();
    }
    // Compared exactly: neither gravity nor the contact may shift a kinematic body, even one
    // hanging 0.1 m above the ground.
    EXPECT_EQ(pusher.Owner().Position().y, 0.6f);
    EXPECT_NEAR(pushed.Owner().Position().x, 4, 0.2f);
}

TEST_F(RigidbodyTest, FastBodiesMeetingHeadOnDoNotPassEachOther) {
    Physics::SetGravity({});
    for (int i = 0; i < 10; ++i) {
        // The two close in by 140 * 0.02 = 2.8 m a step. Ten starts 0.28 m apart cover that
        // length, so the meeting falls at different points within a step.
        Rigidbody& a = Crate({0, 0, -5 - i * 0.28f}, 1000, {1.8f, 1, 4});
        Rigidbody& b = Crate({0.2f, 0.1f, 5}, 1000, {1.8f, 1, 4});
        a.SetVelocity({0, 0, 70});
        b.SetVelocity({0, 0, -70});
        Step(10);
        EXPECT_LT(a.Owner().Position().z, b.Owner().Position().z - 2) << i;
        for (Rigidbody* body : {&a, &b}) body->Owner().SetActive(false);
    }
}

TEST_F(RigidbodyTest, TheSameSceneGivesTheSameOutcome) {
    // The crates lean further with each layer and topple, so a tiny difference between two runs
    // would grow. The positions are therefore compared exactly, after a restart before each run.
    const auto collapse = [this] {
        Restart();
        Ground();
        std::vector<Ref<Rigidbody>> crates;
        for (int i = 0; i < 12; ++i) crates.push_back(Crate({i * 0.2f, 1 + i * 1.1f, i * 0.1f}));
        RunFor(3);
        std::vector<Vec3> positions;
        for (const auto crate : crates) positions.push_back(crate->Owner().Position());
        return positions;
    };
    EXPECT_EQ(collapse(), collapse());
}

/// A box meets a triangle through a different test from the one it meets another box with.
TEST_F(RigidbodyTest, ABoxSlidingFastOverATriangleFloorStaysOnItsSurface) {
    Quad("Floor", {{-500, 0, -500}, {-500, 0, 500}, {500, 0, 500}, {500, 0, -500}});
    for (const Vec3 size : {Vec3(0.56f, 0.34f, 1.7f), Vec3(1.8f, 1.4f, 4.4f)}) {
        for (const float heading : {0.0f, 30.0f, 90.0f}) {
            BoxCollider& box = Box("Crate", {0, size.y / 2, 0}, size, FromEuler(0, heading, 0));
            Rigidbody& body = box.Owner().Add<Rigidbody>();
            // The mass follows from the volume at 200 kg per cubic metre, about 65 kg for the
            // smaller box.
            body.SetMass(200 * size.x * size.y * size.z);
            body.SetVelocity(body.Owner().Forward() * 8.4f);
            float lowest = 0;
            for (int i = 0; i < 100; ++i) {
                Step();
                // Tracked at each step, as a box may dip into the floor and come up again before
                // the end.
                lowest = std::min(lowest, box.WorldBounds().min.y);
            }
            EXPECT_GT(lowest, -0.01f) << size.x << " at " << heading;
            // The lower side must also not have lifted off by the end.
            EXPECT_LT(box.WorldBounds().min.y, 0.01f) << size.x << " at " << heading;
            body.Owner().SetActive(false);
        }
    }
}

}  // namespace
