/*
 * Checks that a car's lamps follow its keys, pedals and surroundings without lighting up another
 * car built from the same template. The fixture spawns a driven car and a parked twin whose
 * materials are shared, so a lamp that changed a shared material would show on the twin. Tests
 * read the switches on the car, the brightness of a lamp, its beam and its lens.
 */
#include "vehicle/lights/lights.h"

#include "content/cars/drivable_car.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "tests/vehicle/car_test.h"
#include "vehicle/core/zolt.h"

using Kind = Zolt_Light::LightType;

/// A copy of a template, beside a parked twin that shares its materials.
class LightsTest : public VehicleTest {
protected:
    LightsTest() {
        AddGround();
        const auto pattern = Templates::Find("Demo Car/hatchback")->Get<Zolt_CarController>();
        car = Zolt::SpawnTavrin(pattern, {}, {}, true, true, true);
        parked = Zolt::SpawnTavrin(pattern, {10, 0, 0}, {}, false, false, false);
        RunFrames(2);
    }

    static Zolt_Light& Lamp(Ref<Zolt_CarController> of, Kind kind) {
        // Takes the first lamp of the kind and dereferences it unchecked, so the car must have
        // one.
        return **std::ranges::find(of->Lights()->lights, kind, [](Ref<Zolt_Light> light) { return light->lightType; });
    }

    void Tap(Key key) {
        FakeInput::Tap(key);
        RunFor(0.2);
    }

    Ref<Zolt_CarController> car;
    Ref<Zolt_CarController> parked;
};

TEST_F(LightsTest, TheKeysAndPedalsLightOnlyTheDrivenCar) {
    Tap(Key::L);
    EXPECT_TRUE(car->lowBeamLights);
    EXPECT_TRUE(Lamp(car, Kind::LowBeam).beam->Enabled());
    EXPECT_FALSE(Lamp(car, Kind::HighBeam).beam->Enabled());
    EXPECT_GT(Lamp(car, Kind::LowBeam).lens->materials[0]->emission.r, 0.5f);
    EXPECT_EQ(Lamp(parked, Kind::LowBeam).lens->materials[0]->emission.r, 0);

    // With the low beams on, the brake lamps glow faintly as tail lamps, so braking is judged by
    // more than doubling that glow.
    const float tail = Lamp(car, Kind::Brake).Brightness();
    EXPECT_GT(tail, 0);
    FakeInput::Press(Key::W);
    RunFor(2);
    FakeInput::Release(Key::W);
    FakeInput::Press(Key::S);
    RunFor(0.4);
    EXPECT_GT(Lamp(car, Kind::Brake).Brightness(), 2 * tail);
    // Holding S first stops the car and then reverses it, hence the longer wait.
    EXPECT_TRUE(RunUntil([this] { return Lamp(car, Kind::Reverse).Brightness() == 1; }, 3));

    // Disabling the lights turns the beam off at once, but the low-beam switch is remembered, so a
    // frame after enabling them it is lit again.
    car->Lights()->SetEnabled(false);
    EXPECT_FALSE(Lamp(car, Kind::LowBeam).beam->Enabled());
    car->Lights()->SetEnabled(true);
    RunFrames();
    EXPECT_TRUE(Lamp(car, Kind::LowBeam).beam->Enabled());
}

TEST_F(LightsTest, IndicatorsBlinkAndReplaceEachOther) {
    Tap(Key::Q);
    EXPECT_EQ(Lamp(car, Kind::IndicatorLeft).Brightness(), 1);
    EXPECT_EQ(Lamp(car, Kind::IndicatorRight).Brightness(), 0);
    // About 0.6 s after the key the lamp is in the dark half of its blink, though the indicator is
    // still on.
    RunFor(0.4);
    EXPECT_EQ(Lamp(car, Kind::IndicatorLeft).Brightness(), 0);

    const auto switches = [this] {
        return std::array{car->indicatorsLeftLights, car->indicatorsRightLights, car->indicatorsAllLights};
    };
    Tap(Key::E);
    EXPECT_THAT(switches(), testing::ElementsAre(false, true, false));
    Tap(Key::Z);
    EXPECT_THAT(switches(), testing::ElementsAre(false, false, true));
    Tap(Key::Z);
    EXPECT_THAT(switches(), testing::Each(false));
}

TEST_F(LightsTest, NightSwitchesARunningCarsHeadlightsOnAndTheDriverCanOverruleIt) {
    Environment& sky = Environment::Current();
    sky.night = 1;
    sky.sunColor = sky.skyLight = kBlack;
    RunFrames(2);
    EXPECT_TRUE(car->lowBeamLights);
    EXPECT_FALSE(parked->lowBeamLights);
    // It is still night, so the lights staying off shows that the driver's choice outranks the
    // automatic one.
    Tap(Key::L);
    EXPECT_FALSE(car->lowBeamLights);
}
