/*
 * Drives the interface as a player would: it finds a widget on the screen, clicks its centre and
 * lets frames pass. The fixture builds the whole HUD layout, and the tests hang their own widgets
 * in its regions. They cover the layout at several screen sizes, a dropdown's ways of closing, a
 * dialog that shuts off the HUD behind it, and popups that outlive what they were spawned for.
 */
#include "content/ui/ui_kit.h"

#include "content/ui/hud_layout.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "tests/support/engine_test.h"
#include "tests/support/fake_input.h"

using namespace UiKit;

namespace {

class UiKitTest : public EngineTest {
protected:
    void Click(const Component& widget) {
        const Ui::Target target = Ui::Locate(widget.Owner());
        // A covered or hidden widget fails here instead of passing the click on to whatever lies
        // over it. The failure ends only this helper, not the test.
        ASSERT_TRUE(target.IsReachable()) << widget.ToString();
        FakeInput::Click(target.center);
        RunFrames();
    }

    HudLayout hud_ = BuildHudLayout(SceneObject::Create("Screen"));
};

// The comparison is strict, so regions that merely share an edge don't overlap.
bool Overlap(Rect a, Rect b) { return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max)); }

TEST_F(UiKitTest, RegionsStayOnScreenAndClearOfEachOtherAndOfItsCentre) {
    for (const glm::ivec2 size : {glm::ivec2(960, 540), {1024, 768}, {2520, 1080}, {3840, 2160}}) {
        Screen::SetSize(size.x, size.y);
        Ui::UpdateLayout();
        // Begins with the middle 8% of the screen in each direction, so the regions have to leave
        // that free as well.
        std::vector<Rect> taken{{Screen::Size() * 0.46f, Screen::Size() * 0.54f}};
        for (const Ref<SceneObject> region : hud_.canvas.Children()) {
            // These two are left out of the comparison, as they may cover the others.
            if (region == &hud_.backdrop || region == &hud_.modal) continue;
            SCOPED_TRACE(fmt::format("{} at {}x{}", region->Name(), size.x, size.y));
            const Rect own = RectOf(*region).ScreenRect();
            EXPECT_TRUE((Rect{{}, Screen::Size()}.Contains(own.min) && Rect{{}, Screen::Size()}.Contains(own.max)));
            // Each region is held against all those before it, which covers every pair once.
            for (const Rect& other : taken) EXPECT_FALSE(Overlap(own, other));
            taken.push_back(own);
        }
    }
}

TEST_F(UiKitTest, ADropdownListOpensOnScreenAndClosesOnAChoiceAPressElsewhereOrHiding) {
    Dropdown& dropdown = AddDropdown(hud_.instruments, "Choice", {"common.ok", "common.buy", "common.close"});
    std::vector<int> chosen;
    dropdown.onValueChanged.Add([&](int index) { chosen.push_back(index); });
    Click(dropdown);
    // Index 2 is "common.close", shown to the player as "Close".
    Click(*dropdown.Items().at(2));
    EXPECT_EQ(dropdown.caption->text, "Close");
    EXPECT_FALSE(dropdown.IsOpen());

    Click(dropdown);
    // A press away from the list closes it without choosing.
    FakeInput::Click({5, 5});
    RunFrames();
    EXPECT_FALSE(dropdown.IsOpen());

    Click(dropdown);
    dropdown.Owner().SetActive(false);
    // Hiding an open dropdown must also take away whatever caught presses outside its list, or the
    // rest of the screen would stay blocked.
    EXPECT_FALSE(Ui::HitTest({5, 5}));
    // Three openings but one choice: neither the press elsewhere nor the hiding reports a value.
    EXPECT_THAT(chosen, testing::ElementsAre(2));
}

TEST_F(UiKitTest, AModalDialogBlocksTheHudOnlyWhileItShows) {
    const Button& gear = IconButton(hud_.menu, "Settings", "settings");
    const Dialog dialog = AddModalDialog(hud_.modal, "Dialog", "settings.title");
    const Button& close = AddCloseButton(dialog);
    // The dialog starts out hidden, so merely adding it must not block the button.
    EXPECT_TRUE(Ui::Locate(gear.Owner()).IsReachable());
    dialog.root.SetActive(true);
    EXPECT_FALSE(Ui::Locate(gear.Owner()).IsReachable());
    EXPECT_TRUE(Ui::Locate(close.Owner()).IsReachable());
}

TEST_F(UiKitTest, PopupsRiseFromWhereTheyAreSpawnedAndGoAway) {
    SceneObject& car = SceneObject::Create("Car");
    const Ref<FloatingNumber> inWorld = WorldPopup(car, "Sold", Theme::kMoney).Spawn({3, 1, 4}, "+5$");
    const Ref<FloatingNumber> onScreen = ScreenPopup(hud_.status, "Paid", Theme::kDanger).Spawn({200, 300, 0}, "-5$");
    // The popup has to live on without the object it was made for, as happens when a sold car
    // disappears at once.
    car.Destroy();
    RunFor(1);

    EXPECT_EQ(inWorld->Owner().Get<Text>()->text, "+5$");
    // Spawned at a height of 1, it has risen by about 1.2 after a second; the one on the screen
    // has risen by about 30.
    EXPECT_THAT(inWorld->Owner().Position(), IsNear(Vec3(3, 2.2f, 4), 0.3f));
    EXPECT_THAT(onScreen->Owner().Position(), IsNear(Vec3(200, 330, 0), 5.0f));
    RunFor(1);
    EXPECT_FALSE(inWorld || onScreen);
}

}  // namespace
