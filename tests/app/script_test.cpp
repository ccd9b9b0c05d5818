/*
 * Runs the script language that drives the game in tests, one line at a time, against two crates,
 * and checks what it prints, what it changes in the engine and the reason it gives when it fails.
 * Each test sends its lines through `Play` to one `Script`, whose callbacks run the fixture's
 * frames and collect the printed text. The crates' described fields are what the paths in those
 * lines can name.
 */
#include "tests/runner/script.h"

#include <sstream>

#include "engine/character/character_controller.h"
#include "engine/core/per_run.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/storage/store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/support/engine_test.h"

namespace {

using testing::HasSubstr;

// An empty base, there so that a path can name a base class: `count:Container` finds both crates.
class Container : public Component {};

class Crate final : public Container {
public:
    enum class Lid { Shut, Ajar };

    static inline PerRun<int> stock;
    float weight = 0.1f;
    bool sold = false;
    Lid lid = Lid::Shut;
    std::vector<int> slots{4, 5};
    Ref<Crate> next;

    static void Describe(TypeBuilder<Crate>& type) {
        type.Field("weight", &Crate::weight).Field("sold", &Crate::sold).Field("lid", &Crate::lid);
        type.Field("slots", &Crate::slots).Field("next", &Crate::next);
        // Read and written through these two functions, so `set Crate.Stock 3` reaches the static
        // and not a field of one crate.
        type.Static(
            "Stock", [] { return *stock; }, [](int count) { *stock = count; });
    }
};

class ScriptTest : public EngineTest {
protected:
    // `Crate[0]` is Small, active, sold and at the origin. `Crate[1]` is its child Big one,
    // unsold, inactive and at (1, 2, 3), which shows that paths find inactive objects too. Small's
    // `next` refers to it.
    ScriptTest() {
        SceneObject& small = SceneObject::Create("Small");
        small.Add<Crate>().sold = true;
        SceneObject& big = small.AddChild("Big one", {1, 2, 3});
        small.Get<Crate>()->next = big.Add<Crate>();
        big.SetActive(false);
    }

    /// What the lines print, followed by the reason if one of them fails.
    std::string Play(const std::string& lines) {
        std::istringstream stream(lines);
        // The loop is inside the try, so the first line that fails ends the script; what was
        // printed before it is kept.
        try {
            for (std::string line; std::getline(stream, line);) script_.Execute(line);
        } catch (const std::exception& error) {
            printed_ += fmt::format("failed: {}", error.what());
        }
        // Hands over the text and empties it, so the next call starts with nothing printed.
        return std::exchange(printed_, {});
    }

private:
    std::string printed_;
    // Lines are joined without a break, which is why three prints of Shut read as ShutShutShut.
    Script script_{
        {.runFrame = [this] { RunFrames(); }, .print = [this](const std::string& line) { printed_ += line; }}};
};

TEST_F(ScriptTest, ReadsPaths) {
    Store::SetString("car.colour", "red");
    // A class without an index means its first object, indexes count from 0, and a path that leads
    // nowhere prints none: `slots` holds two numbers, so `slots[2]` is none. Filters may follow a
    // reference, as `next.position.y=2` does to find Small.
    const std::pair<const char*, const char*> cases[] = {
        {"Crate.weight Crate.sold Crate.lid # a comment", "0.1\ttrue\tShut"},
        {"Crate[1].name Crate[1].active Crate[1].enabled Crate[1].position.z", "Big one\tfalse\ttrue\t3"},
        {"Crate[sold=false].name Container[name=\"Big one\"].sold Crate[next.position.y=2].name",
         "Big one\tfalse\tSmall"},
        {"Crate.slots[1] Crate.slots[2] Crate.Crate[1].name Crate.Stock", "5\tnone\tBig one\t0"},
        {"Crate[2] Crate[1].next.weight Crate[weight=9].name car.speed", "none\tnone\tnone\tnone"},
        {"count:Container count:Crate[sold=true] count:SceneObject", "2\t1\t2"},
        {"Crate[weight>=0.1][sold!=true].name Crate[least:position.y].name count:Crate[position.y<Crate[1].position.y]",
         "Big one\tSmall\t1"},
        {"Crate.Instance.name", "Small"},
        {"store:car.colour store:missing", "red\tnone"},
    };
    for (const auto& [paths, printed] : cases) EXPECT_EQ(Play(std::string("print ") + paths), printed);
}

TEST_F(ScriptTest, SetsRemembersAndCompares) {
    // `let` keeps a position as a value but an object as a reference: once Small has moved to x =
    // 7, `place.x` is still 0, while `big.position.x` is 8, as the child at 1 moves along with its
    // parent.
    EXPECT_EQ(Play(R"(let before Crate.weight
                      let place Crate.position
                      let big Crate.next
                      expect before == 0.1
                      set Crate.weight 2.5
                      set Crate.position.x 7
                      set Crate.slots[0] 9
                      set Crate.lid Ajar
                      set Crate.Stock 3
                      set Crate.next none
                      expect Crate.weight > before
                      expect Crate.lid == Ajar
                      expect Crate[1] == big
                      expect Crate != big
                      expect Crate.next == none
                      expect big.name == "Big one"
                      until time >= 0.49 within 2
                      wait 0.25
                      expect time < 0.76
                      expect time > 0.74
                      print place.x big.position.x Crate.slots Crate.Stock)"),
              "0\t8\t[9, 5]\t3");
}

TEST_F(ScriptTest, RepeatsABlockUntilItsConditionHoldsTestingBeforeEachPass) {
    // The outer block passes at about 0, 0.1 and 0.2 seconds and stops near 0.3, hence three times
    // Shut. The inner block sets the weight in the first pass; in the later ones its condition
    // already holds and its body is skipped.
    EXPECT_EQ(Play(R"(repeat until time >= 0.25 within 1
                          print Crate.lid
                          repeat until Crate[1].weight == 2 within 1
                              set Crate[1].weight 2
                          end
                          wait 0.1
                      end
                      print Crate[1].weight)"),
              "ShutShutShut2");
    EXPECT_THAT(Play("repeat until Crate[1].sold == true within 0.2\nend"), HasSubstr("found false"));
    // Also shows that the repeat which ran out of time above is no longer open.
    EXPECT_THAT(Play("end"), HasSubstr("closes no repeat"));
}

TEST_F(ScriptTest, SaysWhyACommandFailed) {
    // A missing object is none, but a misspelt member is an error even when compared with none, so
    // a typing mistake cannot pass as an absent object. In the first case 0.1f is slightly more
    // than 0.1 as a double, yet the two must compare as equal.
    const std::pair<const char*, const char*> cases[] = {
        {"expect Crate.weight > 0.1", "found 0.1"},
        {"until Crate[5].weight < 1 within 0.1", "found none"},
        {"expect Crate.name > 1", "Small is not a number"},
        {"expect Crate.wieght == none", "no class or member named wieght"},
        {"print Crate[0", "not closed"},
        {"set Crate.sold maybe", "maybe is not a valid"},
        {"set Crate[7].sold true", "cannot be set"},
        {"key Nope tap", "no key Nope"},
        {"finger 1 up", "finger 1 is up"},
        {"wait", "wait takes SECONDS"},
        {"dance", "no command dance"},
    };
    for (const auto& [line, reason] : cases) EXPECT_THAT(Play(line), HasSubstr(reason));
}

TEST_F(ScriptTest, KeysAndPadsReachTheInput) {
    EXPECT_EQ(Play("key \"Left Shift\" down\npad righttrigger 1\npad lefty -1\npad a 1"), "");
    EXPECT_TRUE(Input::IsHeld(Key::LeftShift) && Input::WasPressed(PadButton::South));
    EXPECT_EQ(Input::Axis(PadAxis::RightTrigger), 1);
    // The script's -1 arrives as 1: the vertical axis is turned over on its way to the input.
    EXPECT_EQ(Input::Axis(PadAxis::LeftY), 1);
    EXPECT_EQ(Play("focus off"), "");
    // Losing the focus releases a key that no line let go.
    EXPECT_FALSE(Input::IsHeld(Key::LeftShift));
}

TEST_F(ScriptTest, PressesOnlyWidgetsThatAPlayerCouldReach) {
    SceneObject& canvas = Spawn<Canvas>().Owner();
    SceneObject& buy = canvas.AddChild("Buy");
    RectTransform::Of(buy).Place(Anchor::kTopLeft);
    buy.Add<UiImage>();
    buy.AddChild("Label").Add<Text>().text = "Crate";
    int clicks = 0;
    buy.Add<Button>().onClick.Add([&clicks] { ++clicks; });

    EXPECT_EQ(Play("click Button\nhold Button 0.2\nfinger 3 down Button\nfinger 3 up\nexpect Button.text == Crate"),
              "");
    // One each for the click, the hold and the finger that goes down and up.
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(Play("drag screen 40 -20"), "");
    // The drag starts at (640, 360) and moves by (40, -20).
    EXPECT_EQ(Pointers::Mouse().position, Vec2(680, 340));

    // Added after the button and stretched over the whole canvas, so its image lies on top and
    // takes the press.
    SceneObject& veil = canvas.AddChild("Veil");
    RectTransform::Of(veil).Stretch();
    veil.Add<UiImage>();
    EXPECT_EQ(Play("click Button"), "failed: Buy is covered by Veil");
    // The veil is still there, but a hidden button is reported as hidden before anything that
    // covers it.
    EXPECT_EQ(Play("set Button.active false\nclick Button"), "failed: Buy is hidden");
}

TEST_F(ScriptTest, GotoFindsTheGroundUnderARoofAndFacesTheTarget) {
    // Each slab is 1 thick, so the floor's top is at 0 and the roof spans 3.5 to 4.5. The walker
    // must end at height 0, not on the roof.
    for (const float height : {-0.5f, 4.0f}) {
        SceneObject& slab = Spawn<BoxCollider>().Owner();
        slab.SetLocalScale({50, 1, 50});
        slab.SetPosition({0, height, 0});
    }
    const SceneObject& walker = Spawn<CharacterController>().Owner();
    EXPECT_EQ(Play("set Crate.eulerAngles.y 90\ngoto Crate -2 0"), "");
    // The offset turns with the crate: at 90 degrees its right points along -z, so -2 to the right
    // is z = 2, and facing the crate means looking back along -z.
    EXPECT_THAT(walker.Position(), IsNear(Vec3(0, 0, 2), 0.05f));
    EXPECT_THAT(walker.Forward(), IsNear(-kForward, 0.001f));
    // The slabs reach only 25 from the middle.
    EXPECT_THAT(Play("goto Crate 100 0"), HasSubstr("no ground"));
}

TEST_F(ScriptTest, GotoIntoAWallTooHighToClimbStopsShortOfIt) {
    // As beside a road: the floor ends where the wall begins, so only the wall's top lies under the spot.
    SceneObject& floor = Spawn<BoxCollider>().Owner();
    floor.SetLocalScale({5, 1, 50});
    floor.SetPosition({0, -0.5f, 0});
    SceneObject& wall = Spawn<BoxCollider>().Owner();
    wall.SetLocalScale({4, 60, 50});
    // The wall spans x from 2.5, where the floor ends, to 6.5, and rises to 59. The spot asked
    // for, x = 4, is inside it, so the walker stops at 2, half a unit before its face.
    wall.SetPosition({4.5f, 29, 0});
    const SceneObject& walker = Spawn<CharacterController>().Owner();
    EXPECT_EQ(Play("goto Crate 4 0"), "");
    EXPECT_THAT(walker.Position(), IsNear(Vec3(2, 0, 0), 0.05f));
}

}  // namespace
