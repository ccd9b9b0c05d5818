#pragma once

#include "game/player/player_vehicle.h"

/// Puts on the highway a copy of the car in which the player left the city, if there is one.
class HighwaySceneManager final : public Component {
public:
    Ref<SceneObject> startPoint;
    /// A template for each of the city's player cars.
    std::vector<Ref<PlayerVehicle>> vehicles;

    static void Describe(TypeBuilder<HighwaySceneManager>& type);

private:
    void OnStart() override;
};
