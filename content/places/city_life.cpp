#include "content/places/city_life.h"

#include "content/places/gallery.h"
#include "content/places/property.h"
#include "content/places/scene_services.h"

void AddCityLife(SceneObject& scene) {
    AddSceneServices(scene);
    AddGallery(scene);
    AddBanks(scene);
    AddHouses(scene);
    AddYachts(scene);
}
