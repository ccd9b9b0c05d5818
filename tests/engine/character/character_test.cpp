/*
 * Walks a character controller through small scenes built for each test, first by direct moves and
 * then steered from faked input by the third and first person controllers. The plain fixture
 * creates the walker before it lays the ground; the derived one hands a child camera to the third
 * person controller and lets two frames pass. Expected positions come from the geometry: the
 * walker stops 0.3 short of a wall, so that figure recurs in them.
 */
#include "engine/character/first_person_controller.h"
#include "engine/character/third_person_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "tests/engine/physics/physics_test.h"
#include "tests/support/fake_input.h"

namespace {

class CharacterTest : public PhysicsTest {
protected:
    CharacterTest() { Ground(); }

    // Each move is followed by a frame of the same length, so physics keeps step with the walker.
    // The count is rounded because a quotient a hair under 15, for 1.5 s at 0.1 s, would otherwise
    // lose a move.
    void Walk(Vec3 velocity, float seconds, float frame = kFrame) {
        for (int i = 0; i < std::lround(seconds / frame); ++i) {
            character_.Move(velocity, frame);
            RunFrames(1, frame);
        }
    }
    Vec3 Feet() const { return object_.Position(); }

    SceneObject& object_ = SceneObject::Create("Walker");
    // Must stay below object_, as members are initialised in the order they are declared.
    CharacterController& character_ = object_.Add<CharacterController>();
};

TEST_F(CharacterTest, MountsKerbsAndGentleSlopesButNotLedgesOrSteepOnes) {
    struct Case {
        float rise;
        float run;
        bool climbs;
    };
    float x = 0;
    for (const float frame : {0.1f, 1 / 60.0f, 1 / 240.0f}) {
        // A run of 0 makes the face a vertical step. The slopes are about 27 degrees (1 over 2)
        // and 63 degrees (2 over 1).
        for (const auto [rise, run, climbs] :
             {Case{0.15f, 0, true}, {0.25f, 0, true}, {0.4f, 0, false}, {1, 2, true}, {2, 1, false}}) {
            SCOPED_TRACE(fmt::format("{} over {}, frame {}", rise, run, frame));
            // Obstacles are 4 wide and 10 apart, so those of earlier cases stay out of the way.
            x += 10;
            Quad("Face", {{x - 2, 0, 1}, {x + 2, 0, 1}, {x + 2, rise, 1 + run}, {x - 2, rise, 1 + run}});
            // Begins at z = 1 + run, where the face ends, with its top level with the face's upper
            // edge.
            Box("Top", {x, rise / 2, 6 + run}, {4, rise, 10});
            object_.SetPosition({x, 0, 0});
            Walk({0, 0, 3}, 1.5f, frame);
            EXPECT_NEAR(Feet().y, climbs ? rise : 0, 0.01f);
            EXPECT_NEAR(Feet().z, climbs ? 4.5f : 0.75f, 0.15f);
            // Back the same way in steps of 0.1 s, to catch a walker that leaves the ground for a
            // moment while coming down.
            for (int i = 0; i < 15; ++i) {
                Walk({0, 0, -3}, 0.1f, frame);
                ASSERT_TRUE(character_.IsGrounded());
            }
            EXPECT_NEAR(Feet().y, 0, 0.01f);
        }
    }
}

TEST_F(CharacterTest, SlidesAlongAThinWallIntoACornerAndStopsThere) {
    Quad("Wall", {{-50, 0, 2}, {50, 0, 2}, {50, 5, 2}, {-50, 5, 2}});
    Box("Side", {6.5f, 2, 0}, {1, 4, 20});
    // Each move asks for 0.8 towards a wall without thickness, enough to land beyond it if only
    // the end point were tested. The corner is at x = 6, z = 2; less 0.3 each way that gives 5.7
    // and 1.7.
    Walk({4, 0, 8}, 3, 0.1f);
    EXPECT_THAT(Feet(), IsNear(Vec3(5.7f, 0, 1.7f), 0.01f));
    // The speed is that of the real movement: the velocity asked for is still about 8.9.
    EXPECT_LT(character_.Speed(), 0.05f);
}

TEST_F(CharacterTest, FallsOntoASlopeAndStandsStill) {
    Box("Slope", {0, 3, 0}, {10, 1, 10}, FromEuler(30, 0, 0));
    object_.SetPosition({0, 30, 0});
    Walk({}, 4);
    EXPECT_TRUE(character_.IsGrounded());
    // The slope's surface at its middle is at 3 + 0.5 / cos 30° = 3.58. An underside rounded with
    // radius 0.3 rests 0.3 / cos 30° - 0.3 = 0.05 higher. Staying at z = 0 shows that it did not
    // slide.
    EXPECT_THAT(Feet(), IsNear(Vec3(0, 3.62f, 0), 0.01f));
}

TEST_F(CharacterTest, NeverShovesABodyButIsPushedAsideByOne) {
    Rigidbody& car = Crate({0, 0.7f, 3}, 20, {1.8f, 1.4f, 4});
    Walk({0, 0, 6}, 1);
    // The car is 4 long, so its near side is at z = 1.
    EXPECT_NEAR(Feet().z, 0.7f, 0.01f);
    EXPECT_NEAR(car.Owner().Position().z, 3, 0.005f);

    Box("Wall", {0, 2, -1.05f}, {50, 4, 0.1f});
    for (int i = 0; i < 90; ++i) {
        car.SetVelocity({0, 0, -3});
        Walk({}, kFrame);
        // The wall's face is at z = -1, which puts a walker touching it at -0.7; 0.02 is allowed
        // for being squeezed.
        ASSERT_GT(Feet().z, -0.72f) << "pushed into the wall";
    }
    // Half the car's width and the walker's 0.3 make 1.2, so it now stands beside the car and not
    // in front of it.
    EXPECT_GT(std::abs(Feet().x), 1.1f);
}

TEST_F(CharacterTest, StepsOutOfWhateverItIsPutInto) {
    Crate({0, 0.7f, 0}, 1400, {1.8f, 1.4f, 4});
    // Its face at x = -1.3 leaves 0.4 to the car's side at -0.9, while the walker needs 0.6.
    Box("Wall", {-1.6f, 2, 0}, {0.6f, 4, 20});
    Quad("Deck", {{20, 2, -5}, {30, 2, -5}, {30, 2, 5}, {20, 2, 5}});
    // Into a car, into a gap too narrow for it, and knee deep into a floor.
    for (const auto& [start, level] : {std::pair(Vec3(), 0.0f), {{-1.1f, 0, 0}, 0}, {{25, 1.5f, 0}, 2}}) {
        object_.SetPosition(start);
        Walk({}, 0.5f);
        const auto overlap = Physics::DeepestPenetration(character_, Feet());
        EXPECT_LT(overlap ? overlap->depth : 0, 0.01f);
        EXPECT_NEAR(Feet().y, level, 0.01f);
        EXPECT_GT(Feet().x, -1.3f);
        EXPECT_LT(glm::distance(Feet(), start), 3);
    }
}

TEST_F(CharacterTest, IsSeenByTriggersAndByRaysFromOutside) {
    BoxCollider& area = Box("Area", {0, 1, 3}, Vec3(2));
    area.SetTrigger(true);
    TouchRecorder& heard = area.Owner().Add<TouchRecorder>();
    Walk({0, 0, 3}, 2);
    EXPECT_THAT(heard.Take(), testing::ElementsAre("enter Walker", "exit Walker"));
    // The ray crosses the area on its way and still reports the walker, so a trigger does not stop
    // it.
    EXPECT_EQ(Physics::Raycast({kUp, kForward}, 10).value().collider, &character_);
    // This ray starts inside the walker, which must not hit itself.
    EXPECT_FALSE(Physics::Raycast({Feet() + kUp, kForward}, 10));
}

class WalkControllerTest : public CharacterTest {
protected:
    WalkControllerTest() {
        Screen::SetSize(1280, 720);
        third_.cameraRig = camera_;
        RunFrames(2);
    }

    // The frame between press and move lets the drag begin at a known point. The release is not
    // followed by a frame, so it takes effect in the next one the test runs.
    void Drag(Vec2 pixels) {
        FakeInput::MoveMouse({300, 300});
        FakeInput::PressMouse();
        RunFrames();
        FakeInput::MoveMouse(Vec2(300, 300) + pixels);
        RunFrames();
        FakeInput::ReleaseMouse();
    }

    SceneObject& camera_ = object_.AddChild("Camera");
    ThirdPersonController& third_ = object_.Add<ThirdPersonController>();
};

TEST_F(WalkControllerTest, WalksTheWayTheCameraLooksAndAsFarAtAnyFrameRate) {
    Drag({405, 0});  // A quarter turn to the right.
    for (const int rate : {20, 60, 240}) {
        const Vec3 start = Feet();
        FakeInput::Press(Key::W);
        RunFrames(rate, 1.0 / rate);
        EXPECT_NEAR(third_.Speed(), third_.walkSpeed, 0.01f);
        FakeInput::Release(Key::W);
        RunFrames(rate, 1.0 / rate);
        // A second of walking and a second of stopping cover exactly one second at full speed:
        // what is lost in speeding up is regained in slowing down.
        EXPECT_THAT(Feet() - start, IsNear(kRight * third_.walkSpeed, 0.03f)) << rate;
    }
    EXPECT_THAT(object_.Forward(), IsNear(kRight, 0.01f));

    // The camera still looks right, so left of it is forward. A full axis runs, where the key only
    // walked.
    VirtualInput::SetAxis("Horizontal", -1);
    RunFor(1);
    EXPECT_NEAR(third_.Speed(), third_.runSpeed, 0.01f);
    EXPECT_THAT(object_.Forward(), IsNear(kForward, 0.01f));
}

TEST_F(WalkControllerTest, TheCameraStaysOutOfWallsAndTheGroundAndReturnsAfterwards) {
    Quad("Wall", {{-50, 0, -2}, {50, 0, -2}, {50, 9, -2}, {-50, 9, -2}});
    FakeInput::Press(Key::S);
    RunFor(1);
    FakeInput::Release(Key::S);
    for (int i = 0; i < 40; ++i) {
        Drag({40, 20});
        ASSERT_GT(camera_.Position().z, -2 + 0.25f);
        ASSERT_GT(camera_.Position().y, 0.25f);
    }
    // At 405 pixels to a quarter turn, the drags add up to 2410 pixels, or about 176 degrees past
    // a full turn. The camera then looks towards the wall from the open side, where its whole
    // distance fits.
    Drag({810, -150});
    RunFor(2);
    EXPECT_NEAR(glm::distance(camera_.Position(), Feet() + kUp * third_.pivotHeight), third_.cameraDistance, 0.01f);
}

TEST_F(WalkControllerTest, AWallBehindBringsTheCameraInAlongItsLineOfSightAndSeesThroughTheCharacter) {
    const Camera& lens = camera_.Add<Camera>();
    const auto pivot = [&] { return Feet() + kUp * third_.pivotHeight; };
    const Vec3 sight = FromEuler(12, 0, 0) * kForward;  // The player's own pitch, which a wall never changes.
    for (const float wall : {-3.0f, -1.2f, -0.6f, -0.45f}) {
        SCOPED_TRACE(wall);
        SceneObject& quad = Quad("Wall", {{-50, 0, wall}, {50, 0, wall}, {50, 9, wall}, {-50, 9, wall}}).Owner();
        RunFor(1);
        EXPECT_GT(camera_.Position().z, wall + third_.cameraRadius);
        EXPECT_THAT(camera_.Forward(), IsNear(sight, 0.01f));
        const float distance = glm::distance(camera_.Position(), pivot());
        EXPECT_THAT(camera_.Position(), IsNear(pivot() - sight * distance, 0.01f));
        EXPECT_EQ(lens.subject, pivot());
        // Whatever stands between the camera and the head is stippled, and so is the head once the camera is on it.
        EXPECT_NEAR(lens.seeThroughReach, std::max(0.0f, distance - 0.45f), distance < 1.6f ? 0.9f : 0.01f);
        // At a distance of 0.5 the check above allows a reach of up to 0.95 and this one asks for
        // more than 0.9, so the reach must go past the pivot.
        if (distance < 0.8f) {
            EXPECT_GT(lens.seeThroughReach, distance + 0.4f);
        }
        quad.Destroy();
        RunFrames();
    }

    RunFor(2);  // Room again: it settles back to its whole distance.
    EXPECT_NEAR(glm::distance(camera_.Position(), pivot()), third_.cameraDistance, 0.01f);
}

TEST_F(WalkControllerTest, TheCameraStartsBehindTheCharacterAfterATeleportOrActivation) {
    Drag({300, 0});
    object_.SetWorldPose({{100, 0, 0}, FromEuler(0, -90, 0)});
    RunFrames();
    // Facing -x, the walker has its camera on the +x side. At a pitch of 12 degrees, 4.1 back
    // means 0.87 up, above a pivot at 1.5.
    EXPECT_THAT(camera_.Position(), IsNear(Vec3(104.1f, 2.37f, 0), 0.05f));

    Drag({300, 0});
    object_.SetActive(false);
    object_.SetActive(true);
    // No frame has run since the activation, so the camera must be placed by the activation
    // itself.
    EXPECT_THAT(camera_.Position(), IsNear(Vec3(104.1f, 2.37f, 0), 0.05f));
}

TEST_F(WalkControllerTest, InFirstPersonTheCharacterFacesWhereItLooksAndSidesteps) {
    // Otherwise both controllers would steer the same walker.
    third_.SetEnabled(false);
    FirstPersonController& first = object_.Add<FirstPersonController>();
    first.cameraRig = camera_;
    Drag({405, 135});
    FakeInput::Press(Key::LeftArrow);
    FakeInput::Press(Key::LeftShift);
    RunFor(1);
    EXPECT_THAT(Feet(), IsNear(Vec3(0, 0, 5.96f), 0.1f));
    EXPECT_THAT(object_.Forward(), IsNear(kRight, 0.01f));
    // 135 pixels are 30 degrees of pitch, hence cos 30° and sin 30°. Only the camera tilts; the
    // body above stayed level.
    EXPECT_THAT(camera_.Forward(), IsNear(Vec3(0.866f, 0.5f, 0), 0.01f));
    EXPECT_THAT(camera_.Position(), IsNear(Feet() + kUp * first.eyeHeight, 0.005f));
}

}  // namespace
