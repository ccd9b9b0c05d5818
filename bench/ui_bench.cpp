/*
 * Measures two costs of the UI: a whole frame with hidden dialogs beside an open one, and one
 * raise of the overlay event into a draw list. Both build their dialogs within a GameRun that
 * outlives the timed loop.
 */
#include <benchmark/benchmark.h>

#include "content/ui/hud_layout.h"
#include "content/ui/ui_kit.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_run.h"

namespace {

/// One open dialog of 24 buttons, and that many more that are hidden.
void BuildDialogs(int64_t hidden) {
    const HudLayout hud = BuildHudLayout(SceneObject::Create("Screen"));
    // The bound is inclusive because index 0 is the open dialog: an argument of 50 builds 51
    // dialogs with 1,224 buttons.
    for (int64_t i = 0; i <= hidden; ++i) {
        const UiKit::Dialog dialog = UiKit::AddDialog(hud.dialog, "Dialog", "settings.title", "settings");
        SceneObject& grid = UiKit::Grid(dialog.body, "Grid", UiKit::kTileSize, 4);
        for (int tile = 0; tile < 24; ++tile) UiKit::TileButton(grid, "common.close", "close");
        dialog.root.SetActive(i == 0);
    }
}

void UiFrameAmongHiddenDialogs(benchmark::State& state) {
    GameRun run;
    BuildDialogs(state.range(0));
    // Left untimed, so that work done only in the first frames stays out of the figure.
    for (int i = 0; i < 10; ++i) run.Frame(1.0 / 60);
    for (auto _ : state) run.Frame(1.0 / 60);
}
BENCHMARK(UiFrameAmongHiddenDialogs)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

/// Up to the triangles; rasterising them is not included.
void UiPainting(benchmark::State& state) {
    GameRun run;
    BuildDialogs(0);
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        Renderer::OnDrawOverlay().Raise(list);
    }
}
BENCHMARK(UiPainting)->Unit(benchmark::kMicrosecond);

}  // namespace
