/*
 * Runs a small state machine on a lid and reads the lid's pitch as states fade and layers mix,
 * then checks a constraint that carries one object along with another. The lid rests at 10 degrees
 * and the clips' angles add to that, so the expected numbers are the rest pose plus a weighted
 * share of each clip. Recorder sits on the Open state alone and writes down its entries and exits.
 */
#include "engine/animation/animator.h"

#include "engine/animation/parent_constraint.h"
#include "tests/support/engine_test.h"

namespace {

struct Recorder final : StateBehaviour {
    // Mutable because the callbacks are const.
    mutable std::string calls;

    void OnStateEnter(Animator&, const AnimatorState& state, int) const override { calls += '+' + state.name; }
    void OnStateExit(Animator&, const AnimatorState& state, int) const override { calls += '-' + state.name; }
};

// A single key at time 0, so the clip holds one pitch for as long as it plays.
AnimationClip LidAt(float pitch) { return {.tracks = {{.path = "Lid", .eulerAngles = {Curve{{{0, pitch}}}}}}}; }

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, ParametersFadeBetweenStatesAndLayersOverrideByWeight) {
    const auto recorder = std::make_shared<Recorder>();
    // Shut has an empty clip, which leaves the lid at its rest pose. Going to Open takes one
    // second, while the way back has no fade.
    const AnimatorState shut{"Shut", {}, {{.to = "Open", .parameter = "Open", .fadeSeconds = 1}}};
    const AnimatorState open{"Open", LidAt(60), {{"Shut", "Open", false}}, "", {recorder}};
    const auto controller = std::make_shared<AnimatorController>(
        AnimatorController{{{"Open", 0}}, {{"Base", {shut, open}}, {"Ajar", {{"Ajar", LidAt(20)}}, 0}}});
    Animator& animator = Spawn<Animator>([&](Animator& self) {
        self.controller = controller;
        self.Owner().AddChild("Lid", kUp, FromEuler(10, 0, 0));
    });
    const auto pitchAfter = [&](double seconds) {
        RunFor(seconds);
        return animator.Owner().Child(0).LocalEulerAngles().x;
    };

    EXPECT_NEAR(pitchAfter(2), 10, 0.01f);
    animator.SetBool("Open", true);
    // Halfway through the fade from 10 to 10 + 60 = 70.
    EXPECT_NEAR(pitchAfter(0.5), 40, 0.01f);
    EXPECT_NEAR(pitchAfter(2), 70, 0.01f);
    animator.SetLayerWeight(animator.GetLayerIndex("Ajar"), 0.5f);
    // The Ajar layer began at weight 0. It wants 10 + 20 = 30, and half of it over 70 gives 50.
    EXPECT_NEAR(pitchAfter(0.1), 50, 0.01f);
    animator.SetBool("Open", false);
    // The base layer is back at 10, and half of Ajar's 30 over it gives 20.
    EXPECT_NEAR(pitchAfter(1), 20, 0.01f);
    EXPECT_EQ(recorder->calls, "+Open-Open");
    // The name is misspelt on purpose: an unknown parameter must throw and not be ignored.
    EXPECT_THROW(animator.SetBool("Opne", true), std::invalid_argument);
}

TEST_F(AnimatorTest, AParentConstraintKeepsTheOffsetItStartedWith) {
    SceneObject& source = SceneObject::Create("Body");
    ParentConstraint& constraint = Spawn<ParentConstraint>();
    // The offset of 2 ahead has to exist before the source is added and the constraint switched
    // on.
    constraint.Owner().SetPosition({0, 0, 2});
    constraint.AddSource(source);
    constraint.constraintActive = true;
    source.SetWorldPose({{5, 0, 0}, FromEuler(0, 90, 0)});
    RunFrames();
    // Turned by 90 degrees, the source's forward is +x, so the offset of 2 lands at 5 + 2 = 7.
    EXPECT_THAT(constraint.Owner().Position(), IsNear(Vec3(7, 0, 0), 1e-5f));
    EXPECT_THAT(constraint.Owner().Forward(), IsNear(kRight, 1e-5f));
}

}  // namespace
