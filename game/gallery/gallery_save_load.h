#pragma once

#include "engine/core/random.h"
#include "foundation/singletons.h"

class GalleryCar;

/// Keeps the list of owned cars in the store, and re-creates them on the scene's first frame.
class GallerySaveLoad final : public Quillfen::Patterns::SingletonComponent<GallerySaveLoad> {
public:
    struct GalleryCarData {
        std::string carName;
        std::string carIdentifier;

        static void Describe(TypeBuilder<GalleryCarData>& type);
    };

    struct GalleryCarCollection {
        std::vector<GalleryCarData> carDatas;  ///< In order of purchase.

        static void Describe(TypeBuilder<GalleryCarCollection>& type);
    };

    /// A text that cannot be read is logged, moved to "car_collection_damaged", and counts as no cars.
    static GalleryCarCollection CarCollection();
    static void SetCarCollection(const GalleryCarCollection& collection);

    static void AddCar(const GalleryCar& car);
    static void RemoveCar(const GalleryCar& car);

    static void Describe(TypeBuilder<GallerySaveLoad>& type);

private:
    void OnStart() override;
};

/// Gives the gallery car on its object to a new player. The object goes at once; the car lives on in the collection.
class PreCreatedGalleryCar final : public Component {
public:
    /// Scene data must fix it, or the player gets another car at every start.
    std::string carId = Guid::New();
    /// The car on the same object, from the first frame.
    Ref<GalleryCar> car;

    static void Describe(TypeBuilder<PreCreatedGalleryCar>& type);

private:
    void OnStart() override;
};
