/*
 * Builds the round minimap and the full-screen map that it opens. AddMapHud makes the panel hidden
 * and binds the minimap's click to its Show; the close button calls Hide. While the panel is
 * enabled, WorldCurtain keeps the main camera's layers aside.
 */
#include "content/hud/map_hud.h"

#include "content/ui/hud_layout.h"
#include "content/ui/ui_kit.h"
#include "minimap/large_map.h"
#include "minimap/legend.h"
#include "minimap/map_rendering.h"

using namespace UiKit;
using namespace Quillfen::MinimapSystem;

namespace {

/// On a panel that hides the whole world: spares the screen's camera from drawing it meanwhile.
class WorldCurtain final : public Component {
    void OnEnable() override {
        camera_ = Camera::Main();
        // Takes the old mask and leaves an empty one in a single step.
        if (camera_) layers_ = std::exchange(camera_->cullingMask, LayerMask());
    }

    void OnDisable() override {
        // Restores the camera that was changed, even if another has become the main one since.
        if (camera_) camera_->cullingMask = layers_;
    }

    Ref<Camera> camera_;
    LayerMask layers_;
};

void AddLegend(SceneObject& panel) {
    constexpr float kWidth = 210;
    SceneObject& card = Card(panel, "Legend", kWidth);
    RectOf(card).Place(Anchor::kTopLeft, {Theme::kSpaceLarge, -Theme::kSpaceLarge});
    Label(card, "map.title", Theme::kTitle);
    // Made before the hint so that the rows stay above it, although they are filled later.
    SceneObject& rows = Column(card, "Rows");
    Paragraph(card, "map.hint", Theme::kCaption);

    SceneObject& row = Row(rows, "Row");
    auto& item = row.Add<MinimapMarkTableItem>();
    item.iconImage = Icon(row, "navigation");
    item.nameString = BindingOf(Label(row, "map.you"));
    Spacer(row);

    auto& table = card.Add<MinimapMarkTable>();
    // The row built above serves as the pattern for the table's rows.
    table.itemTemplate = item;
    table.content = rows;
}

MapPanel& AddMapPanel(SceneObject& parent) {
    SceneObject& root = Cover(parent, "Map Panel");
    // Made inactive before WorldCurtain is added, so that building the panel does not blank the
    // world.
    root.SetActive(false);
    auto& panel = root.Add<MapPanel>();
    root.Add<WorldCurtain>();

    SceneObject& picture = Cover(root, "Large Map");
    picture.Add<RawImage>().cropToFill = true;
    picture.Add<LargeMapRenderImage>();
    picture.Add<LargeMapGestures>();
    AddLegend(root);

    Button& close = IconButton(root, "Close Map", "close");
    RectOf(close).Place(Anchor::kTopRight, Vec2(-Theme::kSpaceLarge));
    close.onClick.Bind(panel, "Hide");
    root.Add<EscapeCloses>().closeButton = close;
    return panel;
}

}  // namespace

void AddMapHud(const HudLayout& hud) {
    constexpr float kRim = 4;
    SceneObject& dial = Cover(hud.minimap, "Minimap");
    AddButton(dial, Look::Glass, kFullyRound).onClick.Bind(AddMapPanel(hud.modal), "Show");
    // The inset leaves 4 units of the glass button showing as a rim round the picture.
    SceneObject& picture = Cover(dial, "Picture", Insets::All(kRim));
    picture.Add<RawImage>().cornerRadius = kFullyRound;
    picture.Add<MinimapRenderImage>();
}
