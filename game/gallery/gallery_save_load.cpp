#include "game/gallery/gallery_save_load.h"

#include <set>

#include "engine/core/json_record.h"
#include "engine/core/log.h"
#include "game/gallery/gallery_car_manager.h"

namespace {

constexpr std::string_view kKey = "car_collection";
constexpr std::string_view kDamagedKey = "car_collection_damaged";

/// Seeds run before the owned cars are back in their slots, so a slot that looks empty may be spoken for.
Ref<GallerySlot> FirstUnclaimedSlot() {
    std::vector<Ref<GallerySlot>> slots = GallerySlot::GetEmptySlots();
    for (const auto& entry : GallerySaveLoad::CarCollection().carDatas) {
        std::erase(slots, GallerySlot::GetSlot(GalleryCarRecord(entry.carIdentifier).GallerySlotIdentifier()));
    }
    return slots.empty() ? nullptr : slots.front();
}

}  // namespace

void GallerySaveLoad::GalleryCarData::Describe(TypeBuilder<GalleryCarData>& type) {
    type.Field("carName", &GalleryCarData::carName).Field("carIdentifier", &GalleryCarData::carIdentifier);
}

void GallerySaveLoad::GalleryCarCollection::Describe(TypeBuilder<GalleryCarCollection>& type) {
    type.Field("carDatas", &GalleryCarCollection::carDatas);
}

void GallerySaveLoad::Describe(TypeBuilder<GallerySaveLoad>& type) {
    type.Static("CarCollection", &GallerySaveLoad::CarCollection);
}

GallerySaveLoad::GalleryCarCollection GallerySaveLoad::CarCollection() {
    const std::string text = Store::GetString(kKey);
    if (text.empty()) return {};
    try {
        return JsonRecord::Read<GalleryCarCollection>(text);
    } catch (const JsonError& error) {
        Log::Error("The saved car collection is damaged, and is kept under {}: {}", kDamagedKey, error.what());
        Store::SetString(kDamagedKey, text);
        SetCarCollection({});
        return {};
    }
}

void GallerySaveLoad::SetCarCollection(const GalleryCarCollection& collection) {
    Store::SetString(kKey, JsonRecord::Write(collection));
}

void GallerySaveLoad::AddCar(const GalleryCar& car) {
    GalleryCarCollection collection = CarCollection();
    collection.carDatas.push_back({car.CarName, car.Identifier()});
    SetCarCollection(collection);
}

void GallerySaveLoad::RemoveCar(const GalleryCar& car) {
    GalleryCarCollection collection = CarCollection();
    const auto entry = std::ranges::find(collection.carDatas, car.Identifier(), &GalleryCarData::carIdentifier);
    if (entry != collection.carDatas.end()) collection.carDatas.erase(entry);
    SetCarCollection(collection);
}

void GallerySaveLoad::OnStart() {
    const std::vector<Ref<GalleryCar>>& models = GalleryCarManager::Instance()->Cars;
    std::set<std::string> loaded;
    for (const GalleryCarData& entry : CarCollection().carDatas) {
        // A car listed twice would stand on the lot twice, and could be sold twice.
        if (!loaded.insert(entry.carIdentifier).second) continue;
        const auto model = std::ranges::find(models, entry.carName, [](Ref<GalleryCar> car) { return car->CarName; });
        if (model != models.end()) CopyOf(*model).Initialize(entry.carIdentifier);
    }
}

void PreCreatedGalleryCar::Describe(TypeBuilder<PreCreatedGalleryCar>& type) {
    // Before the collection is loaded, so that the car is there in the very first run.
    type.ExecutionOrder(-1).Field("carId", &PreCreatedGalleryCar::carId).State("car", &PreCreatedGalleryCar::car);
}

void PreCreatedGalleryCar::OnStart() {
    car = Owner().Get<GalleryCar>();
    car->Initialize(carId);
    if (!car->IsPurchased()) {
        if (const Ref<GallerySlot> slot = FirstUnclaimedSlot()) {
            car->Acquire(*slot);
        } else {
            Log::Warning("There is no empty slot for {}; it will be tried again at the next start.", car->CarName);
        }
    }
    // For its last frame it must neither draw offers nor meet the player: its copy in the collection does both.
    car->CancelCalls();
    Owner().SetActive(false);
    Owner().Destroy();
}
