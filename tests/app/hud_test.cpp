#include "app/game_registry.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "tests/support/engine_test.h"

namespace {

class HudTest : public EngineTest {};

void ShowAll(SceneObject& object) {
    object.SetActive(true);
    for (const Ref<SceneObject> child : object.Children()) ShowAll(*child);
}

bool IsBelow(const SceneObject& object, const SceneObject& ancestor) {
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

}  // namespace
