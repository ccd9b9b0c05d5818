/*
 * Copies a template and a live object and checks which references follow. Lamp describes its
 * members through its TypeBuilder, and the tests compare the copy's fields, bound listeners and
 * state with the original's. A reference to something inside the copied tree must end up at its
 * counterpart in the copy, while one to an outside object stays as it was.
 */
#include "engine/scene/scene_event.h"
#include "tests/support/engine_test.h"

namespace {

struct Link {
    Ref<SceneObject> target;
    float weight = 0;

    static void Describe(TypeBuilder<Link>& type) {
        type.Field("target", &Link::target).Field("weight", &Link::weight);
    }
};

class Switch : public Component {
public:
    SceneEvent<int> onFlip;

    static void Describe(TypeBuilder<Switch>& type) { type.Field("onFlip", &Switch::onFlip); }
};

class Lamp final : public Switch {
public:
    Ref<Switch> master;
    std::vector<Link> links;
    int level = 0;
    bool wasWiredAtCreation = false;

    Ref<SceneObject> Shade() const { return shade_; }
    void SetShade(Ref<SceneObject> shade) { shade_ = shade; }
    void SetLevel(int newLevel) { level = newLevel; }

    static void Describe(TypeBuilder<Lamp>& type) {
        type.Base<Switch>()
            .Field("master", &Lamp::master)
            .Field("links", &Lamp::links)
            .Field("shade", &Lamp::Shade, &Lamp::SetShade)
            .State("level", &Lamp::level)
            .Method("SetLevel", &Lamp::SetLevel)
            .Method("SetShade", &Lamp::SetShade);
    }

private:
    // Reading master here records whether references already pointed at active objects when the
    // hook ran, which a check after the copy could not tell.
    void OnCreate() override { wasWiredAtCreation = master && master->Owner().ActiveInHierarchy(); }

    Ref<SceneObject> shade_;
};

using CopyTest = EngineTest;

TEST_F(CopyTest, ReferencesInsideTheTreeMoveToTheCopyAndOthersStay) {
    SceneObject& outside = SceneObject::Create("Outside");
    SceneObject& original = Templates::Get("Lamp", [&](SceneObject& root) {
        Lamp& lamp = root.Add<Lamp>();
        SceneObject& child = root.AddChild("Switch", {1, 0, 0});
        lamp.master = child.Add<Switch>();
        // One target lies inside the tree and one outside, so a single list covers both outcomes.
        lamp.links = {{child, 0.5f}, {outside, 2}};
        lamp.SetShade(child);
        lamp.level = 9;
    });
    EXPECT_TRUE(original.IsTemplate());

    const Lamp& copy = CopyOf(original.Get<Lamp>(), Pose{{0, 0, 5}, FromEuler(0, 90, 0)});
    const SceneObject& child = copy.Owner().Child(0);
    EXPECT_FALSE(copy.Owner().IsTemplate());
    // The 90 degree yaw turns the child's local (1, 0, 0) into (0, 0, -1), and adding (0, 0, 5)
    // gives (0, 0, 4).
    EXPECT_THAT(child.Position(), IsNear(Vec3(0, 0, 4), 1e-5f));
    EXPECT_EQ(copy.master, child.Get<Switch>());
    EXPECT_EQ(copy.Shade(), &child);
    EXPECT_EQ(copy.links[0].target, &child);
    EXPECT_EQ(copy.links[0].weight, 0.5f);
    EXPECT_EQ(copy.links[1].target, &outside);
    EXPECT_EQ(copy.level, 0) << "state is not scene data";
    EXPECT_TRUE(copy.wasWiredAtCreation);
    EXPECT_FALSE(original.Get<Lamp>()->wasWiredAtCreation) << "a template's hooks never run";
}

TEST_F(CopyTest, BoundListenersMoveToTheCopyAndListenersFromCodeDoNot) {
    Lamp& original = Spawn<Lamp>();
    int flips = 0;
    original.onFlip.Bind(original, "SetLevel");
    // SetLevel takes the raised int, while SetShade takes the owner fixed here, an argument that
    // must itself move to the copy.
    original.onFlip.Bind(original, "SetShade", original.Owner());
    original.onFlip.Add([&] { ++flips; });
    EXPECT_THROW(original.onFlip.Bind(original, "Mistyped"), std::invalid_argument);

    Lamp& copy = CopyOf(Ref(original));
    copy.onFlip.Clear();
    // Clear leaves the bound listeners in place, so raising 3 still sets the level to 3.
    copy.onFlip.Raise(3);
    EXPECT_EQ(copy.level, 3);
    EXPECT_EQ(copy.Shade(), &copy.Owner());
    EXPECT_EQ(original.level, 0);
    EXPECT_EQ(flips, 0);
}

TEST_F(CopyTest, ADescriptionThatOmitsItsBaseIsRefused) {
    struct Forgetful : Switch {
        static void Describe(TypeBuilder<Forgetful>&) {}
    };
    EXPECT_THROW(TypeOf<Forgetful>(), FatalError);
}

}  // namespace
