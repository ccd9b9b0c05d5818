#pragma once

#include "vehicle/core/component.h"

class Graphic;
class Text;
class UiImage;

/// The on-screen instruments of the player's car.
class Zolt_UI_Instruments final : public Zolt_UIComponent {
public:
    Ref<Text> speedText;
    Ref<Text> gearText;
    Ref<Text> fuelText;
    /// Full at the engine's limit. It turns from `revColor` to `warningColor` on the way there.
    Ref<UiImage> revGauge;
    Ref<UiImage> fuelGauge;
    Color revColor;
    Color fuelColor;
    Color warningColor;

    static void Describe(TypeBuilder<Zolt_UI_Instruments>& type);

private:
    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override;
    void ShowRevs(const Zolt_CarController& car);
    void ShowFuel(Zolt_CarController& car);
};

/// A symbol that lights up for one state of the player's car. It colours every graphic on and below its object.
class Zolt_UI_TellTale final : public Zolt_UIComponent {
public:
    enum class Signal { LeftIndicator, RightIndicator, LowBeam, HighBeam, Handbrake, LowFuel, ABS, ESP, TCS };

    Signal signal = Signal::LeftIndicator;
    Color litColor;
    Color darkColor;
    bool lit = false;

    static void Describe(TypeBuilder<Zolt_UI_TellTale>& type);

private:
    void OnEnable() override;
    void OnLateFrame() override;

    std::vector<Ref<Graphic>> graphics_;
    float glow_ = 0;
};
