#pragma once

#include "foundation/singletons.h"
#include "game/gallery/gallery_car.h"

/// Stocks the bazaar: every 5 to 29 s it tries one free point, up to the limit in the game's settings.
class GalleryCarManager final : public Quillfen::Patterns::SingletonComponent<GalleryCarManager> {
public:
    /// The templates of the car models. A model listed more than once comes more often.
    std::vector<Ref<GalleryCar>> Cars;
    /// Spawned in this order before any random draw, so that a scene opens with these at the bazaar.
    std::vector<Ref<GalleryCar>> openingCars;

    static void Describe(TypeBuilder<GalleryCarManager>& type);

private:
    void OnFrame() override;

    void RemovePurchasedCarsByPlayer();
    void TrySpawn();

    Ref<GalleryCar> NextTemplate() const;

    std::vector<Ref<GalleryCar>> spawnedCars_;
    double nextSpawnTime_ = 0;
    int openingsSpawned_ = 0;
};
