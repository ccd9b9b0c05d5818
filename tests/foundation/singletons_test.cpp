/*
 * Checks how single-instance objects behave when their scene is loaded again or the engine
 * restarts. The fixture registers a scene named "town" and restarts the engine with it.
 * ReloadScene then replaces that scene's objects, so a Ref taken beforehand tells whether its
 * object survived.
 */
#include "foundation/coroutine_manager.h"
#include "foundation/register.h"
#include "foundation/ui_panel.h"
#include "tests/support/engine_test.h"

using namespace Quillfen::Patterns;

namespace {

class Manager final : public SingletonComponent<Manager> {};
class Dialog final : public UISingletonPanel<Dialog> {};
class Prices final : public SingletonSettingsAsset<Prices> {};
struct Counter : Singleton<Counter> {
    int count = 0;
};

class SingletonsTest : public EngineTest {
protected:
    SingletonsTest() {
        Registry registry;
        RegisterFoundation(registry);
        registry.AddScene("town", [](SceneObject& root) {
            // "First" has to be added ahead of "Second": the test expects the earlier component to
            // win and the later one's object to be gone.
            root.AddChild("First").Add<Manager>();
            root.AddChild("Second").Add<Manager>();
            root.AddChild("Canvas").AddChild("Dialog").Add<Dialog>().Hide();
        });
        Restart(registry);
    }

    void ReloadScene() {
        Scenes::Load("town");
        RunFrames(2);
    }
};

Routine CountFrames(int* frames) {
    for (;; ++*frames) co_await NextFrame();
}

TEST_F(SingletonsTest, TheFirstComponentOfEachSceneWinsAndLaterOnesLoseTheirObject) {
    const Ref<Manager> before = Manager::Instance();
    ReloadScene();
    EXPECT_FALSE(before);
    EXPECT_EQ(Manager::Instance()->Owner().Name(), "First");
    EXPECT_FALSE(Scenes::FindObject("Second"));
}

TEST_F(SingletonsTest, TheRunnerKeepsItsRoutinesAcrossScenesAndRivals) {
    int frames = 0;
    const RoutineHandle routine = CoroutineManager::Start(CountFrames(&frames));
    Spawn<CoroutineManager>();
    ReloadScene();
    CoroutineManager::Stop(routine);
    RunFrames();
    // ReloadScene runs two frames and the routine adds one in each. The frame run after Stop adds
    // nothing.
    EXPECT_EQ(frames, 2);
    EXPECT_THAT(Scenes::FindAll<CoroutineManager>(), testing::SizeIs(1));
    EXPECT_EQ(CoroutineManager::Instance()->Owner().Name(), "CoroutineInvoker");
}

TEST_F(SingletonsTest, AHiddenPanelIsFoundInEachSceneAndShowsByItsOwnFlag) {
    const Ref<Dialog> before = Dialog::Instance();
    EXPECT_FALSE(before->IsShowing());
    ReloadScene();
    EXPECT_FALSE(before);
    // The inactive parent keeps the panel off the screen, yet IsShowing must still report the flag
    // that Show sets.
    Scenes::FindObject("Canvas")->SetActive(false);
    Dialog::Instance()->Show();
    EXPECT_TRUE(Dialog::Instance()->IsShowing());
}

TEST_F(SingletonsTest, SettingsLoadByClassNameOnceTheyExistAndNothingOutlastsTheRun) {
    const TemporaryDirectory assets;
    Resources::SetDirectory(assets.Path());
    // The failed lookup must not be remembered, because the same call has to succeed once the file
    // named after the class exists.
    EXPECT_FALSE(Prices::GetInstance());
    assets.Write("Prices.json", "{}");
    const Ref<Prices> prices = Prices::GetInstance();
    EXPECT_TRUE(prices && prices == Prices::GetInstance());
    ++Counter::Instance().count;
    EXPECT_EQ(Counter::Instance().count, 1);

    Restart();
    EXPECT_FALSE(prices);
    EXPECT_EQ(Counter::Instance().count, 0);
}

}  // namespace
