/*
 * Runs scene objects through frames and compares the hooks that were called, and their order, with
 * what is expected. Each Probe hook adds an entry to the shared calls list and then runs the
 * action a test has stored for it, which lets tests destroy, disable or throw from inside a hook.
 * FrameWithOneStep drops earlier entries, runs one short frame and hands over what it recorded.
 * The last tests turn to poses, drawn offsets and the notices that a PlacementWatcher counts.
 */
#include "engine/scene/application.h"
#include "tests/support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Kept outside the probes, so that Destroy entries can still be read once their components are
// gone.
std::vector<std::string> calls;

/// Records each hook as "Hook Name", and then does whatever the test has asked of that hook.
class Probe : public Component {
public:
    // Keyed by the hook alone, such as "Frame", without the object's name.
    std::map<std::string, std::function<void()>> during;

    void Ping(int value) { Record(fmt::format("Ping{}", value)); }

    static void Describe(TypeBuilder<Probe>& type) { type.Method("Ping", &Probe::Ping); }

private:
    void Record(const std::string& hook) {
        // The entry goes in before the action runs, so a hook that throws or destroys its owner is
        // still on record.
        calls.push_back(hook + ' ' + Owner().Name());
        if (during.contains(hook)) during[hook]();
    }

    void OnCreate() override { Record("Create"); }
    void OnEnable() override { Record("Enable"); }
    void OnStart() override { Record("Start"); }
    void OnPhysicsStep() override { Record("Step"); }
    void OnFrame() override { Record("Frame"); }
    void OnLateFrame() override { Record("Late"); }
    void OnDisable() override { Record("Disable"); }
    void OnDestroy() override { Record("Destroy"); }
    void OnFocus(bool) override { Record("Focus"); }
};

class EarlyProbe final : public Probe {
public:
    // A lower order runs sooner, so -10 puts this ahead of a plain Probe. Naming the base also
    // brings in Ping, which the message test sends to an EarlyProbe.
    static void Describe(TypeBuilder<EarlyProbe>& type) { type.Base<Probe>().ExecutionOrder(-10); }
};

/// Counts the moves that it hears of.
class PlacementWatcher final : public Component {
public:
    int moves = 0;

    static void Describe(TypeBuilder<PlacementWatcher>&) {}

private:
    void OnEnable() override { WatchPlacement(); }
    void OnPlacementChanged(SceneObject&) override { ++moves; }
};

class LifecycleTest : public EngineTest {
protected:
    // The list outlives a test, so entries of an earlier one must go before the next begins.
    LifecycleTest() { calls.clear(); }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    // Calls made since the last TakeCalls are lost here, such as the Disable of an object switched
    // off just before. A test that cares about them must take them first. The 0.02 seconds are
    // meant to give exactly one physics step.
    std::vector<std::string> FrameWithOneStep() {
        calls.clear();
        RunFrames(1, 0.02);
        return TakeCalls();
    }
};

TEST_F(LifecycleTest, HooksRunByExecutionOrderThenHierarchyOrder) {
    SceneObject::Assemble("A", [](SceneObject& root) {
        // B gets its probe before A does, yet A comes first in the lists below: the place in the
        // hierarchy decides, not the order of adding. No hook runs until the whole tree is built.
        root.AddChild("B").Add<Probe>();
        root.Add<Probe>();
        root.AddChild("Early").Add<EarlyProbe>();
        EXPECT_THAT(calls, IsEmpty());
    });
    EXPECT_THAT(TakeCalls(),
                ElementsAre("Create Early", "Enable Early", "Create A", "Enable A", "Create B", "Enable B"));
    EXPECT_THAT(FrameWithOneStep(), ElementsAre("Start Early", "Start A", "Start B", "Step Early", "Step A", "Step B",
                                                "Frame Early", "Frame A", "Frame B", "Late Early", "Late A", "Late B"));

    Scenes::FindObject("Early")->SetActive(false);
    // Switching the probe off and on must neither start it again nor move it behind B.
    Scenes::FindObject("A")->Get<Probe>()->SetEnabled(false);
    Scenes::FindObject("A")->Get<Probe>()->SetEnabled(true);
    EXPECT_THAT(FrameWithOneStep(), ElementsAre("Step A", "Step B", "Frame A", "Frame B", "Late A", "Late B"));
}

TEST_F(LifecycleTest, CreationWaitsForTheObjectAndStartingForTheComponent) {
    SceneObject& object = SceneObject::Create("A");
    object.SetActive(false);
    Probe& probe = object.Add<Probe>();
    // Two things are held back separately: the inactive object delays Create, and the disabled
    // component delays Enable and Start.
    probe.SetEnabled(false);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    object.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("Create A"));
    EXPECT_THAT(FrameWithOneStep(), IsEmpty());

    probe.SetEnabled(true);
    // Disabling itself in Start must keep the probe out of Step, Frame and Late of that same
    // frame. Once enabled again it goes straight to Step, since Start runs once.
    probe.during["Start"] = [&] { probe.SetEnabled(false); };
    EXPECT_THAT(FrameWithOneStep(), ElementsAre("Start A", "Disable A"));
    probe.SetEnabled(true);
    EXPECT_THAT(FrameWithOneStep(), ElementsAre("Step A", "Frame A", "Late A"));
}

TEST_F(LifecycleTest, AnObjectCanBeDestroyedFromInsideAnyOfItsHooks) {
    for (const char* hook : {"Create", "Enable", "Start", "Step", "Frame", "Late"}) {
        SCOPED_TRACE(hook);
        const Ref<Probe> probe = Spawn<Probe>([&](Probe& self) {
            // Disable and Destroy ask for destruction again, which must not repeat either hook.
            // The expected list is the same for each starting hook, because the object finishes
            // its frame first, even when Create asked during Spawn.
            for (const char* moment : {hook, "Disable", "Destroy"})
                self.during[moment] = [&self] { self.Owner().Destroy(); };
        });
        EXPECT_THAT(FrameWithOneStep(), ElementsAre("Start Probe", "Step Probe", "Frame Probe", "Late Probe",
                                                    "Disable Probe", "Destroy Probe"));
        EXPECT_FALSE(probe);
        // A reference to a destroyed component turns empty, and using it throws instead of
        // reaching freed memory.
        EXPECT_THROW(probe->Owner(), std::logic_error);
    }
}

TEST_F(LifecycleTest, DestructionReachesWhatTheLastHooksAddAndSparesWhatTheyMoveOut) {
    Probe& parent = SceneObject::Create("Parent").Add<Probe>();
    const Ref<Probe> doomedChild = parent.Owner().AddChild("Child").Add<Probe>();
    const Ref<Probe> spared = parent.Owner().AddChild("Spared").Add<Probe>();
    Ref<Probe> latecomer;
    // Spared leaves the doomed tree while its parent is being disabled, which is still early
    // enough to survive. Latecomer joins it during Destroy and must be destroyed too, last of all.
    parent.during["Disable"] = [&] { spared->Owner().SetParent(nullptr); };
    parent.during["Destroy"] = [&] { latecomer = parent.Owner().AddChild("Latecomer").Add<Probe>(); };
    parent.Owner().Destroy();
    // The child's probe is now doomed twice, through its parent and by itself, but Destroy must be
    // recorded once.
    doomedChild->Destroy();

    const std::vector<std::string> last = FrameWithOneStep();
    EXPECT_EQ(std::ranges::count(last, "Destroy Child"), 1);
    EXPECT_EQ(last.back(), "Destroy Latecomer");
    EXPECT_FALSE(doomedChild || latecomer);
    EXPECT_THAT(FrameWithOneStep(), ElementsAre("Step Spared", "Frame Spared", "Late Spared"));
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyThatCall) {
    // Calling through an empty reference throws inside A's Frame. The error is logged with the
    // object and component, and both B's Frame and A's own Late still run.
    SceneObject::Create("A").Add<Probe>().during["Frame"] = [] { Ref<Probe>()->Ping(0); };
    SceneObject::Create("B").Add<Probe>();
    RunFrames();
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("A (Probe): used an empty reference to a Probe")));
    EXPECT_THAT(calls, testing::IsSupersetOf({"Frame B", "Late A"}));
}

TEST_F(LifecycleTest, AStallIsNotMadeUpWithABurstOfSteps) {
    Probe& probe = Spawn<Probe>();
    // Inside a physics step Delta reads as the fixed step, while after the frame it holds the
    // frame's own, capped time.
    probe.during["Step"] = [] { EXPECT_EQ(Time::Delta(), Time::FixedDelta()); };
    // At one step per 0.02 seconds, a frame of 5 seconds would need 250 steps. The cap on the
    // delta leaves 5, while RealNow still advances by the full 5 seconds.
    RunFrames(1, 5);
    EXPECT_EQ(std::ranges::count(calls, "Step Probe"), 5);
    EXPECT_EQ(Time::Delta(), Time::kMaxDelta);
    EXPECT_EQ(Time::RealNow(), 5);
}

TEST_F(LifecycleTest, MessagesAndFocusReachTheirReceivers) {
    SceneObject& object = Spawn<EarlyProbe>().Owner();
    calls.clear();
    EXPECT_TRUE(object.SendMessage("Ping", 7));
    EXPECT_FALSE(object.SendMessage("NobodyListens", true));
    Application::SetFocus(false);
    // Repeating the same focus state is no change, so only one Focus entry is expected.
    Application::SetFocus(false);
    object.SetActive(false);
    EXPECT_FALSE(object.SendMessage("Ping", 8));
    EXPECT_THAT(calls, ElementsAre("Ping7 EarlyProbe", "Focus EarlyProbe", "Disable EarlyProbe"));
}

TEST_F(LifecycleTest, StartUpSceneChangeAndQuitRunInOrderWhileTheSceneCanStillBeRead) {
    Registry registry;
    // Registered in reverse, so that only the phase can explain the order Load, Before, After.
    registry.AddStartupHook(StartupPhase::AfterFirstScene, [] { calls.emplace_back("After"); });
    registry.AddStartupHook(StartupPhase::BeforeFirstScene, [] { calls.emplace_back("Before"); });
    registry.AddStartupHook(StartupPhase::EngineLoad, [] { calls.emplace_back("Load"); });
    registry.AddScene("first", [](SceneObject& root) {
        const Ref<Probe> a = root.AddChild("A", {1, 2, 3}).Add<Probe>();
        // B is destroyed after A, yet A's position must still be readable from B's Destroy hook.
        root.AddChild("B").Add<Probe>().during["Destroy"] = [a] { EXPECT_EQ(a->Owner().Position(), Vec3(1, 2, 3)); };
        // Inactive from the start, this probe never gets Create and therefore no Destroy either,
        // so it is in none of the lists.
        root.AddChild("Never").Add<Probe>().Owner().SetActive(false);
    });
    registry.AddScene("second", [](SceneObject& root) { root.AddChild("C").Add<Probe>(); });
    Restart(registry);
    EXPECT_THAT(TakeCalls(), ElementsAre("Load", "Before", "Create A", "Enable A", "Create B", "Enable B", "After"));

    Scenes::FindObject("B")->SetActive(false);
    Probe& kept = SceneObject::Create("Kept").Add<Probe>();
    kept.Owner().KeepAcrossScenes();
    // Being disabled, Kept stays out of the frame below, and on quitting it gets Destroy without
    // Disable.
    kept.SetEnabled(false);
    EXPECT_THROW(Scenes::Load("third"), std::invalid_argument);
    // The change waits for the end of the frame: A still runs all its hooks before it is
    // destroyed, and C is created after that but not yet started. An unknown name, by contrast,
    // throws at once.
    Scenes::Load("second");
    EXPECT_THAT(FrameWithOneStep(), ElementsAre("Start A", "Step A", "Frame A", "Late A", "Disable A", "Destroy A",
                                                "Destroy B", "Create C", "Enable C"));
    EXPECT_EQ(Scenes::CurrentName(), "second");

    Quit();
    EXPECT_THAT(calls, ElementsAre("Disable C", "Destroy C", "Destroy Kept"));
}

TEST_F(LifecycleTest, TransformsComposeAndReparentingCanKeepTheWorldPose) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.AddChild("Child", {0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
    parent.SetLocalPose({{10, 0, 0}, FromEuler(0, 90, 0)});
    parent.SetLocalScale(Vec3(2));
    // The scale makes (0, 0, 1) into (0, 0, 2), the yaw turns that into (2, 0, 0), and the
    // parent's position brings it to (12, 0, 0).
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0), 1e-5f));
    EXPECT_THAT(Vec3(child.WorldMatrix() * Vec4(1, 0, 0, 1)), IsNear(child.TransformPoint(kRight), 1e-5f));
    // The child is below the parent, so this would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::invalid_argument);

    // Without a second argument the world pose is kept, so the former world position, direction
    // and scale become the local ones.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(12, 0, 0), 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(kRight, 1e-5f));
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

TEST_F(LifecycleTest, ADrawnOffsetMovesOnlyWhatIsDrawnOfItsSubtree) {
    SceneObject& car = SceneObject::Create("Car");
    car.SetLocalPose({{10, 0, 0}, FromEuler(0, 90, 0)});
    SceneObject& body = car.AddChild("Body", {0, 1, 0});
    SceneObject& door = body.AddChild("Door", {1, 0, 0});
    PlacementWatcher& watcher = door.Add<PlacementWatcher>();
    RunFrames(1);
    watcher.moves = 0;
    const Vec3 doorAt = door.Position();

    // A roll of the body about its own forward axis, and a shift of the door along its own right.
    body.SetDrawnOffset({{}, FromEuler(0, 0, 90)});
    door.SetDrawnOffset({{0.5f, 0, 0}, Quat()});
    EXPECT_EQ(watcher.moves, 2) << "what draws below hears of each";
    EXPECT_EQ(door.Position(), doorAt) << "the transform is untouched";
    const Vec3 bodyAt = body.Position();
    const Vec3 drawnAt = Vec3(door.DrawnMatrix() * Vec4(0, 0, 0, 1));
    // The door sits 1 along the body's right and is shifted by 0.5 more, giving 1.5, which the
    // body's roll then turns about the body's position.
    EXPECT_THAT(drawnAt, IsNear(bodyAt + body.TransformDirection(FromEuler(0, 0, 90) * Vec3(1.5f, 0, 0)), 1e-5f));
    EXPECT_THAT(Vec3(car.DrawnMatrix() * Vec4(0, 0, 0, 1)), IsNear(car.Position(), 1e-5f))
        << "above is not drawn moved";

    body.SetDrawnOffset({});
    door.SetDrawnOffset({});
    EXPECT_THAT(Vec3(door.DrawnMatrix() * Vec4(0, 0, 0, 1)), IsNear(doorAt, 1e-5f));
}

TEST_F(LifecycleTest, EveryMoveReachesTheWatchersAndThePosesBelow) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& leaf = root.AddChild("Plain").AddChild("Leaf", {0, 0, 1});
    PlacementWatcher& watcher = root.AddChild("Branch").AddChild("Watched").Add<PlacementWatcher>();
    RunFrames(1);
    watcher.moves = 0;

    // Nothing reads a pose between these moves.
    root.SetLocalPosition({1, 0, 0});
    root.SetLocalPosition({2, 0, 0});
    // The first move already left the poses below out of date, and the second must be reported all
    // the same.
    EXPECT_EQ(watcher.moves, 2);
    EXPECT_EQ(leaf.Position(), Vec3(2, 0, 1));

    // A watched tree that joins another is heard of when that one moves, stale or not.
    SceneObject& other = SceneObject::Create("Other");
    // Passing false keeps the local pose, not the world one. The watched object stood at (2, 0, 0)
    // through Root, but its local position is zero, so it ends at (0, 6, 0) and not at (2, 6, 0).
    watcher.Owner().SetParent(other, false);
    watcher.moves = 0;
    other.SetLocalPosition({0, 5, 0});
    other.SetLocalPosition({0, 6, 0});
    EXPECT_EQ(watcher.moves, 2);
    EXPECT_EQ(watcher.Owner().Position(), Vec3(0, 6, 0));
}

}  // namespace
