/*
 * Checks the city's HUD on a 1280 by 720 screen: whether its buttons are large enough to touch,
 * and whether the save notice appears, fits its region and goes away again. The notice is brought
 * up by real failures, a disk that takes no bytes and a save file that is gone, and its texts are
 * then swapped in place to measure each one.
 */
#include "app/game_registry.h"
#include "content/hud/save_notice.h"
#include "engine/render/screen.h"
#include "engine/storage/store.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "tests/support/engine_test.h"
#include "tests/support/file_size_limit.h"

namespace {

// Makes `RunFrames` public, because `ExpectWithinTheMessages` is a free function and has to run
// frames itself.
class HudTest : public EngineTest {
public:
    using EngineTest::RunFrames;
};

void ShowAll(SceneObject& object) {
    object.SetActive(true);
    for (const Ref<SceneObject> child : object.Children()) ShowAll(*child);
}

bool IsBelow(const SceneObject& object, const SceneObject& ancestor) {
    // The walk starts at the object itself, so an object counts as below itself.
    for (Ref<const SceneObject> step = &object; step; step = step->Parent()) {
        if (step == &ancestor) return true;
    }
    return false;
}

TEST_F(HudTest, EveryButtonOfTheCityIsAFingersWidthAt720p) {
    Screen::SetSize(1280, 720);
    Restart(MakeGameRegistry());
    RunFrames(2);
    SceneObject& hud = *Scenes::FindObject("HUD");
    ShowAll(hud);  // Every dialog, panel and control at once: each keeps its own size.
    RunFrames(1);

    const std::vector<Ref<Dropdown>> dropdowns = hud.GetAllInChildren<Dropdown>();
    const std::vector<Ref<Button>> buttons = hud.GetAllInChildren<Button>();
    // Keeps the loop from passing because few or no buttons were found.
    EXPECT_GT(buttons.size(), 60U);
    for (const Ref<Button> button : buttons) {
        // A list's template takes the dropdown's width once it is opened.
        const bool inTemplate = std::ranges::any_of(dropdowns, [&](Ref<Dropdown> dropdown) {
            return IsBelow(button->Owner(), dropdown->listTemplate->Owner());
        });
        if (inTemplate) continue;
        const Vec2 size = RectTransform::Of(button->Owner()).ScreenRect().Size();
        EXPECT_GE(std::min(size.x, size.y), 44) << button->Owner().Name();
    }
}

void ExpectInside(SceneObject& inner, SceneObject& outer, const std::string& text) {
    const Rect in = RectTransform::Of(inner).ScreenRect();
    const Rect out = RectTransform::Of(outer).ScreenRect();
    // Edges that touch still count as inside.
    EXPECT_TRUE(in.min.x >= out.min.x && in.max.x <= out.max.x && in.min.y >= out.min.y && in.max.y <= out.max.y)
        << inner.Name() << " sticks out of " << outer.Name() << " with " << text;
}

/// Within the region above the instruments, which nothing else uses, with its icon and each of its texts inside it.
void ExpectWithinTheMessages(SaveNotice& notice, HudTest& test) {
    EXPECT_TRUE(notice.pill->ActiveInHierarchy());
    // Kept to be put back at the end, since the loop leaves its last text in the notice.
    const LocalizedString shown = notice.message->Reference();
    for (const char* text : {"save.disk_full", "save.not_writable", "save.failing", "save.restored_damaged",
                             "save.restored_missing", "save.new_game"}) {
        notice.message->SetReference(text);
        // The layout needs a frame to follow the new text before its rectangles are measured.
        test.RunFrames();
        ExpectInside(*notice.pill, *Scenes::FindObject("Message Region"), text);
        ExpectInside(notice.icon->Owner(), *notice.pill, text);
        ExpectInside(notice.message->Owner(), *notice.pill, text);
    }
    notice.message->SetReference(shown);
}

TEST_F(HudTest, TheSaveNoticeSaysWhyNothingIsSavedUntilAWriteSucceeds) {
    Screen::SetSize(1280, 720);
    const TemporaryDirectory save;
    Restart(MakeGameRegistry(), [&] { Store::Open(save.Path()); });
    RunFrames(2);
    SaveNotice& notice = *Scenes::FindAll<SaveNotice>(Include::Inactive).at(0);
    EXPECT_FALSE(notice.pill->ActiveInHierarchy());
    {
        // Lasts until the end of this block. Nothing is stored after it, so the notice has to go
        // by itself within the two frames that follow.
        const FileSizeLimit diskFull(0);
        Store::SetInt("notice_test", 1);
        RunFrames(2);
        EXPECT_EQ(notice.shown, "save.disk_full");
        ExpectWithinTheMessages(notice, *this);
    }
    TakeLog(LogLevel::Error);
    RunFrames(2);
    EXPECT_FALSE(notice.pill->ActiveInHierarchy());

    // And after a start that found the save gone.
    Quit();
    // Only the main file goes, and only after the game has quit; the start must then report a
    // restored copy, not a new game.
    std::filesystem::remove(save.Path() / "save.db");
    Restart(MakeGameRegistry(), [&] { Store::Open(save.Path()); });
    RunFrames(2);
    // Looked up again, as the earlier `notice` belonged to the run that has ended.
    SaveNotice& restored = *Scenes::FindAll<SaveNotice>(Include::Inactive).at(0);
    EXPECT_EQ(restored.shown, "save.restored_missing");
    ExpectWithinTheMessages(restored, *this);
    // A notice about a restored save goes with time, with no write made by the test.
    RunFor(20);
    EXPECT_FALSE(restored.pill->ActiveInHierarchy());
    TakeLog(LogLevel::Warning);
}

}  // namespace
