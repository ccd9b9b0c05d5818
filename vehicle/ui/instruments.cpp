/*
 * Fills the dashboard from the player's car: one component shows speed, gear, revs and fuel, the
 * other drives a single warning lamp. Both run late in the frame and look the car up anew each
 * time, so a change of vehicle needs no notice. On foot the instruments keep their last readings,
 * while the lamps fade to dark. The local functions turn the car's state, and parts it may lack,
 * into plain values, with one fuel threshold for both gauge and lamp.
 */
#include "vehicle/ui/instruments.h"

#include "engine/core/number_format.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "vehicle/addons/fuel_tank.h"
#include "vehicle/chassis/stability.h"
#include "vehicle/core/other_addons.h"
#include "vehicle/core/scene_manager.h"
#include "vehicle/drivetrain/gearbox.h"
#include "vehicle/lights/lights.h"

namespace {

constexpr float kReserveShare = 0.15f;

Ref<Zolt_CarController> PlayersCar() { return Zolt_SceneManager::Instance()->activePlayerVehicle; }

float FuelShare(Zolt_CarController& car) {
    const auto tank = Zolt_OtherAddons::Of<Zolt_FuelTank>(car);
    // A car without a tank counts as full, so its gauge reads 100% and the low fuel lamp stays
    // dark.
    return tank ? tank->fuelTankFillAmount : 1;
}

std::string GearName(Zolt_CarController& car) {
    using Selector = Zolt_Gearbox::SemiAutomaticDNRPGear;
    const Ref<Zolt_Gearbox> gearbox = car.Gearbox();
    if (gearbox && gearbox->transmissionType == Zolt_Gearbox::TransmissionType::Automatic_DNRP) {
        // Only N and P need the selector; D and R fall through to what the car is doing.
        if (gearbox->automaticGearSelector == Selector::N) return "N";
        if (gearbox->automaticGearSelector == Selector::P) return "P";
    }
    // Gears count from 0 in the car and from 1 on the display, so currentGear 2 shows as 3.
    return car.reversingNow ? "R" : std::to_string(car.currentGear + 1);
}

bool IsOn(Zolt_UI_TellTale::Signal signal, Zolt_CarController& car) {
    using enum Zolt_UI_TellTale::Signal;
    switch (signal) {
        // True only in the bright half of a blink, so this lamp keeps time with the car's own
        // indicators.
        case LeftIndicator: return car.Lights() && car.Lights()->LeftIndicatorLit();
        case RightIndicator: return car.Lights() && car.Lights()->RightIndicatorLit();
        case LowBeam: return car.lowBeamLights;
        case HighBeam: return car.highBeamLights;
        case Handbrake: return car.handbrakeInput_V > 0.1f;
        case LowFuel: return FuelShare(car) < kReserveShare;
        case ABS: return car.Stability() && car.Stability()->ABSEngaged;
        case ESP: return car.Stability() && car.Stability()->ESPEngaged;
        case TCS: return car.Stability() && car.Stability()->TCSEngaged;
    }
    return false;
}

}  // namespace

void Zolt_UI_Instruments::OnLateFrame() {
    const Ref<Zolt_CarController> car = PlayersCar();
    if (!car) return;
    speedText->text = NumberFormat::F0(car->absoluteSpeed());
    gearText->text = GearName(*car);
    ShowRevs(*car);
    ShowFuel(*car);
}

void Zolt_UI_Instruments::ShowRevs(const Zolt_CarController& car) {
    const float revs = InverseLerp(0, car.maxEngineRPM, car.engineRPM);
    // Covers part of the remaining way on each frame, so the gauge trails a sudden change instead
    // of jumping.
    revGauge->fillAmount = Lerp(revGauge->fillAmount, revs, ApproachFactor(20, Time::Delta()));
    // Taken from the eased gauge, not the raw revs, so colour and length agree. The blend starts
    // at 0.8 and is complete at 0.92; at 0.86 it is halfway.
    revGauge->borderColor = Lerp(revColor, warningColor, InverseLerp(0.8f, 0.92f, revGauge->fillAmount));
}

void Zolt_UI_Instruments::ShowFuel(Zolt_CarController& car) {
    const float share = FuelShare(car);
    fuelGauge->fillAmount = share;
    // Strictly below the reserve, as for the lamp, so both change at the same share.
    fuelGauge->color = share < kReserveShare ? warningColor : fuelColor;
    fuelText->text = NumberFormat::F0(share * 100) + "%";
}

void Zolt_UI_Instruments::Describe(TypeBuilder<Zolt_UI_Instruments>& type) {
    using Self = Zolt_UI_Instruments;
    type.Field("speedText", &Self::speedText)
        .Field("gearText", &Self::gearText)
        .Field("fuelText", &Self::fuelText)
        .Field("revGauge", &Self::revGauge)
        .Field("fuelGauge", &Self::fuelGauge)
        .Field("revColor", &Self::revColor)
        .Field("fuelColor", &Self::fuelColor)
        .Field("warningColor", &Self::warningColor);
}

void Zolt_UI_TellTale::OnEnable() {
    // Gathered here only, so a graphic added later keeps its own colour until the next enable.
    graphics_ = Owner().GetAllInChildren<Graphic>();
    glow_ = 0;
    // Paints at once, so that the lamp does not start with a colour left from before.
    OnLateFrame();
}

void Zolt_UI_TellTale::OnLateFrame() {
    constexpr float kFadePerSecond = 6;  // An aid that acts in pulses shows as a steady light.
    const Ref<Zolt_CarController> car = PlayersCar();
    lit = car && IsOn(signal, *car);
    // Lights in one step but takes a sixth of a second to go out: a frame of 0.05 seconds takes
    // off 0.3.
    glow_ = lit ? 1 : MoveTowards(glow_, 0, kFadePerSecond * Time::Delta());
    for (const Ref<Graphic> graphic : graphics_) graphic->color = Lerp(darkColor, litColor, glow_);
}

void Zolt_UI_TellTale::Describe(TypeBuilder<Zolt_UI_TellTale>& type) {
    using Self = Zolt_UI_TellTale;
    type.Field("signal", &Self::signal)
        .Field("litColor", &Self::litColor)
        .Field("darkColor", &Self::darkColor)
        .State("lit", &Self::lit);
}
