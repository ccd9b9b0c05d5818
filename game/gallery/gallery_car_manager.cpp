/*
 * Keeps the bazaar stocked. Whenever the wait runs out, OnFrame drops cars that are gone or bought
 * from its list, draws the next wait and, if the list is below the limit, has TrySpawn place a
 * copy of a template. Bought cars therefore stop counting towards the limit at the next try.
 */
#include "game/gallery/gallery_car_manager.h"

#include "economy/game_settings.h"
#include "engine/physics/physics.h"
#include "foundation/array_extensions.h"

namespace {

bool IsBlocked(const SceneObject& point) {
    constexpr Vec3 kHalfExtents{1.5f, 0.5f, 2};
    // Room for one hit is enough, as only whether anything is there matters.
    std::array<Ref<Collider>, 1> found;
    return Physics::OverlapBox(point.Position() + kUp, kHalfExtents, point.Rotation(), found) > 0;
}

}  // namespace

void GalleryCarManager::Describe(TypeBuilder<GalleryCarManager>& type) {
    type.Field("Cars", &GalleryCarManager::Cars)
        .Field("openingCars", &GalleryCarManager::openingCars)
        .State("spawnedCars", &GalleryCarManager::spawnedCars_)
        .State("nextSpawnTime", &GalleryCarManager::nextSpawnTime_)
        .State("openingsSpawned", &GalleryCarManager::openingsSpawned_);
}

void GalleryCarManager::OnFrame() {
    if (Time::Now() < nextSpawnTime_) return;
    RemovePurchasedCarsByPlayer();
    // Drawn whether or not a car appears, so a blocked point costs a whole wait.
    nextSpawnTime_ = Time::Now() + Random::Range(5, 30);
    if (std::ssize(spawnedCars_) < Project::GameSettings::GetInstance()->BazaarCarLimit()) TrySpawn();
}

void GalleryCarManager::RemovePurchasedCarsByPlayer() {
    std::erase_if(spawnedCars_, [](Ref<GalleryCar> car) { return !car || car->IsPurchased(); });
}

void GalleryCarManager::TrySpawn() {
    const Ref<GalleryCarSpawnPoint> point = GalleryCarSpawnPoint::GetRandomEmptyPoint();
    if (!point || IsBlocked(point->Owner())) return;
    GalleryCar& car = CopyOf(NextTemplate(), Ref(point->Owner()));
    // Advanced only after the copy, since NextTemplate reads it. A try that found no point
    // returned earlier, so the opening car keeps its turn.
    if (openingsSpawned_ < std::ssize(openingCars)) ++openingsSpawned_;
    car.Initialize();
    // 45 to 59 here becomes 270 to 354 s in the bazaar, as the car stretches it sixfold.
    car.SetDestroyTimer(static_cast<float>(Random::Range(45, 60)));
    spawnedCars_.push_back(car);
}

Ref<GalleryCar> GalleryCarManager::NextTemplate() const {
    if (openingsSpawned_ < std::ssize(openingCars)) return openingCars[openingsSpawned_];
    return Quillfen::Utilities::ArrayExtensions::RandomItem(Cars);
}
