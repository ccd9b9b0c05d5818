/*
 * Runs the two fuel dialogs, which are kept from showing together: opening the refuel dialog hides
 * the out-of-fuel one, which in turn does not open while the first shows. The refuel dialog works
 * on the area it was given: each frame it counts litres there while the button is held and
 * repaints the figures, and paying settles and frees the area. The out-of-fuel dialog keeps the
 * stranded car and, on the highway, hands over to the city-load dialog. Elsewhere it moves the car
 * to a pump, whose SetCar opens the refuel dialog.
 */
#include "game/fuel/fuel_dialogs.h"

#include "engine/core/number_format.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/flow/scene_controller.h"
#include "game/flow/scene_transitions.h"
#include "game/fuel/refuel_area.h"
#include "vehicle/core/zolt.h"
#include "vehicle/ui/hold_button.h"

void RefuelDialogPanel::Show(Ref<RefuelArea> refuelArea) {
    refuelArea_ = refuelArea;
    Show();
}

void RefuelDialogPanel::Show() {
    UIPanel::Show();
    OutOfFuelDialogPanel::Instance()->Hide();
}

void RefuelDialogPanel::Pay() {
    if (refuelArea_) {
        // Must run before ResetArea, which zeroes the count and drops the tank, leaving nothing to
        // pour or charge.
        refuelArea_->AcceptFill();
        refuelArea_->ResetArea();
    }
    Hide();
}

void RefuelDialogPanel::OnCreate() {
    refuelBtn_ = refuelButton->Owner().Add<Zolt_Button>();
    payButton->onClick.Add(this, &RefuelDialogPanel::Pay);
}

void RefuelDialogPanel::OnFrame() {
    if (!refuelArea_) return;
    // Comes before the texts, so that they include the litres counted in this frame.
    if (refuelBtn_->IsPressed) refuelArea_->Fill();
    literPriceText->text = NumberFormat::N2(refuelArea_->LiterPrice) + "$";
    refuelLiterText->text = NumberFormat::N2(refuelArea_->FilledLiter) + "L";
    totalPriceText->text = NumberFormat::N2(refuelArea_->TotalPrice()) + "$";
    tankGauge->fillAmount = refuelArea_->ExpectedFillAmount();
}

void RefuelDialogPanel::Describe(TypeBuilder<RefuelDialogPanel>& type) {
    using Self = RefuelDialogPanel;
    type.Base<UIPanel>()
        .Field("literPriceText", &Self::literPriceText)
        .Field("refuelLiterText", &Self::refuelLiterText)
        .Field("totalPriceText", &Self::totalPriceText)
        .Field("tankGauge", &Self::tankGauge)
        .Field("refuelButton", &Self::refuelButton)
        .Field("payButton", &Self::payButton)
        .State("refuelArea", &Self::refuelArea_)
        .State("refuelBtn", &Self::refuelBtn_);
}

void OutOfFuelDialogPanel::Show(Ref<Zolt_CarController> carController) {
    // Kept even if the dialog then stays closed because the refuel dialog shows.
    strandedCar_ = carController;
    Show();
}

void OutOfFuelDialogPanel::Show() {
    if (!RefuelDialogPanel::Instance()->IsShowing()) UIPanel::Show();
}

void OutOfFuelDialogPanel::OnCreate() { teleportButton->onClick.Add(this, &OutOfFuelDialogPanel::Rescue); }

void OutOfFuelDialogPanel::Rescue() {
    // A second finger may click in the frame in which the first has closed the dialog.
    if (!IsShowing() || !strandedCar_) return;
    if (SceneController::IsSceneHighway()) {
        CityLoadDialogPanel::Instance()->Show();
        Hide();
    } else if (const Ref<RefuelArea> area = RefuelArea::GetNearestEmptyRefuelArea(strandedCar_->Owner().Position())) {
        Zolt::Transport(strandedCar_, area->Owner().Position(), area->Owner().Rotation());
        // Opens the refuel dialog, which hides this one, so no Hide is needed here.
        area->SetCar(strandedCar_);
    }
}

void OutOfFuelDialogPanel::Describe(TypeBuilder<OutOfFuelDialogPanel>& type) {
    type.Base<UIPanel>()
        .Field("teleportButton", &OutOfFuelDialogPanel::teleportButton)
        .State("strandedCar", &OutOfFuelDialogPanel::strandedCar_);
}
