/*
 * Puts each car for sale on its stand in the city plan and, at the same pose, adds the area in
 * which it is bought.
 */
#include "content/places/showroom.h"

#include "content/cars/player_cars.h"
#include "content/places/property.h"
#include "game/player/player_vehicle.h"

void AddShowroomCars(SceneObject& scene) {
    for (size_t i = 0; const City::ShowroomPlan::Stand& stand : City::CityPlan::Get().showroom.stands) {
        // Stands and entries are paired by position, the third stand with the third entry, so both
        // lists must keep one order.
        const PlayerCarEntry& entry = PlayerCars::Get().showroom.at(i++);
        PlayerVehicle& car = AddPlayerVehicle(scene, entry, stand.car);
        const std::string& name = car.Owner().Name();
        AddPurchaseArea(scene.AddChild("Showroom Stand", stand.car.position, stand.car.rotation), car, stand.offer,
                        LocalizedString(entry.description).With("name", name),
                        LocalizedString("showroom.bought").With("name", name));
    }
}
