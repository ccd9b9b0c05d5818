/*
 * Steps tweens through time and checks the values at chosen moments. The fixture offers one
 * object, which owns most of the tweens, and one float for them to drive. Besides the values, the
 * tests watch the Ref to a tween, which turns false once the tween is over, and count or forbid
 * its completion.
 */
#include "engine/animation/tween.h"

#include "tests/support/engine_test.h"

namespace {

class TweenTest : public EngineTest {
protected:
    SceneObject& object_ = SceneObject::Create("Gate");
    float value_ = 0;
};

TEST_F(TweenTest, StartsFromWhereTheValueIsAfterItsDelayAndEndsExactly) {
    Ref<Tween> tween;
    int completions = 0;
    tween = Tweens::Float(object_, value_, 0.7f, 1).SetDelay(0.5f).OnComplete([&] {
        // The tween is already gone by the time its callback runs.
        EXPECT_FALSE(tween);
        ++completions;
    });
    RunFor(0.25);
    // Changed during the delay, so the tween must read its start only when the delay is over.
    value_ = 0.3f;
    RunFor(0.75);
    // One second has passed, half of it in the tween: 0.3 + 0.75 x (0.7 - 0.3) = 0.6.
    EXPECT_NEAR(value_, 0.6f, 1e-4f) << "half the time covers three quarters of the way";
    RunFor(0.5);
    // Compared exactly, because the last step must set the target itself and not a rounded sum.
    EXPECT_EQ(value_, 0.7f);
    RunFor(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASpeedSetsTheDurationAndLoopsReverse) {
    // With a speed, the last number is units per second: 90 degrees at 45 take two seconds, and 4
    // units at 8 take half a second.
    Tweens::LocalRotation(object_, FromEuler(0, 90, 0), 45).SetSpeedBased().SetEase(Ease::Linear);
    const Ref<Tween> loop =
        Tweens::Position(object_, {4, 0, 0}, 8).SetSpeedBased().SetEase(Ease::Linear).SetBackAndForth();
    // No distance to cover means no duration, so it has to end at once.
    const Ref<Tween> alreadyThere = Tweens::Float(object_, value_, 0, 1).SetSpeedBased();
    RunFor(0.75);
    // Out after 0.5 seconds, and then halfway back.
    EXPECT_NEAR(object_.Position().x, 2, 1e-3f);
    RunFor(0.25);
    EXPECT_NEAR(object_.Position().x, 0, 1e-3f);
    EXPECT_NEAR(object_.EulerAngles().y, 45, 0.01f);
    EXPECT_TRUE(loop);
    EXPECT_FALSE(alreadyThere);
}

TEST_F(TweenTest, APunchReachesItsAngleAndComesBack) {
    object_.SetLocalEulerAngles({0, 20, 0});
    Tweens::PunchRotation(object_, {0, 7, 0}, 0.4f);
    float widest = 0;
    // Reads the angle before each frame, so the starting pose is counted too.
    for (int frame = 0; frame < 30; ++frame, RunFrames()) widest = std::max(widest, object_.EulerAngles().y);
    EXPECT_NEAR(widest, 27, 0.1f);
    EXPECT_NEAR(object_.EulerAngles().y, 20, 1e-3f);
}

TEST_F(TweenTest, AKilledOrOrphanedTweenStopsWithoutCompleting) {
    const auto never = [] { ADD_FAILURE(); };
    SceneObject& doomed = SceneObject::Create("Doomed");
    const Ref<Tween> orphan = Tweens::Position(doomed, kUp, 1).OnComplete(never);
    Ref<Tween> suicidal;
    // Kills itself from inside its own setter. Its duration is 0, so without the kill this very
    // update would complete it.
    suicidal = Tweens::Float(
                   object_, [] { return 0.0f; }, [&](float) { Tweens::Kill(suicidal); }, 1, 0)
                   .OnComplete(never);
    Tweens::Float(object_, value_, 1, 1).SetEase(Ease::Linear).OnComplete(never);
    doomed.Destroy();
    RunFor(0.5);
    Tweens::KillAll(object_);
    RunFor(1);
    // Stopped halfway by KillAll, the value stays where it was and does not jump to its end.
    EXPECT_NEAR(value_, 0.5f, 1e-4f);
    EXPECT_FALSE(orphan);
}

}  // namespace
