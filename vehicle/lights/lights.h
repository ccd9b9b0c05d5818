#pragma once

#include "vehicle/core/component.h"

class AudioSource;
class Light;
class MeshRenderer;

/// The lamps of a car that light together. Scene data leaves its beam and halos disabled.
class Zolt_Light final : public Zolt_Component {
public:
    enum class LightType {
        LowBeam,  ///< Stays on with the high beams.
        HighBeam,
        Brake,  ///< Also the tail light, dimmed.
        Reverse,
        IndicatorLeft,
        IndicatorRight,
    };

    LightType lightType = LightType::LowBeam;
    /// Its first material takes `glow` as emission. Optional, like the beam.
    Ref<MeshRenderer> lens;
    Color glow = kWhite;
    /// Lights the surroundings.
    Ref<Light> beam;
    float beamIntensity = 1;
    std::vector<Ref<Light>> halos;

    /// From 0 to 1.
    float Brightness() const { return brightness_; }
    void SetBrightness(float brightness);
    void Reload() override { SetBrightness(0); }

    static void Describe(TypeBuilder<Zolt_Light>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;

    float brightness_ = 0;
};

/// A car's light switches. It works the registered lights from these and from what the car does.
class Zolt_Lights final : public Zolt_Component {
public:
    bool lowBeamHeadlights = false;
    bool highBeamHeadlights = false;
    bool indicatorsLeft = false;
    bool indicatorsRight = false;
    bool indicatorsAll = false;
    /// Switches the low beams on when the engine runs after dark, and off again after. The driver can overrule it.
    bool automaticHeadlights = true;
    /// Sounds the indicators for the driver. Optional.
    Ref<AudioSource> ticker;
    std::vector<Ref<Zolt_Light>> lights;

    void RegisterLight(Ref<Zolt_Light> light);
    /// Whether that side's indicators are in the bright half of a blink.
    bool LeftIndicatorLit() const { return blinkOn_ && (indicatorsLeft || indicatorsAll); }
    bool RightIndicatorLit() const { return blinkOn_ && (indicatorsRight || indicatorsAll); }
    /// Puts every lamp out. The switches stay as they are.
    void Reload() override;

    static void Describe(TypeBuilder<Zolt_Lights>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void HearDetail(Zolt_Lod& lod) override;
    void StepIn(Zolt_Stage stage, Zolt_CarController& car) override;
    void OnCreate() override;
    void OnFrame() override;

    void FollowDaylight(const Zolt_CarController& car);
    void Blink(const Zolt_CarController& car);
    float Demand(Zolt_Light::LightType type, const Zolt_CarController& car) const;

    float blinkSeconds_ = 0;
    bool blinkOn_ = false;
    bool neededHeadlights_ = false;
};
