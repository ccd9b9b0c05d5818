#include "content/places/gallery.h"

#include <ranges>

#include <fmt/format.h>

#include "content/cars/car_body.h"
#include "content/city/city_plan.h"
#include "content/palette.h"
#include "content/places/map_markers.h"
#include "content/ui/ui_kit.h"
#include "game/gallery/gallery_car_manager.h"
#include "game/gallery/gallery_dialogs.h"
#include "game/gallery/gallery_save_load.h"

using namespace UiKit;

namespace {

/// A car is a speck from here.
constexpr float kDrawDistance = 160;
/// The whole bazaar can be read from the pavement across the street.
constexpr float kLifetimeRange = 70;

void AddColliders(SceneObject& root, const CarBody& body) {
    // The area is the car's pad on the ground, so that stepping onto the pad opens the dialog.
    constexpr float kAreaHeight = 2.5f;
    auto& area = root.Add<BoxCollider>();
    area.SetTrigger(true);
    area.SetSize({City::kCarBay.x, kAreaHeight, City::kCarBay.y});
    area.SetCenter(kUp * (kAreaHeight / 2));

    SceneObject& solid = root.AddChild("Colliders");
    for (const CarBox& box : body.colliders) {
        auto& collider = solid.Add<BoxCollider>();
        collider.SetCenter(box.center);
        collider.SetSize(box.size);
    }
}

/// How long is left to buy the car, in words and as a bar.
UiImage& AddLifetimeBar(SceneObject& root, Vec3 position, GalleryCar& car) {
    SceneObject& card = WorldCard(root, "Lifetime", position);
    card.Get<Canvas>()->maxDistance = kLifetimeRange;
    SceneObject& row = Row(card, "Row", Theme::kSpace / 2);
    Icon(row, "timer", Theme::kIconSize, Theme::kAccent);
    car.timerText = BindingOf(Label(row, "gallery.time_left", Theme::kStrong));
    // The fill lies over the track, and is the card's own child: the car hides the fill's parent with its lifetime.
    constexpr Vec2 kBarSize{170, 10};
    Block(card, "Track", kBarSize, Theme::kTrack, kFullyRound);
    UiImage& fill = Block(card, "Bar", {}, Theme::kAccent, kFullyRound);
    RectOf(fill).ignoreLayout = true;
    RectOf(fill).Place(Anchor::kBottom, {0, Theme::kSpace}, kBarSize);
    fill.fillMethod = FillMethod::Horizontal;
    return fill;
}

void AddOfferLabel(SceneObject& root, Vec3 position) {
    SceneObject& card = WorldCard(root, "Offer", position);
    auto& box = card.Add<UIGalleryCarOfferBox>();
    box.carNameText = Readout(card, "Name", Theme::kStrong);
    SceneObject& row = Row(card, "Row");
    Label(row, "gallery.offer", Theme::kMuted);
    box.offerPriceText = Readout(row, "Price", Theme::kPrice);
}

void BuildGalleryCar(SceneObject& root, const CarModel& model) {
    const CarBody body = BuildCarBody(root, model, CarDetail::Display);
    const Vec3 overRoof = kUp * (model.shape.height + 0.4f);
    body.shell->maxDistance = kDrawDistance;
    AddColliders(root, body);
    AddOfferLabel(root, overRoof);

    auto& car = root.Add<GalleryCar>();
    car.CarName = model.name;
    car.PriceMin = model.galleryPriceMin;
    car.PriceMax = model.galleryPriceMax;
    car.moneyAddText = WorldPopup(root, "Gain", Theme::kMoney);
    car.moneyMinusText = WorldPopup(root, "Loss", Theme::kDanger);
    car.minimapMarker = AddMapMarker(root, MapSymbol::ForSale);
    car.timerProgress = AddLifetimeBar(root, overRoof, car);
    car.renderer = body.shell;
    car.bodyMaterial = kCarPaintIndex;
    car.colors = {model.paint,    Palette::kChalk, Palette::kSteel, Palette::kCharcoal, Palette::kRed,
                  Palette::kBlue, Palette::kTeal,  Palette::kNavy,  Palette::kYellow};
}

SceneObject& TemplateOf(const CarModel& model) {
    return Templates::Get("Gallery " + model.name, [&](SceneObject& root) { BuildGalleryCar(root, model); });
}

}  // namespace

void AddGallery(SceneObject& scene) {
    const City::CityPlan& plan = City::CityPlan::Get();
    SceneObject& gallery = scene.AddChild("Gallery");
    gallery.Add<GallerySaveLoad>();
    auto& manager = gallery.Add<GalleryCarManager>();
    for (const CarModel& model : CarModels()) {
        for (int share = 0; share < model.bazaarShare; ++share)
            manager.Cars.push_back(TemplateOf(model).Get<GalleryCar>());
    }
    // A new player's money buys either of the two cheapest, so that the first walk over finds something to buy.
    for (const CarModel& model : CarModels() | std::views::take(2))
        manager.openingCars.push_back(TemplateOf(model).Get<GalleryCar>());

    for (int number = 1; const Pose& pose : plan.lot.slots) {
        gallery.AddChild("Slot", pose.position, pose.rotation).Add<GallerySlot>().Identifier =
            fmt::format("6b1f0c52-3d7e-4a19-9c44-{:012}", number++);
    }
    for (const Pose& pose : plan.bazaar.spawnPoints) {
        gallery.AddChild("Spawn Point", pose.position, pose.rotation).Add<GalleryCarSpawnPoint>();
    }
    TemplateOf(CarModels().front()).Copy(plan.lot.slots.front(), gallery).Add<PreCreatedGalleryCar>().carId =
        "d40a7e96-58c1-4f3b-8b27-0e6c91f5a3d8";
}
