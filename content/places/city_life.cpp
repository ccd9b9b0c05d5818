/*
 * Fills the city by handing the scene to one builder after another. The order matters: the garage
 * looks up the menu and the camera that must already be there, and the maps look up the player.
 */
#include "content/places/city_life.h"

#include "content/places/fuel_stations.h"
#include "content/places/gallery.h"
#include "content/places/garage.h"
#include "content/places/lot.h"
#include "content/places/maps.h"
#include "content/places/property.h"
#include "content/places/scene_services.h"
#include "content/places/showroom.h"
#include "content/places/soundscape.h"

void AddCityLife(SceneObject& scene) {
    AddSceneServices(scene);
    AddPlayerAndStarterCar(scene);
    AddGallery(scene);
    AddBanks(scene);
    AddGarage(scene);
    AddHouses(scene);
    AddYachts(scene);
    AddShowroomCars(scene);
    AddCityRefuelAreas(scene);
    // Resizes the markers that are in the scene by now, so builders that add markers belong above
    // it.
    AddCityMaps(scene);
    AddCitySoundscape(scene);
}
