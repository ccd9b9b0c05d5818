#pragma once

#include "engine/core/per_run.h"
#include "foundation/detection_area.h"
#include "foundation/player_collider.h"

class Zolt_CarController;
class Zolt_FuelTank;

/// Sells fuel to one player car at a time. Litres are only counted while the player fills; they go into the tank,
/// and are charged, when the player pays or drives off.
class RefuelArea final : public DetectionArea<PlayerVehicleCollider> {
public:
    /// The enabled areas, oldest first.
    static inline PerRun<std::vector<Ref<RefuelArea>>> All;

    float fillSpeed = 2;  ///< Litres a second.
    float LiterPrice = 1.2f;
    float FilledLiter = 0;        ///< Counted in this visit.
    Ref<Zolt_FuelTank> fuelTank;  ///< Empty while the area is free.

    /// Empty if none is free.
    static Ref<RefuelArea> GetNearestEmptyRefuelArea(Vec3 position);

    float TotalPrice() const { return LiterPrice * FilledLiter; }
    /// How full the tank will be with the counted litres in it, from 0 to 1.
    float ExpectedFillAmount() const;

    /// Starts to serve that car, and opens the refuel dialog.
    void SetCar(Ref<Zolt_CarController> carController);
    void SetFuelTank(Ref<Zolt_FuelTank> tank);
    void ResetArea();

    /// Counts one frame's litres, unless the tank would be full already.
    void Fill();
    /// Pours what was counted, starts the engine, and charges even a wallet that cannot afford it.
    void AcceptFill();

    static void Describe(TypeBuilder<RefuelArea>& type);

private:
    void OnEnable() override { All->emplace_back(this); }
    void OnDisable() override { std::erase(*All, this); }
    void OnDetectionEnter(Ref<PlayerVehicleCollider> other) override;
    void OnDetectionExit(Ref<PlayerVehicleCollider> other) override;
};
