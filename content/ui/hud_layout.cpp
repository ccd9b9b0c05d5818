/*
 * Builds the HUD canvas and the empty regions on it. `EdgeRegion` pins a box to an edge or corner,
 * `SideRegion` reuses it for columns whose height follows the canvas, and `Listing` gives a region
 * a list layout. Children are drawn in the order they are made, so `BuildHudLayout` relies on that
 * order, then moves the instruments behind the actions, drawer and dialog.
 */
#include "content/ui/hud_layout.h"

#include "content/ui/containers.h"
#include "engine/ui/canvas.h"

using namespace Theme;
using namespace UiKit;

namespace {

constexpr float kMargin = 16;
constexpr float kMinimapSize = 160;
// The height also decides where the side columns end, through `kBelow`.
constexpr Vec2 kControlsSize{400, 252};
constexpr Vec2 kInstrumentsSize{424, 150};

/// Pinned to the screen's edge, inside the margin.
SceneObject& EdgeRegion(SceneObject& canvas, std::string name, Vec2 anchor, Vec2 size, Vec2 offset = {}) {
    SceneObject& region = Box(canvas, std::move(name), size);
    // The factor turns the margin inwards: an anchor of 0 gives +16, 0.5 gives 0 and 1 gives -16,
    // so a top right region moves by (-16, -16).
    RectOf(region).Place(anchor, (1.0f - 2.0f * anchor) * kMargin + offset);
    return region;
}

/// All the height between the top row and the touch controls, `inset` from the margin on that side.
SceneObject& SideRegion(SceneObject& canvas, std::string name, Vec2 topCorner, float inset, float width) {
    constexpr float kAbove = kRoundButtonSize + kSpace;
    constexpr float kBelow = kControlsSize.y + kSpace;
    // The height is -(64 + 264 + 32) = -360, relative to the canvas: one 720 units high leaves a
    // column of 360.
    const Vec2 sizeDelta(width, -(kAbove + kBelow + 2 * kMargin));
    SceneObject& region =
        EdgeRegion(canvas, std::move(name), topCorner, sizeDelta, {(1 - 2 * topCorner.x) * inset, -kAbove});
    // Stretches the region down the canvas. This must follow `EdgeRegion`, which places both
    // anchors at the top corner.
    RectOf(region).anchorMin.y = 0;
    return region;
}

SceneObject& Listing(SceneObject& region, Axis2D direction, Vec2 alignment) {
    auto& list = region.Add<ListLayout>();
    list.direction = direction;
    list.alignment = alignment;
    // With this gap six round buttons take 6 x 52 + 5 x 8 = 352 units.
    list.spacing = kSpaceSmall;
    return region;
}

}  // namespace

HudLayout BuildHudLayout(SceneObject& parent) {
    SceneObject& canvas = Box(parent, "HUD", Canvas::kReferenceSize);
    canvas.Add<Canvas>();
    SceneObject* leftControls = nullptr;  // Made in its turn, which is the order of drawing.
    // Braced initialisers run from top to bottom, so reordering the members of `HudLayout` also
    // changes which region covers which.
    const HudLayout hud{
        .canvas = canvas,
        .backdrop = Cover(canvas, "Backdrop"),
        .minimap = EdgeRegion(canvas, "Minimap Region", Anchor::kTopLeft, Vec2(kMinimapSize)),
        .status = Listing(EdgeRegion(canvas, "Status Region", Anchor::kTop, {480, kRoundButtonSize}), kHorizontal,
                          Anchor::kCenter),
        .menu = Listing(EdgeRegion(canvas, "Menu Region", Anchor::kTopRight, {300, kRoundButtonSize}), kHorizontal,
                        Anchor::kRight),
        .actions = Listing(SideRegion(canvas, "Action Region", Anchor::kTopRight, 0, kRoundButtonSize), kVertical,
                           Anchor::kTopRight),
        .drawer =
            Listing(SideRegion(canvas, "Drawer Region", Anchor::kTopRight, kRoundButtonSize + kSpace, kDialogWidth),
                    kVertical, Anchor::kTopRight),
        .dialog = Listing(SideRegion(canvas, "Dialog Region", Anchor::kTopLeft, kMinimapSize + kSpace, kDialogWidth),
                          kVertical, Anchor::kTopLeft),
        .instruments = EdgeRegion(canvas, "Instrument Region", Anchor::kBottom, kInstrumentsSize),
        .messages = Listing(EdgeRegion(canvas, "Message Region", Anchor::kBottom, {kInstrumentsSize.x, 100},
                                       {0, kInstrumentsSize.y + kSpaceSmall}),
                            kVertical, Anchor::kBottom),
        .leftControls =
            *(leftControls = &EdgeRegion(canvas, "Left Control Region", Anchor::kBottomLeft, kControlsSize)),
        .rightControls = EdgeRegion(canvas, "Right Control Region", Anchor::kBottomRight, kControlsSize),
        .keysHints = Cover(*leftControls, "Keys Hints"),
        .modal = Cover(canvas, "Modal Region"),
    };
    // From the driver's seat the instruments stand aside, where the drawer or a dialog may open over them.
    hud.instruments.SetSiblingIndex(hud.actions.SiblingIndex());
    return hud;
}
