/*
 * Moves, deactivates and destroys a car inside a trigger area and checks which entries and exits
 * the area reports. The fixture places the car over the area from the start, and each test
 * compares the string of calls gathered during one short run.
 */
#include "foundation/detection_area.h"

#include "engine/physics/rigidbody.h"
#include "foundation/player_collider.h"
#include "tests/support/engine_test.h"

namespace {

/// Notes each call with the count that it saw: "+1" for an entry, "-0" for an exit.
class Area final : public DetectionArea<PlayerCollider> {
public:
    std::string calls;

private:
    // The count already includes the newcomer here, and in the exit call it no longer includes the
    // one leaving. Two entries followed by two exits therefore read "+1+2" and "-1-0".
    void OnDetectionEnter(Ref<PlayerCollider>) override { calls += fmt::format("+{}", DetectionCount()); }
    void OnDetectionExit(Ref<PlayerCollider>) override { calls += fmt::format("-{}", DetectionCount()); }
};

class DetectionAreaTest : public EngineTest {
protected:
    DetectionAreaTest() {
        car_.Add<Rigidbody>().SetKinematic(true);
        car_.Add<PlayerVehicleCollider>();
        car_.Add<BoxCollider>();
        car_.Add<BoxCollider>().SetCenter({0, 0, -0.8f});
        // This box has no marker on its own object, so it must add nothing to the count although
        // it moves with the car.
        car_.AddChild("Unmarked").Add<BoxCollider>();
    }

    std::string CallsAfterAStep() {
        RunFor(0.1);
        // Emptying the string on each read keeps the calls of one step out of the next comparison.
        return std::exchange(area_.calls, "");
    }

    Area& area_ = Spawn<Area>([](Area& area) { area.Owner().Add<BoxCollider>().SetTrigger(true); });
    SceneObject& car_ = SceneObject::Create("Car");
};

TEST_F(DetectionAreaTest, EachMarkedColliderIsListedUntilItLeaves) {
    EXPECT_EQ(CallsAfterAStep(), "+1+2");
    const Value detections = Value::View(area_).Member("detections").value();
    ASSERT_EQ(detections.Size(), 2u);
    // Both boxes share the one marker on the car, which is therefore listed twice, once per
    // collider.
    EXPECT_EQ(detections.At(1).AsObject(), car_.Get<PlayerVehicleCollider>().Get());
    // The plain box is now 1.4 away and has left, while the one set back by 0.8 is only 0.6 away
    // and stays.
    car_.SetPosition({0, 0, 1.4f});
    EXPECT_EQ(CallsAfterAStep(), "-1");
    car_.SetPosition({0, 0, 5});
    EXPECT_EQ(CallsAfterAStep(), "-0");
}

TEST_F(DetectionAreaTest, DeactivatedAndDestroyedDetectionsAreSweptAway) {
    CallsAfterAStep();
    car_.SetActive(false);
    EXPECT_EQ(CallsAfterAStep(), "-1-0");
    car_.SetActive(true);
    EXPECT_EQ(CallsAfterAStep(), "+1+2");
    car_.Destroy();
    EXPECT_EQ(CallsAfterAStep(), "-1-0");
}

}  // namespace
