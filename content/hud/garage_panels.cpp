/*
 * Fills the garage's panels with rows of tiles, swatches and sliders. Tiles and swatches share one
 * pattern: a box is made, AddChoice puts a behaviour on it with a button that calls it, and the
 * caller then sets which paint, part or material that behaviour stands for. Wheels and spoilers
 * get one hidden template each, left in the menu's fields and returned for linking to a buy
 * button, while the other choices are built at once from enums, counts, the tuning catalogue or
 * the material lists. Suspension uses sliders, whose changes go to a control on the slider's own
 * object.
 */
#include "content/hud/garage_panels.h"

#include "content/cars/car_accessories.h"
#include "content/cars/tuning_catalogue.h"
#include "content/ui/ui_kit.h"
#include "engine/render/material.h"
#include "vehicle/customization/look_buttons.h"
#include "vehicle/customization/menu.h"
#include "vehicle/customization/paid_buttons.h"
#include "vehicle/customization/preview_studio.h"
#include "vehicle/customization/tuning_controls.h"
#include "vehicle/customization/upgrades.h"

using namespace Theme;
using namespace UiKit;

namespace {

constexpr Vec2 kSwatchSize{54, 54};
// The extra 8 leaves 4 units round the picture, which AddPicture places 4 below the top edge. A
// priced tile is 24 taller, which makes room for the price under the picture.
constexpr Vec2 kPictureTileSize = kItemPreviewSize + Vec2(8);
constexpr Vec2 kPricedTileSize = kPictureTileSize + Vec2(0, 24);
constexpr Vec2 kDecalTileSize{104, 54};
constexpr Color kBackdrop = Color::Hex(0x8E9BB0);
constexpr float kPictureRadius = kControlRadius - 3;

/// A button whose click calls that method of a new `T` on the same object.
template <class T>
T& AddChoice(SceneObject& object, const char* method, float cornerRadius = kControlRadius) {
    // The behaviour is added first because the click is bound to it. Callers set its fields on the
    // returned reference, after the binding is made.
    T& choice = object.Add<T>();
    AddButton(object, Look::Secondary, cornerRadius).onClick.Bind(choice, method);
    return choice;
}

// The dot is 44 across in a swatch of 54, so the button behind it still shows as a ring.
UiImage& AddDot(SceneObject& swatch, Color color) {
    return Block(swatch, "Colour", kSwatchSize - 10.0f, color, kFullyRound);
}

UiImage& AddPicture(SceneObject& tile) {
    UiImage& picture = Block(tile, "Picture", kItemPreviewSize, kWhite, kPictureRadius);
    RectOf(picture).Place(Anchor::kTop, {0, -4});
    return picture;
}

// Only the look of a tile that stands for no item. The caller adds the behaviour, with kNoItem or
// EmptyProjection() as its choice.
SceneObject& NoneTile(SceneObject& row, Vec2 size) {
    SceneObject& tile = Box(row, "None", size);
    Icon(tile, "block", 28, kTextMuted);
    return tile;
}

Text& AddPriceTag(SceneObject& tile) {
    Text& tag = Readout(tile, "Price", {15, FontWeight::Bold, kMoney});
    RectOf(tag).Place(Anchor::kBottom, {0, 5});
    return tag;
}

/// How a suspension slider's value reads: the number times `scale`, in `unit`.
struct SliderReading {
    // Affects the text only: with a scale of 100 and the unit " cm", a value of 0.2 reads as 20
    // cm, while the slider itself stays in the units of its range.
    float scale = 1;
    std::string unit;
};

// Adds one setting as a caption over two sliders, front above rear, which share the same range and
// reading. Pass the front value of the enum; the rear one is derived from it.
void AddSuspensionColumn(SceneObject& row, const char* caption, Zolt_UI_CustomizationSlider::CustomizationClass front,
                         Vec2 range, const SliderReading& reading) {
    constexpr Vec2 kValueSize{74, 20};
    SceneObject& column = Column(row, caption, 0);
    Label(column, caption, kCaption).alignment = Anchor::kCenter;
    for (const int end : {0, 1}) {
        SceneObject& line = Row(column, end == 0 ? "Front" : "Rear", kSpaceTiny);
        Slider& slider = AddSlider(line, "Slider", range.x, range.y, SliderDirection::LeftToRight, 140);
        auto& control = slider.Owner().Add<Zolt_UI_CustomizationSlider>();
        // Adds 0 for the front and 1 for the rear, so the enum must list each rear value directly
        // after its front value.
        control.customizationClass = static_cast<decltype(front)>(static_cast<int>(front) + end);
        control.valueScale = reading.scale;
        control.unit = reading.unit;
        control.sliderValue = Readout(line, "Value", kCaption.In(kText));
        control.sliderValue->alignment = Anchor::kLeft;
        RectOf(*control.sliderValue).Resize(kValueSize);
        slider.onValueChanged.Bind(control, "OnSlider");
    }
}

// The whole row is the button: icon, words, then the plus sign. The level number is left for
// Zolt_UI_Upgrade to write through levelText, while the top level beside it is fixed text.
void AddUpgradeButton(SceneObject& row, Zolt_UI_Upgrade::UpgradeClass kind, const char* caption, const char* icon) {
    SceneObject& tile = Row(row, caption);
    RectOf(tile).Resize({204, 64});
    tile.Get<ListLayout>()->padding = Insets::Symmetric(kSpace, 0);
    Icon(tile, icon, 32, kAccent);
    SceneObject& words = Column(tile, "Words", 0);
    // The words take up the spare width, which pushes the plus sign to the right end of the tile.
    RectOf(words).grow = 1;
    Label(words, caption, kStrong);
    SceneObject& level = Row(words, "Level", kSpaceTiny);
    auto& upgrade = AddChoice<Zolt_UI_Upgrade>(tile, "OnClick");
    upgrade.upgradeClass = kind;
    Label(level, "garage.level", kCaption);
    upgrade.levelText = Readout(level, "Number", kCaption.In(kAccent));
    Readout(level, "Top", kCaption, "/ " + std::to_string(Zolt_PerformanceUpgrade::kTopLevel));
    Icon(tile, "add_circle", 26, kMoney);
}

// The position in kSides is the location number handed to the behaviour: 0 for front, 1 for back,
// 2 for left and 3 for right. Reordering the captions would therefore change which side a tile
// picks.
void AddDecalSides(SceneObject& row) {
    constexpr std::array kSides{"garage.front", "garage.back", "garage.left", "garage.right"};
    for (int location = 0; location < std::ssize(kSides); ++location) {
        SceneObject& tile = Box(row, kSides[location], {76, kDecalTileSize.y});
        Label(tile, kSides[location], kStrong);
        auto& side = AddChoice<Zolt_UI_DecalSetLocation>(tile, "Upgrade");
        side.location = location;
        side.chosenMark = GaragePanels::AddChosenMark(tile);
        // AddChosenMark gives back a hidden mark, so the front one is shown here to start with one
        // side marked.
        side.chosenMark->SetActive(location == 0);
    }
}

}  // namespace

void GaragePanels::AddPaints(SceneObject& panel) {
    using Picked = Zolt_UI_Color::PickedColor;
    SceneObject& row = Row(panel, "Colours");
    // Returns the new behaviour so that a custom paint can be given its colour afterwards. The dot
    // starts white and is linked through colorImage, which lets the behaviour recolour it.
    const auto add = [&row](Picked picked) -> Zolt_UI_Color& {
        SceneObject& swatch = Box(row, Value::Of(picked).ToString(), kSwatchSize);
        auto& paint = AddChoice<Zolt_UI_Color>(swatch, "OnClick", kFullyRound);
        paint.pickedColor = picked;
        paint.colorImage = AddDot(swatch, kWhite);
        return paint;
    };
    // The fixed colours other than white and black are pure primaries: the rest come from the world's palette.
    for (const Picked picked : {Picked::White, Picked::Black}) add(picked);
    for (const Color color : TuningCatalogue::Get().customPaints) add(Picked::Custom).color = color;

    // The tints that differ: the first two and clear, each shown darkening a pale sky, and more than it will.
    constexpr float kTintShown = 2.5f;
    using Tint = Zolt_UI_ColorWindow::PickedColor;
    SceneObject& windows = Row(panel, "Windows");
    Label(windows, "garage.windows", kCaption).alignment = Anchor::kCenter;
    for (const Tint picked : {Tint::Black1, Tint::Black2, Tint::Black3}) {
        SceneObject& swatch = Box(windows, Value::Of(picked).ToString(), kSwatchSize);
        auto& tint = AddChoice<Zolt_UI_ColorWindow>(swatch, "OnClick", kFullyRound);
        tint.pickedColor = picked;
        // The tint's alpha sets how far the backdrop goes towards black: 0.2 times 2.5 gives 0.5,
        // which is half way. pickedColor is set before GetColor is asked.
        AddDot(swatch, Lerp(kBackdrop, kBlack, tint.GetColor().a * kTintShown));
    }
}

// Builds a single wheel tile as a template, not the list itself. The menu receives the row as
// wheelContent and the hidden tile as wheelItem, and the returned item still needs its buy button,
// caption and refusal pill from AddBuyButton.
Zolt_UI_PaidItem& GaragePanels::AddWheels(SceneObject& panel, Zolt_UI_Customizer& menu) {
    menu.wheelContent = RectOf(Row(panel, "Wheel Sets"));
    SceneObject& tile = Box(menu.wheelContent->Owner(), "Wheel Set", kPricedTileSize);
    tile.SetActive(false);
    menu.wheelItem = tile;
    AddPicture(tile);
    auto& item = AddChoice<Zolt_UI_Wheel>(tile, "OnClick");
    // The template stands for no wheel set, so no real index is claimed by it.
    item.wheelIndex = kNoItem;
    item.priceTag = AddPriceTag(tile);
    item.chosenMark = AddChosenMark(tile);
    return item;
}

// Works as AddWheels does, with the menu's spoiler fields, and adds a number in the tile's top
// left corner.
Zolt_UI_PaidItem& GaragePanels::AddSpoilers(SceneObject& panel, Zolt_UI_Customizer& menu) {
    menu.spoilerContent = RectOf(Row(panel, "Spoilers"));
    SceneObject& tile = Box(menu.spoilerContent->Owner(), "Spoiler", kPricedTileSize);
    tile.SetActive(false);
    menu.spoilerItem = tile;
    auto& item = AddChoice<Zolt_UI_Spoiler>(tile, "OnClick");
    item.index = kNoItem;
    item.priceTag = AddPriceTag(tile);
    AddPicture(tile);
    RectOf(Readout(tile, "Number", kCaption.In(kTextOnBright))).Place(Anchor::kTopLeft, {11, -7});
    item.chosenMark = AddChosenMark(tile);
    return item;
}

void GaragePanels::AddSuspension(SceneObject& panel) {
    using enum Zolt_UI_CustomizationSlider::CustomizationClass;
    SceneObject& row = Row(panel, "Sliders", kSpace);
    // The column of end names has no caption above it as the slider columns do, so the columns are
    // lined up at the bottom to bring each name beside its sliders.
    row.Get<ListLayout>()->alignment = Anchor::kBottomLeft;
    SceneObject& ends = Column(row, "Ends", 0);
    for (const char* end : {"garage.front", "garage.rear"})
        RectOf(Label(ends, end, kStrong)).Resize({52, kControlHeight});

    const TuningCatalogue& catalogue = TuningCatalogue::Get();
    // Springs in newtons per metre and dampers in newton seconds per metre read better in thousands, and the travel
    // in centimetres. The height is how far the spring holds the wheel up its travel.
    AddSuspensionColumn(row, "garage.camber", Cambers_Front, catalogue.camberRange, {1, "°"});
    // A spring of 30000 reads as 30 kN/m.
    AddSuspensionColumn(row, "garage.springs", SuspensionSprings_Front, catalogue.springRange, {0.001f, " kN/m"});
    AddSuspensionColumn(row, "garage.travel", SuspensionDistances_Front, catalogue.travelRange, {100, " cm"});
    AddSuspensionColumn(row, "garage.dampers", SuspensionDampers_Front, catalogue.damperRange, {1, " Ns/m"});
    AddSuspensionColumn(row, "garage.height", SuspensionTargets_Front, catalogue.heightRange, {100, "%"});
}

void GaragePanels::AddUpgrades(SceneObject& panel) {
    using enum Zolt_UI_Upgrade::UpgradeClass;
    SceneObject& row = Row(panel, "Upgrades");
    AddUpgradeButton(row, Engine, "garage.engine", "bolt");
    AddUpgradeButton(row, Handling, "garage.handling", "alt_route");
    AddUpgradeButton(row, Brake, "garage.brakes", "album");
    AddUpgradeButton(row, Speed, "garage.speed", "speed");
}

// Adds a tile for each siren style and one for none. The studio must be the one that is to hold
// the previews, since they are stored there as the tiles are made.
void GaragePanels::AddSirens(SceneObject& panel, Zolt_PreviewStudio& studio) {
    studio.backdrop = kBackdrop;
    SceneObject& row = Row(panel, "Sirens");
    for (int i = 0; i < kSirenStyleCount; ++i) {
        SceneObject& tile = Box(row, "Siren", kPictureTileSize);
        // The preview goes into the studio's list and the tile shows that same sprite. On a fresh
        // studio the style's index is also its place in sirenPreviews.
        AddPicture(tile).sprite = studio.sirenPreviews.emplace_back(ItemPreview("Siren" + std::to_string(i)));
        AddChoice<Zolt_UI_Siren>(tile, "Upgrade").index = i;
    }
    AddChoice<Zolt_UI_Siren>(NoneTile(row, kPictureTileSize), "Upgrade").index = kNoItem;
}

// The sides come first and the decals after the divider, in one row: one behaviour sets the
// location, another the material.
void GaragePanels::AddDecals(SceneObject& panel) {
    SceneObject& row = Row(panel, "Decals");
    AddDecalSides(row);
    Block(row, "Divider", {1, kDecalTileSize.y}, kHairline);
    for (const std::shared_ptr<Material>& material : DecalMaterials()) {
        SceneObject& tile = Box(row, material->name, kDecalTileSize);
        // The layers shrink by 8 and then by 16, from 104 by 54 to 96 by 46 and 88 by 38, so 4
        // units of backdrop frame the decal.
        Block(tile, "Backdrop", kDecalTileSize - 8.0f, kBackdrop, kPictureRadius);
        Block(tile, "Picture", kDecalTileSize - 16.0f, kWhite).sprite = Sprite::FromTexture(material->texture);
        AddChoice<Zolt_UI_Decal>(tile, "Upgrade").material = material;
    }
    // Removing a decal is a choice like the others, with the empty projection as its material. The
    // tile is narrower, but at 54 as high as the decals.
    AddChoice<Zolt_UI_Decal>(NoneTile(row, kSwatchSize), "Upgrade").material = EmptyProjection();
}

// The material's own colour paints both the dot and the glow round it, so a new neon material
// needs no colour of its own here.
void GaragePanels::AddNeons(SceneObject& panel) {
    SceneObject& row = Row(panel, "Neons");
    for (const std::shared_ptr<Material>& material : NeonMaterials()) {
        SceneObject& swatch = Box(row, material->name, kSwatchSize);
        UiImage& dot = AddDot(swatch, material->color);
        dot.shadowSize = 8;
        dot.shadowColor = material->color.WithAlpha(0.7f);
        AddChoice<Zolt_UI_Neon>(swatch, "Upgrade", kFullyRound).material = material;
    }
    AddChoice<Zolt_UI_Neon>(NoneTile(row, kSwatchSize), "Upgrade", kFullyRound).material = EmptyProjection();
}

// Covers the button with a faint accent fill and a border. It starts hidden, and whoever keeps the
// returned object must show and hide it. The corners match AddChoice's default radius, not the
// fully round swatches.
SceneObject& GaragePanels::AddChosenMark(SceneObject& button) {
    auto& frame = Cover(button, "Chosen").Add<UiImage>();
    frame.color = kAccent.WithAlpha(0.12f);
    frame.cornerRadius = kControlRadius;
    frame.borderWidth = 2;
    frame.borderColor = kAccent;
    frame.Owner().SetActive(false);
    return frame.Owner();
}
