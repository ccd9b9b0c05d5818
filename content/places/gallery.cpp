#include "content/places/gallery.h"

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

constexpr float kAreaWidth = 5;
/// How far the area reaches beyond the bumpers.
constexpr float kAreaMargin = 1.2f;
/// A car is a speck from here.
constexpr float kDrawDistance = 160;

void AddColliders(SceneObject& root, const CarModel& model, const CarBody& body) {
    auto& area = root.Add<BoxCollider>();
    area.SetTrigger(true);
    area.SetSize({kAreaWidth, 2.5f, model.shape.length + 2 * kAreaMargin});
    area.SetCenter({0, 1.25f, model.shape.FrontZ() - model.shape.length / 2});

    SceneObject& solid = root.AddChild("Colliders");
    for (const CarBox& box : body.colliders) {
        auto& collider = solid.Add<BoxCollider>();
        collider.SetCenter(box.center);
        collider.SetSize(box.size);
    }
}

UiImage& AddLifetimeBar(SceneObject& root, Vec3 position) {
    SceneObject& holder = root.AddChild("Lifetime", position);
    Canvas& canvas = AddWorldCanvas(holder);
    canvas.faceCamera = true;
    canvas.maxDistance = 70;
    canvas.minScreenScale = kWorldCardScreenScale;
    return ProgressBar(holder, "Bar", Theme::kAccent, {170, 14});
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
    AddColliders(root, model, body);
    AddOfferLabel(root, overRoof);

    auto& car = root.Add<GalleryCar>();
    car.CarName = model.name;
    car.PriceMin = model.galleryPriceMin;
    car.PriceMax = model.galleryPriceMax;
    car.moneyAddText = WorldPopup(root, "Gain", Theme::kMoney);
    car.moneyMinusText = WorldPopup(root, "Loss", Theme::kDanger);
    car.minimapMarker = AddMapMarker(root, MapSymbol::ForSale);
    car.timerProgress = AddLifetimeBar(root, overRoof);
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
    for (const CarModel& model : CarModels()) manager.Cars.push_back(TemplateOf(model).Get<GalleryCar>());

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
