#pragma once

#include "vehicle/core/component.h"

class Rigidbody;
class Zolt_Axle;
class Zolt_Axles;

/// The driving aids. ABS, ESP and TCS work through the wheels; the helpers and the drift assist act on the body.
class Zolt_Stability final : public Zolt_Component {
public:
    // Taken from the car at start.
    Ref<Zolt_Axles> AxleManager;
    Ref<Zolt_Axle> frontAxle;
    Ref<Zolt_Axle> rearAxle;

    bool ABS = true;
    bool ESP = true;
    bool TCS = true;
    // Each aid acts once a slip passes its threshold (a slip as `WheelHit` gives it); its intensity scales how much.
    float engageABSThreshold = 0.35f;
    float engageESPThreshold = 0.5f;
    float engageTCSThreshold = 0.35f;
    float ABSIntensity = 1;
    float ESPIntensity = 0.5f;
    float TCSIntensity = 1;
    // Whether the aid acted in the last step.
    bool ABSEngaged = false;
    bool ESPEngaged = false;
    bool TCSEngaged = false;

    bool steeringHelper = true;      ///< Turns the velocity along with the heading.
    bool tractionHelper = true;      ///< Eases the front tyres' grip while they steer against a slide.
    bool angularDragHelper = false;  ///< Calms rotation with speed.
    bool turnHelper = false;         ///< Yaws the body towards where the wheels point.
    float steerHelperStrength = 0.1f;
    float tractionHelperStrength = 0.1f;
    float angularDragHelperStrength = 0.1f;
    float turnHelperStrength = 0.1f;

    // The turn helper's markers.
    Ref<SceneObject> velocityDirection;
    Ref<SceneObject> steeringDirection;
    float velocityAngle = 0;  ///< Yaw rate in degrees a second, negated while moving backwards.
    float oldRotation = 0;    ///< Yaw in degrees at the steering helper's last step.
    float angle = 0;          ///< Radians between heading and travel; positive when sliding to the left.
    float angularVelo = 0;    ///< Yaw rate in radians a second.

    /// The car's own lists, refilled on each read, so they follow a change of an axle's role.
    const std::vector<Ref<Zolt_Axle>>& poweredAxles();
    const std::vector<Ref<Zolt_Axle>>& steeringAxles();
    const std::vector<Ref<Zolt_Axle>>& brakedAxles();

    void Reload() override;
    void ApplyBehavior(const Zolt_BehaviorType& preset) override;
    /// The aids, then the helpers. The car runs it.
    void Step(Zolt_CarController& car);

    static void Describe(TypeBuilder<Zolt_Stability>& type);

private:
    void RegisterWith(Zolt_CarController& car) override;
    void HearDetail(Zolt_Lod& lod) override;
    void StepIn(Zolt_Stage stage, Zolt_CarController& car) override;
    void OnStart() override;

    void RunABS();
    void RunESP();
    void RunTCS(int direction);
    void HelpSteering(Rigidbody& body);
    void HelpTraction(Rigidbody& body);
    void HelpTurning(Rigidbody& body);
    void AssistDrift(Zolt_CarController& car, Rigidbody& body);
};
