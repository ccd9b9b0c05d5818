/*
 * Checks the small numeric helpers against values worked out by hand: rotations, smoothing,
 * curves, number texts, random draws and the wall clock. The last two need the engine fixture,
 * whose frames move the clock.
 */
#include "engine/core/curve.h"
#include "engine/core/number_format.h"
#include "engine/core/random.h"
#include "tests/support/engine_test.h"

namespace {

TEST(MathTest, EulerAnglesTurnAboutZThenXThenYAndReadBackWithinAFullTurn) {
    EXPECT_THAT(FromEuler(0, 90, 0) * kForward, IsNear(kRight, 1e-6f));
    // Right turns to up about Z, up to forward about X, and forward back to right about Y; another
    // order would end elsewhere.
    EXPECT_THAT(FromEuler(90, 90, 90) * kRight, IsNear(kRight, 1e-6f));
    // Negative angles come back between 0 and 360. With X at 90, Y and Z turn about the same axis,
    // and the whole turn is read as Y.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 200, 30}, {10, 200, 30}},
                                           {{-10, -90, -1}, {350, 270, 359}},
                                           {{0, 360, 0}, {0, 0, 0}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [given, read] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsNear(read, 0.01f));
}

TEST(MathTest, RotationsBetweenDirectionsHoldInTheDegenerateCases) {
    // Up and down are parallel to the usual up vector, and backward is opposite to forward, so a
    // plain cross product would give no axis.
    for (const Vec3 direction : {glm::normalize(Vec3(1, 2, -3)), kUp, -kUp, kForward, -kForward}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction, 1e-5f));
        EXPECT_THAT(FromToRotation(kForward, direction) * kForward, IsNear(direction, 1e-5f));
    }
    EXPECT_FLOAT_EQ(SignedAngle(kForward, -kRight, kUp), -90);
}

TEST(MathTest, DampedSmoothingIsTheSameAtEveryFrameRateAndNeverOvershoots) {
    const auto afterOneSecond = [](int frames, float velocity) {
        float value = 0;
        for (int i = 0; i < frames; ++i) {
            value = SmoothDamp(value, 10, velocity, 0.5f, 1.0f / frames);
            EXPECT_LE(value, 10);
        }
        return value;
    };
    // The critically damped solution with a rate of 2 / 0.5 = 4 gives 10 * (1 - 5 * e^-4) = 9.084,
    // whatever the number of frames.
    EXPECT_NEAR(afterOneSecond(10, 0), 9.084f, 1e-3f);
    EXPECT_NEAR(afterOneSecond(240, 0), 9.084f, 1e-3f);
    EXPECT_EQ(afterOneSecond(60, 500), 10);
}

TEST(CurveTest, FollowsItsTangentsAndIsFlatOutsideItsKeys) {
    const Curve linear = Curve::Linear({{0, 40}, {100, 10}, {200, 5}});
    for (const Vec2 point : {Vec2(-5, 40), Vec2(25, 32.5f), Vec2(100, 10), Vec2(180, 6), Vec2(900, 5)}) {
        EXPECT_FLOAT_EQ(linear.Evaluate(point.x), point.y);
    }
    // Keys without tangents are flat at both ends: 3 * 0.25² - 2 * 0.25³ = 0.15625, not 0.25.
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {1, 1}}}).Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(NumberFormatTest, GroupsRoundsAndPads) {
    using namespace NumberFormat;
    // Notable cases: a rounded zero loses its minus sign, 999.5 rounds into a new group, 12500.5
    // rounds away from zero and not to the even 12500, and padding does not cut longer numbers.
    const std::pair<std::string, const char*> cases[] = {
        {N0(0.4), "0"},
        {N0(-0.4), "0"},
        {N0(999.5), "1,000"},
        {N0(-123456), "-123,456"},
        {N0(1234567), "1,234,567"},
        {N2(0.05), "0.05"},
        {N2(1234.5), "1,234.50"},
        {F0(12500.5), "12501"},
        {F2(-1234.567), "-1234.57"},
        {TwoDigits(7), "07"},
        {TwoDigits(123), "123"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

using ChanceAndClockTest = EngineTest;

TEST_F(ChanceAndClockTest, DrawsExcludeTheUpperBoundAndRepeatForASeed) {
    std::set<int> drawn;
    // With four possible values, 500 draws practically cannot miss one.
    for (int i = 0; i < 500; ++i) drawn.insert(Random::Range(-1, 3));
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));

    Random::Seed(7);
    const float first = Random::Value();
    Random::Seed(7);
    EXPECT_EQ(Random::Value(), first);

    EXPECT_THAT(Guid::New(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(Guid::New(), Guid::New());
}

TEST_F(ChanceAndClockTest, TheWallClockCountsTicksSinceYearOneAndFollowsTheFrames) {
    // A tick is 100 ns: 719,162 days of 864,000,000,000 ticks each.
    EXPECT_EQ(WallClock::Ticks(1970, 1, 1), 621'355'968'000'000'000);
    RunFor(2);
    EXPECT_EQ(WallClock::Now(), WallClock::Ticks(2030, 1, 1, 12, 0, 2));
}

}  // namespace
