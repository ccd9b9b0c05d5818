/*
 * Serves one car at a pump from arrival to payment. Driving in and being transported there both go
 * through SetCar, which binds the car's tank and opens the dialog; Fill then raises a running
 * count, and AcceptFill pours and charges it. The bound tank doubles as the busy flag: while it is
 * set, the area ignores other cars that enter and is passed over in the search for a free pump.
 */
#include "game/fuel/refuel_area.h"

#include "economy/money.h"
#include "game/fuel/fuel_dialogs.h"
#include "vehicle/addons/fuel_tank.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/scene_manager.h"

namespace {

/// Whether a car stands at `spot`, other than the one at `ownPosition`.
bool IsTaken(Vec3 spot, Vec3 ownPosition) {
    constexpr float kCarLength = 5.5f;
    return std::ranges::any_of(Zolt_SceneManager::Instance()->allVehicles, [&](Ref<Zolt_CarController> car) {
        // The car that asks is left out by its exact position. Otherwise, stranded close to a
        // pump, it would make that pump count as taken by itself.
        return car && car->Owner().Position() != ownPosition &&
               glm::distance(car->Owner().Position(), spot) < kCarLength;
    });
}

}  // namespace

Ref<RefuelArea> RefuelArea::GetNearestEmptyRefuelArea(Vec3 position) {
    // A pump at which another car was left is the last resort.
    const auto rank = [position](Ref<RefuelArea> area) {
        const Vec3 spot = area->Owner().Position();
        // Pairs compare the flag first and the distance second, so a clear pump at 300, ranked
        // (false, 300), beats a taken one at 20, ranked (true, 20).
        return std::pair(IsTaken(spot, position), glm::distance(position, spot));
    };
    Ref<RefuelArea> nearest;
    for (const Ref<RefuelArea> area : *All) {
        // Areas already serving a car are skipped altogether. On a tie the earlier area stays, as
        // only a strictly lower rank replaces it.
        if (!area->fuelTank && (!nearest || rank(area) < rank(nearest))) nearest = area;
    }
    return nearest;
}

float RefuelArea::ExpectedFillAmount() const {
    // With 10 L in a 50 L tank and 15 L counted, this gives 25 / 50 = 0.5.
    return fuelTank ? InverseLerp(0, fuelTank->fuelTankCapacityDefault, fuelTank->fuelTankCapacity + FilledLiter) : 0;
}

void RefuelArea::SetCar(Ref<Zolt_CarController> carController) {
    SetFuelTank(carController->Owner().GetInChildren<Zolt_FuelTank>());
    RefuelDialogPanel::Instance()->Show(this);
}

void RefuelArea::SetFuelTank(Ref<Zolt_FuelTank> tank) {
    // The old tank is cleared while it can still be reached; ResetArea relies on this too, as it
    // passes null.
    if (fuelTank) fuelTank->fuelIncoming = 0;
    fuelTank = tank;
    FilledLiter = 0;
}

void RefuelArea::ResetArea() { SetFuelTank(nullptr); }

void RefuelArea::Fill() {
    // The check comes before the step, so the count may pass a full tank by less than one frame's
    // litres. At 2 L a second, a frame of 0.02 s adds 0.04 L.
    if (fuelTank && fuelTank->fuelTankCapacity + FilledLiter < fuelTank->fuelTankCapacityDefault) {
        FilledLiter += fillSpeed * Time::Delta();
        fuelTank->fuelIncoming = FilledLiter;
    }
}

void RefuelArea::AcceptFill() {
    if (!fuelTank) return;
    // Trims what the last step of Fill may have added beyond the capacity.
    fuelTank->fuelTankCapacity = std::min(fuelTank->fuelTankCapacity + FilledLiter, fuelTank->fuelTankCapacityDefault);
    fuelTank->fuelIncoming = 0;
    fuelTank->CarController()->StartEngine();
    Money::Add(-TotalPrice());
    Money::Save();
}

void RefuelArea::OnDetectionEnter(Ref<PlayerVehicleCollider> other) {
    if (!fuelTank) SetCar(other->Owner().GetInParent<Zolt_CarController>());
}

void RefuelArea::OnDetectionExit(Ref<PlayerVehicleCollider> other) {
    // Only the served car's exit settles the bill. After Pay the tank is already unbound, so
    // driving off does not charge a second time.
    if (!fuelTank || !other || !other->Owner().IsWithin(fuelTank->CarController()->Owner())) return;
    AcceptFill();
    ResetArea();
    RefuelDialogPanel::Instance()->Hide();
}

void RefuelArea::Describe(TypeBuilder<RefuelArea>& type) {
    type.Base<DetectionArea>()
        .Static("All", [] { return *All; })
        .Field("fillSpeed", &RefuelArea::fillSpeed)
        .Field("LiterPrice", &RefuelArea::LiterPrice)
        .State("FilledLiter", &RefuelArea::FilledLiter)
        .State("fuelTank", &RefuelArea::fuelTank)
        .Property("TotalPrice", &RefuelArea::TotalPrice);
}
