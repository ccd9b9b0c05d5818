/*
 * Describes a small class and one derived from it, changes all their members and checks which of
 * them ResetPlainState puts back.
 */
#include "tests/support/engine_test.h"

namespace {

enum class Mood { Calm, Cross };

class Gauge : public Object {
public:
    float needle = 0;
    float span = 10;  // Scene data.
    bool jammed = false;
    Mood mood = Mood::Calm;
    // Left out of this class's description on purpose: the derived class describes it. Its initial
    // value of 3 shows that a reset restores initial values, not zeros.
    int ticks = 3;
    std::string label;
    std::vector<float> history;

    static void Describe(TypeBuilder<Gauge>& type) {
        type.Field("span", &Gauge::span)
            .State("needle", &Gauge::needle)
            .State("jammed", &Gauge::jammed)
            .State("mood", &Gauge::mood)
            .State("label", &Gauge::label)
            .State("history", &Gauge::history);
    }
};

class TickingGauge final : public Gauge {
public:
    static void Describe(TypeBuilder<TickingGauge>& type) { type.Base<Gauge>().State("ticks", &TickingGauge::ticks); }
};

TEST(ResetPlainStateTest, RestoresTheNumbersFlagsAndEnumeratorsOfTheStateAndNothingElse) {
    // Has to come before the TypeOf call below, which describes the type for the rest of the
    // process.
    EXPECT_THROW(ResetPlainState(*std::make_unique<TickingGauge>()), std::logic_error) << "not described yet";
    TypeOf<TickingGauge>();  // As a registry does.
    TickingGauge gauge;
    gauge.needle = 7;
    gauge.span = 20;
    gauge.jammed = true;
    gauge.mood = Mood::Cross;
    gauge.ticks = 9;
    gauge.label = "oil";
    gauge.history = {1, 2};

    ResetPlainState(gauge);
    EXPECT_EQ(gauge.needle, 0);
    EXPECT_FALSE(gauge.jammed);
    EXPECT_EQ(gauge.mood, Mood::Calm);
    EXPECT_EQ(gauge.ticks, 3) << "described by the derived class";
    EXPECT_EQ(gauge.span, 20);
    // Label and history are described as state too, but a string and a vector are not plain
    // values, so they are kept.
    EXPECT_EQ(gauge.label, "oil");
    EXPECT_EQ(gauge.history.size(), 2);
}

}  // namespace
