/*
 * Drives a car's customization from the choice to the stored loadout and back onto a fresh copy of
 * the car. Choices made through the customizer's managers change the live car and its loadout, and
 * the tests compare these with the text held in the store. Respawn is the link between the two
 * halves: it swaps the fixture's car for a new one, which loads whatever the store then holds. A
 * test that plants its own text therefore has to write it before calling Respawn or Load.
 */
#include "content/cars/car_finish.h"
#include "content/cars/tuning_catalogue.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/storage/store.h"
#include "tests/vehicle/player_car_test.h"
#include "vehicle/chassis/axle.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/zolt.h"
#include "vehicle/customization/accessories.h"
#include "vehicle/customization/customization_manager.h"
#include "vehicle/customization/customizer.h"
#include "vehicle/customization/decals.h"
#include "vehicle/customization/look_buttons.h"
#include "vehicle/customization/paint.h"
#include "vehicle/customization/showroom.h"
#include "vehicle/customization/upgrades.h"
#include "vehicle/customization/wheel_manager.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/engine.h"
#include "vehicle/effects/particles.h"
#include "vehicle/ui/ui_manager.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The cars that Respawn builds load their loadout from this entry, so it must stay in step with
// the name "test-car" given there.
constexpr const char* kKey = "test-car_loadout";

class CustomizationTest : public PlayerCarTest {
protected:
    Zolt_Customizer& Customizer() const { return *car->Customizer(); }
    Zolt_WheelCollider& FrontWheel() const { return *car->FrontAxle()->leftWheelCollider; }

    /// Replaces the car with a copy of a template, as the highway does. It loads whatever is stored.
    void Respawn(const std::string& model = "saloon", const std::function<void(const DrivableCar&)>& configure = {}) {
        // The frame lets the old car's destruction finish before its replacement appears.
        car->Owner().Destroy();
        RunFrames();
        // The configure step runs on the finished template, before the car is spawned from it, so
        // its changes count as part of the car as built.
        const auto build = [&](SceneObject& root) {
            const DrivableCar built = BuildPlayerCar(root, FindCarModel(model), "test-car");
            if (configure) configure(built);
        };
        car = Zolt::SpawnTavrin(Templates::Get(model, build).Get<Zolt_CarController>(), {}, {}, true, true, true);
        RunFor(0.3);
    }

    // Gives simulated seconds, not wall-clock time. A car that misses 100 within 25 seconds fails
    // the expectation, but the function still returns the time that passed, so callers need no
    // special case. The key is released either way.
    double SecondsTo100() {
        FakeInput::Press(Key::W);
        const double start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return car->speed >= 100; }, 25));
        FakeInput::Release(Key::W);
        return Time::Now() - start;
    }
};

TEST_F(CustomizationTest, UpgradesStepEvenlyToTheTopLevelAndAreUndone) {
    Respawn("pickup");
    auto& upgrades = *Customizer().UpgradeManager();
    const float torque = car->Engine()->maximumTorqueAsNM;
    const float brakes = car->RearAxle()->maxBrakeTorque;
    const auto differentials = car->Owner().GetAllInChildren<Zolt_Differential>();
    // The pickup has two differentials, so the test can tell whether a speed upgrade reaches both.
    // The assertion also guards the indexing on the next line.
    ASSERT_EQ(differentials.size(), 2u);
    const float ratio = differentials[0]->finalDriveRatio;

    // Each level adds 4% of the factory value, not of the previous level: level 3 gives 1.12 times
    // the torque. The sixth round repeats 1.2 because level 5 is the top and a further call
    // changes nothing.
    for (const float gain : {1.04f, 1.08f, 1.12f, 1.16f, 1.2f, 1.2f}) {
        upgrades.UpgradeEngine();
        upgrades.UpgradeBrake();
        upgrades.UpgradeSpeed();
        EXPECT_FLOAT_EQ(car->Engine()->maximumTorqueAsNM, torque * gain);
        EXPECT_FLOAT_EQ(car->RearAxle()->maxBrakeTorque, brakes * gain);
    }
    EXPECT_EQ(Customizer().loadout.engineLevel, 5);
    // The speed upgrade works the other way from the rest: it shortens the final drive ratio, to
    // 92% of the factory value at the top level.
    for (const auto differential : differentials) EXPECT_FLOAT_EQ(differential->finalDriveRatio, ratio * 0.92f);

    Customizer().Delete();
    // Compared exactly, unlike the steps above. Dividing the gain back out could leave a rounding
    // error, so the factory values have to come back as they were.
    EXPECT_EQ(car->Engine()->maximumTorqueAsNM, torque);
    EXPECT_EQ(car->RearAxle()->maxBrakeTorque, brakes);
    for (const auto differential : differentials) EXPECT_EQ(differential->finalDriveRatio, ratio);
}

TEST_F(CustomizationTest, TheTopEngineLevelIsQuickerTo100) {
    Respawn();
    const double factory = SecondsTo100();
    // The level goes in through the store, so the second run also covers the path by which a new
    // car picks up its engine upgrade while loading. Both runs start from a newly spawned car,
    // which keeps them comparable.
    Store::SetString(kKey, R"({"engineLevel": 5})");
    Respawn();
    const double tuned = SecondsTo100();
    RecordProperty("seconds", fmt::format("{:.2f} {:.2f}", factory, tuned));
    // The tuned car has to save more than 7% of the time: a factory run of 10 seconds needs a
    // tuned one below 9.3.
    EXPECT_LT(tuned, 0.93 * factory);
}

TEST_F(CustomizationTest, PreviewsAreNotStoredAndChoicesComeBackOnACopy) {
    const std::string untouched = Store::GetString(kKey);
    // Four previews in a row, each through a different manager. None of them may touch the stored
    // text, which is compared as a whole.
    Customizer().PaintManager()->PaintWithoutSave(kBlack);
    Customizer().WheelManager()->UpdateWheelWithoutSave(2);
    Customizer().SpoilerManager()->UpgradeWithoutSave(1);
    Customizer().UpgradeManager()->UpgradeBrakeWithoutSave(3);
    EXPECT_EQ(Store::GetString(kKey), untouched);

    Customizer().PaintManager()->Paint(kWhite);
    Customizer().SpoilerManager()->Upgrade(2);
    // Asking for no item after spoiler 2 doesn't withdraw the earlier choice: the respawned car
    // below still wears spoiler 2.
    Customizer().SpoilerManager()->Upgrade(kNoItem);
    Customizer().CustomizationManager()->SetSmokeColor({1, 0, 0, 1});
    Respawn();
    const Zolt_VehicleUpgrade_Spoiler& spoiler = *Customizer().SpoilerManager()->spoilers[2].model;
    EXPECT_TRUE(spoiler.Owner().ActiveInHierarchy());
    // The spoiler takes the body's colour in its own paint slot, so restoring the loadout has to
    // paint the spoiler as well as show it.
    EXPECT_EQ(spoiler.bodyRenderer->materials[kCarPaintIndex]->color, kWhite);
    // The painter's source material keeps the factory colour. Painting that material itself would
    // recolour whatever else shares it.
    EXPECT_EQ(Customizer().PaintManager()->paints[0]->paintMaterial->color, FindCarModel("saloon").paint);
    // The red was given with an alpha of 1, yet the smoke starts at 0.35, so it stays translucent
    // whatever solid colour is chosen.
    EXPECT_EQ(car->Particles()->WheelParticles()[3].byGround[0]->startColor, (Color{1, 0, 0, 0.35f}));
}

TEST_F(CustomizationTest, ASecondPaintManagerPaintsItsOwnMaterialAndRecordsNothing) {
    const auto trim = std::make_shared<Material>(Material{.color = kBlack});
    MeshRenderer& renderer = MeshRenderer::AddTo(car->Owner().AddChild("Trim"), nullptr, {trim});
    SceneObject& holder = car->Owner().AddChild("Second Paint");
    auto& second = holder.Add<Zolt_VehicleUpgrade_PaintManager1>();
    auto& painter = holder.AddChild("Paint_1").Add<Zolt_VehicleUpgrade_Paint>();
    painter.paintMaterial = trim;
    // The painter was added after its manager, so it has to be gathered by hand, and only once its
    // material is set.
    second.GetAllPainters();
    const Color body = Customizer().loadout.paint;
    const std::string stored = Store::GetString(kKey);

    second.Paint({0, 0, 1, 1});
    EXPECT_EQ(renderer.materials[0]->color, (Color{0, 0, 1, 1}));
    // The renderer now shows a copy of the material, and the shared one stays black.
    EXPECT_EQ(trim->color, kBlack);
    EXPECT_EQ(Customizer().loadout.paint, body);
    EXPECT_EQ(Store::GetString(kKey), stored);

    // Initialising again after the paint job must still record black as the default. Reading the
    // painted copy instead would make blue the colour that Restore returns to.
    second.Initialize();
    EXPECT_THAT(second.defaultColors, ElementsAre(kBlack));
    second.Restore();
    EXPECT_EQ(renderer.materials[0]->color, kBlack);
}

TEST_F(CustomizationTest, WheelSetsReplaceEachOtherAndKeepTheRadius) {
    const int children = FrontWheel().wheelModel->ChildCount();
    for (int set = 0; set < std::ssize(Customizer().WheelManager()->wheelCollection); ++set) {
        Customizer().WheelManager()->UpdateWheel(set);
        // The set that was replaced needs a frame to disappear. Counting the children before that
        // could include both the old and the new wheel.
        RunFrames();
        EXPECT_NEAR(FrontWheel().WheelCollider()->radius, FindCarModel("saloon").shape.wheelRadius, 0.005f);
        EXPECT_EQ(FrontWheel().wheelModel->ChildCount(), children);
    }
    // Wheels on the right are mirrored along x so that one model serves both sides. The newest
    // wheel is the last child.
    EXPECT_EQ(car->FrontAxle()->rightWheelCollider->wheelModel->Child(children - 1).LocalScale().x, -1);
    // An index past the collection is reported and otherwise ignored, so the loadout keeps 6, the
    // last set that the loop fitted.
    Customizer().WheelManager()->UpdateWheel(40);
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("wheelIndex numbered 40")));
    EXPECT_EQ(Customizer().loadout.wheel, 6);
}

TEST_F(CustomizationTest, DeletedDecalsDoNotComeBack) {
    auto& decals = *Customizer().DecalManager();
    decals.Upgrade(2, decals.decals[4]);
    Customizer().Delete();
    // Choosing a decal after Delete shows whether the manager still holds on to an earlier index
    // that it would then record along with the new one.
    decals.Upgrade(0, decals.decals[1]);
    EXPECT_EQ(Customizer().loadout.decalIndexFront, 1);
    EXPECT_EQ(Customizer().loadout.decalIndexLeft, kNoItem);
}

TEST_F(CustomizationTest, AStoredLoadoutThatDoesNotFitIsMended) {
    // The values are mended in different ways. Wheel 70 becomes the last set, 6, since a car can't
    // go without wheels; the other item indices become no item; engine level 8 drops to 0 and not
    // to the top level. A negative spring force and a huge distance fall back to 55000 and 0.2,
    // while the damper of 2000 is acceptable and stays.
    Store::SetString(kKey,
                     R"({"wheel": 70, "spoiler": 9, "siren": -4, "neonIndex": 50, "decalIndexBack": 6, "engineLevel": 8,
        "customizationData": {"initialized": true, "suspensionSpringForceFront": -1, "suspensionDamperFront": 2000,
        "suspensionDistanceFront": 3e38}})");
    Respawn();
    EXPECT_EQ(Customizer().WheelManager()->wheelIndex, 6);
    EXPECT_THAT((std::array{Customizer().SpoilerManager()->spoilerIndex, Customizer().SirenManager()->sirenIndex,
                            Customizer().NeonManager()->index, Customizer().DecalManager()->index_decalBack}),
                testing::Each(kNoItem));
    EXPECT_EQ(Customizer().UpgradeManager()->EngineLevel(), 0);
    EXPECT_EQ(FrontWheel().WheelCollider()->suspensionSpring.spring, 55000);
    EXPECT_EQ(FrontWheel().WheelCollider()->suspensionSpring.damper, 2000);
    EXPECT_EQ(FrontWheel().WheelCollider()->suspensionDistance, 0.2f);

    // Unlike 3e38 above, 1e39 is beyond the largest float, about 3.4e38, so this covers a number
    // that can't even be held before its range is checked.
    Store::SetString(kKey, R"({"siren": 1, "customizationData": {"suspensionDistanceRear": 1e39}})");
    Customizer().Load();
    EXPECT_EQ(Customizer().loadout.customizationData.suspensionDistanceRear, 0.2f);

    // The text breaks off after a valid siren entry. Loading must be all or nothing: the siren
    // stays 1 from the load before and doesn't become 0.
    Store::SetString(kKey, R"({"siren": 0, "wheel")");
    Customizer().Load();
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr(kKey)));
    EXPECT_EQ(Customizer().loadout.siren, 1);
}

TEST_F(CustomizationTest, TheFirstInitialisationLeavesTheSuspensionAsBuilt) {
    // With nothing stored, the customizer has to take its first values from the car itself.
    Store::DeleteKey(kKey);
    Respawn("saloon", [](const DrivableCar& built) {
        built.gear.wheels[0]->WheelCollider()->suspensionSpring.targetPosition = 0.3f;
    });
    EXPECT_FLOAT_EQ(FrontWheel().WheelCollider()->suspensionSpring.targetPosition, 0.3f);
    // The loadout holds the target the other way round from the collider: 1 - 0.3 = 0.7. Mixing
    // the two up would change the ride height of a car nobody has tuned.
    EXPECT_FLOAT_EQ(Customizer().loadout.customizationData.suspensionTargetFront, 0.7f);
}

TEST_F(CustomizationTest, EveryExtremeOfTheSlidersSettlesAndDrives) {
    const TuningCatalogue& range = TuningCatalogue::Get();
    for (const char* model : {"hatchback", "van"}) {
        Respawn(model);
        auto& setup = *Customizer().CustomizationManager();
        // Each bit of the number picks one end of a range: bit 0 the spring, bit 1 the damper, bit
        // 2 the travel and bit 3 the height. For example 5, binary 0101, takes the second spring
        // and travel values with the first damper and height values. Sixteen rounds cover every
        // combination.
        for (int ends = 0; ends < 16; ++ends) {
            SCOPED_TRACE(fmt::format("{} {:04b}", model, ends));
            // The previous round drove the car away, so each one starts again from the same pose.
            Zolt::Transport(car, {}, {});
            setup.SetFrontSuspensionsSpringForce(range.springRange[ends & 1]);
            setup.SetRearSuspensionsSpringForce(range.springRange[ends & 1]);
            setup.SetFrontSuspensionsSpringDamper(range.damperRange[ends >> 1 & 1]);
            setup.SetRearSuspensionsSpringDamper(range.damperRange[ends >> 1 & 1]);
            setup.SetFrontSuspensionsDistances(range.travelRange[ends >> 2 & 1]);
            setup.SetRearSuspensionsDistances(range.travelRange[ends >> 2 & 1]);
            setup.SetAllSuspensionsTargetPos(range.heightRange[ends >> 3]);
            RunFor(2.5);
            EXPECT_LT(std::abs(car->Rigid()->Velocity().y), 0.05f);
            FakeInput::Press(Key::W);
            EXPECT_TRUE(RunUntil([&] { return car->speed > 20; }, 4));
            FakeInput::Release(Key::W);
            // An upward component of 0.99 allows a lean of about 8 degrees.
            EXPECT_GT(car->Owner().Up().y, 0.99f);
        }
    }
}

TEST_F(CustomizationTest, AStationOpensTheMenuAndATintGoesToTheWindowsAlone) {
    SceneObject& menu = SceneObject::Create("Menu");
    menu.SetActive(false);
    Spawn<Zolt_UIManager>().customization = menu;
    // Neither the station nor the car is moved, so their overlap at the spawn point is what opens
    // the menu.
    Spawn<Zolt_CustomizationStation>(
        [](auto& station) { station.Owner().template Add<BoxCollider>().SetTrigger(true); });
    RunFor(0.1);
    EXPECT_TRUE(menu.ActiveSelf());

    // A painter makes its own material only when it first paints. Until then there is no instance
    // to read, and the clear colour stands for an untouched window.
    const auto glass = [this] {
        const Ref<Zolt_VehicleUpgrade_Paint1> painter = car->Owner().GetInChildren<Zolt_VehicleUpgrade_Paint1>();
        return painter->instanceMaterials.empty() ? kClear : painter->instanceMaterials.front()->color;
    };
    auto& tint = Spawn<Zolt_UI_ColorWindow>();
    tint.OnClick();
    EXPECT_EQ(glass(), kClear) << "nobody drives the car";
    Zolt::RegisterPlayerVehicle(car);
    tint.OnClick();
    EXPECT_EQ(glass(), kBlack.WithAlpha(0.1f));
    // The tint mustn't count as body paint in the loadout, nor make the body's painter create a
    // material.
    EXPECT_FALSE(Customizer().loadout.IsPainted());
    EXPECT_THAT(Customizer().PaintManager()->paints.front()->instanceMaterials, testing::IsEmpty()) << "the body";
    Customizer().Delete();
    EXPECT_EQ(glass(), CarMaterial(Finish::Glass)->color);
}

}  // namespace
