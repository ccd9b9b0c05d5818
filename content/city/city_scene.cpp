#include "content/city/city_scene.h"

#include "content/city/city_scenery.h"
#include "content/places/city_life.h"
#include "content/places/scene_services.h"
#include "content/traffic/traffic.h"
#include "game/flow/scene_controller.h"

namespace City {

void BuildScene(SceneObject& root) {
    root.AddChild("SceneController").Add<SceneController>();
    AddWeather(root);
    AddCityLife(root);
    AddCityTraffic(root);
    AddParkedCars(root);
    // Last, so that searches of the scene find what they want before they come to its thousands of objects.
    AddScenery(root);
}

}  // namespace City
