#pragma once

#include "foundation/singletons.h"
#include "vehicle/core/behavior_type.h"

class AudioClip;
struct AudioMixerGroup;

/// The vehicle layer's settings, from assets/Zolt_Settings.json.
class Zolt_Settings final : public Quillfen::Patterns::SingletonSettingsAsset<Zolt_Settings> {
public:
    using BehaviorType = Zolt_BehaviorType;
    using Clip = std::shared_ptr<AudioClip>;
    using Template = Ref<SceneObject>;

    enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };

    /// Empty if the file is missing.
    static Ref<Zolt_Settings> Instance() { return GetInstance(); }

    bool multithreading = true;
    int behaviorSelectedIndex = 0;
    bool overrideFPS = true;
    bool overrideFixedTimeStep = true;
    float fixedTimeStep = 0.02f;
    bool overrideAutoSyncTransforms = true;
    bool autoSyncTransforms = true;
    float maxAngularVelocity = 6;  ///< Of a car's body, in rad/s.
    int maxFPS = 60;
    bool overrideBehavior = true;  ///< Whether cars take the selected preset.
    std::vector<BehaviorType> behaviorTypes;
    bool useFixedWheelColliders = true;  ///< Wheel mass and sub-steps are set from the car's body.
    bool autoReset = true;               ///< Overturned cars are put back on their wheels.
    bool useTelemetry = false;
    bool useInputDebugger = false;  ///< Each command that a car obeys is shown as a text.
    bool useNewInputSystem = true;

    MobileController mobileController = MobileController::TouchScreen;
    bool mobileControllerEnabled = false;
    float gyroSensitivity = 2.5f;

    bool setLayers = true;
    std::string ZoltLayer = "Zolt_Vehicle";
    std::string ZoltWheelColliderLayer = "Zolt_WheelCollider";
    std::string ZoltDetachablePartLayer = "Zolt_DetachablePart";
    std::string ZoltPropLayer = "Zolt_Prop";

    bool useHeadLightsAsVertexLights = false;
    bool useBrakeLightsAsVertexLights = true;
    bool useReverseLightsAsVertexLights = true;
    bool useIndicatorLightsAsVertexLights = true;
    bool useOtherLightsAsVertexLights = true;

    Template headLights_Low, headLights_High, brakeLights, reverseLights, indicatorLights_L, indicatorLights_R;
    Template tailLights, lightBox;
    Template ZoltMainCamera, ZoltHoodCamera, ZoltWheelCamera, ZoltCinematicCamera, ZoltFixedCamera;
    Template ZoltCanvas, ZoltTelemetry;
    Template contactParticles, scratchParticles, wheelSparkleParticles, exhaustGas, skidmarksManager, wheelBlur;

    std::shared_ptr<AudioMixerGroup> audioMixer;
    Clip engineLowClipOn, engineLowClipOff, engineMedClipOn, engineMedClipOff, engineHighClipOn, engineHighClipOff;
    Clip engineIdleClipOn, engineIdleClipOff, engineStartClip, reversingClip, windClip, brakeClip;
    Clip wheelDeflateClip, wheelInflateClip, wheelFlatClip, indicatorClip, bumpClip, NOSClip, turboClip;
    std::vector<Clip> gearClips, crashClips, blowoutClip, exhaustFlameClips;

    /// Null while `overrideBehavior` is off, or the index names no preset.
    const BehaviorType* SelectedBehaviorType() const {
        const bool exists = behaviorSelectedIndex >= 0 && behaviorSelectedIndex < std::ssize(behaviorTypes);
        return overrideBehavior && exists ? &behaviorTypes[behaviorSelectedIndex] : nullptr;
    }

    static void Describe(TypeBuilder<Zolt_Settings>& type);
};
