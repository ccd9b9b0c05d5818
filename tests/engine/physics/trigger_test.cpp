/*
 * Checks which trigger hooks arrive, in what order and how often, as bodies and a trigger area
 * move, switch off and vanish. The fixture's area is a cube of 4 m around the origin with a
 * recorder on it, in a world without gravity. Tests step the scene and take the recorded names
 * after each phase, so that the phases do not mix.
 */
#include "tests/engine/physics/physics_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TriggerTest : public PhysicsTest {
protected:
    TriggerTest() {
        Physics::SetGravity({});
        area_.SetTrigger(true);
    }

    BoxCollider& area_ = Box("Area", {}, Vec3(4));
    // This needs area_, so it must stay declared after it.
    TouchRecorder& heard_ = area_.Owner().Add<TouchRecorder>();
};

TEST_F(TriggerTest, ReportsEachColliderOfABodyOnceOnEntryEachStepInsideAndOnceOnExit) {
    // At 0.1 m a step, the extra 0.05 keeps the faces from meeting exactly at the end of a step.
    Rigidbody& body = Crate({0, 0, -3.05f});
    AddBox(body.Owner().AddChild("Tail", {0, 0, -2}), Vec3(1));
    TouchRecorder& bodyHeard = body.Owner().Add<TouchRecorder>();
    body.SetVelocity({0, 0, 5});
    Step(100);
    EXPECT_THAT(heard_.Take(), ElementsAre("enter Crate", "enter Tail", "exit Crate", "exit Tail"));
    // A collider 1 m long overlaps the area of 4 m for 5 m, or 50 steps: one entry and 49 stays,
    // for each of the two colliders.
    EXPECT_EQ(heard_.stays, 2 * 49);
    EXPECT_THAT(bodyHeard.Take(), ElementsAre("enter Area", "enter Area", "exit Area", "exit Area"));
    EXPECT_EQ(body.Velocity(), Vec3(0, 0, 5));
}

TEST_F(TriggerTest, DeactivationSendsNoExitAndActivationInsideANewEntry) {
    SceneObject& crate = Crate({}).Owner();
    Step();
    heard_.Take();
    for (SceneObject* object : {&crate, &area_.Owner()}) {
        object->SetActive(false);
        Step(2);
        EXPECT_THAT(heard_.Take(), IsEmpty());
        object->SetActive(true);
        Step(2);
        EXPECT_THAT(heard_.Take(), ElementsAre("enter Crate"));
    }
}

TEST_F(TriggerTest, AMovedTriggerSeesSleepingBodiesButNotScenery) {
    const Rigidbody& body = Crate({20, 0, 0});
    // The post overlaps the moved area, but neither has a rigidbody, so the pair goes unreported
    // until the area gets one.
    Box("Post", {21.5f, 0, 0});
    RunFor(2.5);
    area_.Owner().SetPosition({20, 0, 0});
    Step();
    EXPECT_THAT(heard_.Take(), ElementsAre("enter Crate"));
    EXPECT_TRUE(body.IsSleeping());

    area_.Owner().Add<Rigidbody>().SetVelocity({10, 0, 0});
    // The area travels 6 m, past the crate first and then the post.
    Step(30);
    EXPECT_THAT(heard_.Take(), ElementsAre("enter Post", "exit Crate", "exit Post"));
}

TEST_F(TriggerTest, HooksMayDeactivateAndDestroyWhatTheyAreToldOf) {
    SceneObject& first = Crate({-1, 0, 0}).Owner();
    AddBox(first.AddChild("Unheard"), Vec3(1));
    const Ref<SceneObject> second = Crate({1, 0, 0}).Owner();
    const Ref<SceneObject> area = area_.Owner();
    std::vector<std::string> entered;
    heard_.onEnter = [&](Ref<Collider> other) {
        entered.push_back(other->Owner().Name());
        // The body's second collider is also inside the area; once the body is inactive, its entry
        // must no longer be sent.
        if (&other->Owner() == &first) return first.SetActive(false);
        // The hook destroys the other body and the very trigger that is reporting.
        second->Destroy();
        area->Destroy();
    };
    Step(3);
    EXPECT_THAT(entered, ElementsAre("Crate", "Crate"));
    EXPECT_FALSE(second || area);
}

}  // namespace
