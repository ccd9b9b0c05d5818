#pragma once

#include "foundation/ui_panel.h"

class Button;
class RefuelArea;
class Text;
class UiImage;
class Zolt_Button;
class Zolt_CarController;

/// The pump's display and buttons. It takes the place of the out-of-fuel dialog for as long as it shows.
class RefuelDialogPanel final : public UISingletonPanel<RefuelDialogPanel> {
public:
    Ref<Text> literPriceText;
    Ref<Text> refuelLiterText;
    Ref<Text> totalPriceText;
    Ref<UiImage> tankGauge;    ///< Rises with the count, so that the player sees when to let go.
    Ref<Button> refuelButton;  ///< Fills while it is held.
    Ref<Button> payButton;

    void Show(Ref<RefuelArea> refuelArea);
    void Show() override;
    void Pay();

    static void Describe(TypeBuilder<RefuelDialogPanel>& type);

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<RefuelArea> refuelArea_;
    Ref<Zolt_Button> refuelBtn_;
};

/// Offers to take a stranded car to the nearest free pump or, on the highway, to go back to the city.
class OutOfFuelDialogPanel final : public UISingletonPanel<OutOfFuelDialogPanel> {
public:
    Ref<Button> teleportButton;

    void Show(Ref<Zolt_CarController> carController);
    void Show() override;

    static void Describe(TypeBuilder<OutOfFuelDialogPanel>& type);

private:
    void OnCreate() override;

    void Rescue();

    Ref<Zolt_CarController> strandedCar_;
};
