/*
 * Runs small foundation components through real frames and compares the result with values worked
 * out by hand. Animated builds a two-layer animator that the root motion and tween tests share.
 * The billboard test spawns its own cameras, and the history test needs no scene objects.
 */
#include "engine/render/camera.h"
#include "foundation/billboard_object.h"
#include "foundation/history_stack.h"
#include "foundation/root_motion_off.h"
#include "foundation/tween_extensions.h"
#include "tests/support/engine_test.h"

using namespace Quillfen;
using namespace Quillfen::Utilities;

namespace {

class SmallComponentsTest : public EngineTest {
protected:
    /// "Base" starts in a state without root motion, and leaves it on "go". "Arms" has no weight.
    Animator& Animated() {
        const AnimatorState held{.name = "Held",
                                 .transitions = {{.to = "Free", .parameter = "go"}},
                                 .behaviours = {std::make_shared<RootMotionOff>()}};
        const AnimatorState free{.name = "Free"};
        return Spawn<Animator>([&](Animator& animator) {
            // Begins as true so that both the switch to false in "Held" and the return to true in
            // "Free" can be seen.
            animator.applyRootMotion = true;
            animator.controller = std::make_shared<AnimatorController>(
                AnimatorController{{{"go", 0}}, {{"Base", {held, free}}, {"Arms", {free}, 0}}});
        });
    }
};

TEST_F(SmallComponentsTest, ABillboardFollowsTheChosenAnglesOfItsFirstCamera) {
    auto& blind = Spawn<BillboardObject>();
    Spawn<Camera>().Owner().SetEulerAngles({10, 30, 0});
    auto& billboard = Spawn<BillboardObject>();
    Spawn<Camera>();
    billboard.Owner().SetEulerAngles({0, 0, 25});
    RunFrames();
    // The camera's 10 and 30 degrees become a pitch of -10, written 350, and a yaw of 30 + 180 =
    // 210. The roll of 25 is the billboard's own. The blind one was spawned before there was a
    // camera and stays unturned.
    EXPECT_THAT(billboard.Owner().EulerAngles(), IsNear(Vec3(350, 210, 25), 0.01f));
    EXPECT_EQ(blind.Owner().Rotation(), Quat());

    billboard.horizontal = false;
    billboard.horizontalOffset = billboard.verticalOffset = 15;
    RunFrames();
    // The pitch is now -10 + 15 = 5. The yaw stays at 210 because its axis is off, so its offset
    // does nothing.
    EXPECT_THAT(billboard.Owner().EulerAngles(), IsNear(Vec3(5, 210, 25), 0.01f));
}

TEST_F(SmallComponentsTest, AHistoryForgetsItsOldestEntries) {
    for (const auto& [capacity, expected] : {std::pair(3, "dcb"), {0, ""}}) {
        HistoryStack<char> history(capacity);
        for (const char entry : {'a', 'b', 'c', 'd'}) history.Push(entry);
        std::string popped;
        char entry = '?';
        while (history.TryPop(entry)) popped += entry;
        EXPECT_EQ(popped, expected);
        // A failed TryPop overwrites its argument, even at capacity 0, where nothing was ever
        // stored.
        EXPECT_EQ(entry, '\0');
    }
}

TEST_F(SmallComponentsTest, RootMotionIsOffOnlyDuringTheState) {
    Animator& animator = Animated();
    RunFrames();
    EXPECT_FALSE(animator.applyRootMotion);
    animator.SetBool("go", true);
    RunFrames();
    EXPECT_TRUE(animator.applyRootMotion);
}

TEST_F(SmallComponentsTest, ALayerWeightTweensSmoothlyOrInWholeSteps) {
    Animator& smooth = Animated();
    Animator& snapped = Animated();
    TweenExtensions::TweenLayerWeight(smooth, "Arms", 1, 1);
    TweenExtensions::TweenLayerWeight(snapped, "Arms", 1, 1, true);
    RunFor(0.2);
    EXPECT_NEAR(smooth.GetLayerWeight(1), 0.36f, 0.03f);
    // The eased weight is 1 - 0.8 * 0.8 = 0.36 after 0.2 s, which rounds to 0. After 0.4 s it is
    // 0.64, which rounds to 1, while the killed tween stays at 0.36.
    EXPECT_EQ(snapped.GetLayerWeight(1), 0);

    Tweens::KillAll(smooth);
    RunFor(0.2);
    EXPECT_NEAR(smooth.GetLayerWeight(1), 0.36f, 0.03f);
    EXPECT_EQ(snapped.GetLayerWeight(1), 1);
}

}  // namespace
