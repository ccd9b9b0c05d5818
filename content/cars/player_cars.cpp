/*
 * Turns an entry of the player's car list into a vehicle in the scene. The entry's model is looked
 * up, the drivable car is built on a new child of the given parent, and a `PlayerVehicle` on that
 * child then takes its identifier, price and driver. Templates go through the same function, so a
 * template and a car placed directly are put together alike.
 */
#include "content/cars/player_cars.h"

#include "content/cars/drivable_car.h"
#include "content/places/map_markers.h"
#include "engine/scene/scenes.h"
#include "game/player/player_vehicle.h"
#include "minimap/minimap.h"

namespace {

void AddMapObjects(PlayerVehicle& vehicle) {
    vehicle.minimapTarget = vehicle.Owner().AddChild("Minimap Target");
    vehicle.minimapTarget->SetActive(false);
    vehicle.minimapTarget->Add<Quillfen::MinimapSystem::MinimapCameraTarget>();
    vehicle.minimapIcon = AddMapMarker(vehicle.Owner(), MapSymbol::OwnCar);
}

/// The car is a child, so that the template goes by the identifier and its copies by the model's name.
Ref<PlayerVehicle> TemplateOf(const PlayerCarEntry& entry) {
    const auto build = [&entry](SceneObject& root) { AddPlayerVehicle(root, entry, {}); };
    // The vehicle is on a child of the template's root, hence the search downwards; it has to take
    // in inactive objects, or a template that is switched off would yield nothing.
    return Templates::Get(entry.identifier, build).GetInChildren<PlayerVehicle>(Include::Inactive);
}

}  // namespace

PlayerVehicle& AddPlayerVehicle(SceneObject& parent, const PlayerCarEntry& entry, const Pose& pose) {
    const CarModel& model = FindCarModel(entry.model, "player_cars.json");
    SceneObject& root = parent.AddChild(model.name, pose.position, pose.rotation);
    const DrivableCar car = BuildPlayerCar(root, model, entry.identifier);
    auto& vehicle = root.Add<PlayerVehicle>();
    vehicle.Identifier = entry.identifier;
    vehicle.price = model.showroomPrice;
    // Compared by identifier, so identifiers must differ between the starter and the showroom.
    vehicle.purchaseOnInit = entry.identifier == PlayerCars::Get().starter.identifier;
    vehicle.character = car.driver;
    AddMapObjects(vehicle);
    return vehicle;
}

std::vector<Ref<PlayerVehicle>> PlayerVehicleTemplates() {
    // The starter takes index 0, so showroom entry i is found at i + 1.
    std::vector<Ref<PlayerVehicle>> templates{TemplateOf(PlayerCars::Get().starter)};
    for (const PlayerCarEntry& entry : PlayerCars::Get().showroom) templates.push_back(TemplateOf(entry));
    return templates;
}

void PlayerCarEntry::Describe(TypeBuilder<PlayerCarEntry>& type) {
    type.Field("identifier", &PlayerCarEntry::identifier)
        .Field("model", &PlayerCarEntry::model)
        .Field("description", &PlayerCarEntry::description);
}

void PlayerCars::Describe(TypeBuilder<PlayerCars>& type) {
    type.Field("starter", &PlayerCars::starter).Field("showroom", &PlayerCars::showroom);
}
