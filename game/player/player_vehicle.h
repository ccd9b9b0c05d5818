#pragma once

#include "game/property/purchasable_item.h"

class Kel_EnterExitPlayer;
class Kel_EnterExitVehicle;
class Zolt_CarController;
class Zolt_FuelTank;

/// A car that the player can own. It remembers where it stands in the city and whether the player is in it, and its
/// copy on the highway has the same `Identifier`.
class PlayerVehicle final : public PurchasableItem {
public:
    Ref<SceneObject> minimapTarget;  ///< Active while the player drives this car.
    Ref<SceneObject> minimapIcon;    ///< Active while it is owned and parked.
    Ref<SceneObject> character;      ///< The figure at the wheel, if there is one.

    /// The player is in this car, or was when the city was left. A template knows this too.
    bool PlayerInVehicle() const;

    void OnPurchased() override;

    static void Describe(TypeBuilder<PlayerVehicle>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { SavePosition(); }

    void OnPlayerEntered(Ref<Kel_EnterExitPlayer>, Ref<Kel_EnterExitVehicle> vehicle);
    void OnPlayerExited();

    void SetPlayerInVehicle(bool inVehicle);
    void UpdateStatus();
    void ShowOnMap(bool isDriven);
    void LoadPosition();
    void SavePosition() const;
    Routine TakePlayerBackIn();

    Ref<Zolt_CarController> carController_;
    Ref<Zolt_FuelTank> carFuelTank_;
    Ref<Kel_EnterExitVehicle> enterExitComponent_;
};
