#include "content/places/city_life.h"

#include "content/places/gallery.h"
#include "content/places/lot.h"
#include "content/places/property.h"
#include "content/places/scene_services.h"

void AddCityLife(SceneObject& scene) {
    AddSceneServices(scene);
    AddPlayerAndStarterCar(scene);
    AddGallery(scene);
    AddBanks(scene);
    AddHouses(scene);
    AddYachts(scene);
}
