#pragma once

#include <array>

#include "engine/scene/resources.h"

class PlayerVehicle;
class SceneObject;

struct PlayerCarEntry {
    /// Names all that the car saves, in the city and on the highway alike.
    std::string identifier;
    std::string model;
    std::string description;  ///< The sales talk, as a key of the string table.

    static void Describe(TypeBuilder<PlayerCarEntry>& type);
};

/// The cars that the player can own: assets/player_cars.json.
class PlayerCars final : public Asset {
public:
    static constexpr const char* kAssetName = "player_cars";

    PlayerCarEntry starter;  ///< Owned from the start.
    std::array<PlayerCarEntry, 4> showroom;

    static const PlayerCars& Get() { return *Resources::Load<PlayerCars>(kAssetName); }

    static void Describe(TypeBuilder<PlayerCars>& type);
};

/// `pose` is in the parent's space.
PlayerVehicle& AddPlayerVehicle(SceneObject& parent, const PlayerCarEntry& entry, const Pose& pose);
/// All of them, the starter first.
std::vector<Ref<PlayerVehicle>> PlayerVehicleTemplates();
