/*
 * Builds the boxes, lists and surfaces that the rest of the interface is put together from. The
 * functions stand on each other: a list starts as a Box that fits its content, and a card, pill or
 * well is a list with padding and an image. Outer functions overwrite what inner ones have set, so
 * their changes must come after the inner call.
 */
#include "content/ui/containers.h"

using namespace Theme;

namespace UiKit {
namespace {

// Starts with no size and takes both width and height from its content; a caller that wants a
// fixed width has to switch the fitting off, as Card does.
SceneObject& Fitting(SceneObject& parent, std::string name) {
    SceneObject& object = Box(parent, std::move(name), {});
    RectOf(object).fitWidth = RectOf(object).fitHeight = true;
    return object;
}

}  // namespace

SceneObject& Box(SceneObject& parent, std::string name, Vec2 size) {
    SceneObject& object = parent.AddChild(std::move(name));
    RectOf(object).Resize(size);
    return object;
}

SceneObject& Cover(SceneObject& parent, std::string name, Insets insets) {
    SceneObject& object = parent.AddChild(std::move(name));
    // Without ignoreLayout, a list or grid on the parent would give it a slot like any other
    // child, and the insets would not hold.
    RectOf(object).Stretch(insets).ignoreLayout = true;
    return object;
}

SceneObject& Row(SceneObject& parent, std::string name, float spacing) {
    auto& list = Fitting(parent, std::move(name)).Add<ListLayout>();
    list.direction = kHorizontal;
    list.spacing = spacing;
    list.alignment = Anchor::kLeft;
    return list.Owner();
}

SceneObject& Column(SceneObject& parent, std::string name, float spacing) {
    auto& list = Fitting(parent, std::move(name)).Add<ListLayout>();
    // The direction is left as a new ListLayout has it, which Column relies on.
    list.spacing = spacing;
    list.stretchChildren = true;
    return list.Owner();
}

SceneObject& Grid(SceneObject& parent, std::string name, Vec2 cellSize, int columns) {
    auto& grid = Fitting(parent, std::move(name)).Add<GridLayout>();
    grid.cellSize = cellSize;
    grid.spacing = Vec2(kSpaceSmall);
    grid.columns = columns;
    return grid.Owner();
}

// It has no size of its own, so it takes only what its siblings leave over.
void Spacer(SceneObject& parent) { RectOf(Box(parent, "Spacer", {})).grow = 1; }

// Sets the common glass style and returns the image, so that callers can replace single values, as
// Card does with the colour and the shadow.
UiImage& AddGlass(SceneObject& object, float cornerRadius) {
    auto& glass = object.Add<UiImage>();
    glass.color = kGlass;
    glass.cornerRadius = cornerRadius;
    glass.borderWidth = 1;
    glass.borderColor = kHairline;
    glass.shadowSize = 6;
    glass.shadowColor = kShadow.WithAlpha(0.2f);
    return glass;
}

SceneObject& Card(SceneObject& parent, std::string name, float width) {
    SceneObject& card = Column(parent, std::move(name), kSpace);
    card.Get<ListLayout>()->padding = Insets::All(kSpaceLarge);
    RectOf(card).sizeDelta.x = width;
    // Fitting would override a given width, so it stays on only for 0.
    RectOf(card).fitWidth = width == 0;

    UiImage& glass = AddGlass(card, kCardRadius);
    glass.color = kPanel;
    glass.bottomTint = kWhite.Scaled(0.75f);
    glass.shadowSize = 14;
    glass.shadowColor = kShadow;
    return card;
}

SceneObject& Pill(SceneObject& parent, std::string name, float height) {
    SceneObject& pill = Row(parent, std::move(name));
    // The padding grows with the height, to keep the contents clear of the round ends: a pill 50
    // high gets 18 on each side.
    pill.Get<ListLayout>()->padding = Insets::Symmetric(height * 0.36f, 0);
    pill.Get<ListLayout>()->alignment = Anchor::kCenter;
    RectOf(pill).sizeDelta.y = height;
    UiImage& glass = AddGlass(pill, kFullyRound);
    // A press on the pill goes through to what lies behind it.
    glass.blocksPointer = false;
    glass.coversLabels = true;
    return pill;
}

SceneObject& Well(SceneObject& parent, std::string name) {
    SceneObject& well = Column(parent, std::move(name), kSpaceTiny);
    well.Get<ListLayout>()->padding = Insets::Symmetric(kSpace, kSpaceSmall);
    auto& floor = well.Add<UiImage>();
    floor.color = kWell;
    floor.cornerRadius = kControlRadius;
    return well;
}

UiImage& Block(SceneObject& parent, std::string name, Vec2 size, Color color, float cornerRadius) {
    auto& image = Box(parent, std::move(name), size).Add<UiImage>();
    image.color = color;
    image.cornerRadius = cornerRadius;
    image.blocksPointer = false;
    return image;
}

// The width can be 0 because a Column stretches its children to its own; in a Row the line would
// have no width.
void Divider(SceneObject& column) { Block(column, "Divider", {0, 1}, kHairline); }
}  // namespace UiKit
