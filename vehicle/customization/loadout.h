#pragma once

#include "engine/core/object.h"
#include "engine/core/type_builder.h"

class Zolt_UpgradeComponent;

/// A car's setup. Lengths are metres, springs N/m, dampers N per m/s and cambers degrees.
struct Zolt_CustomizationData {
    bool initialized = false;  ///< Whether the values are a car's and not just the defaults.
    float suspensionDistanceFront = 0.2f;
    float suspensionDistanceRear = 0.2f;
    float suspensionSpringForceFront = 55000;
    float suspensionSpringForceRear = 55000;
    float suspensionDamperFront = 3500;
    float suspensionDamperRear = 3500;
    /// 0 rests compressed and 1 extended: the reverse of the physics wheel's target position.
    float suspensionTargetFront = 0.5f;
    float suspensionTargetRear = 0.5f;
    float cambersFront = 0;
    float cambersRear = 0;

    // Stored with the rest, but never applied to a car.
    float gearShiftingThreshold = 0.8f;
    float clutchThreshold = 0.1f;
    bool counterSteering = true;
    bool steeringLimiter = true;
    bool ABS = false;
    bool ESP = false;
    bool TCS = false;
    bool SH = false;
    bool NOS = false;
    bool revLimiter = false;
    bool automaticTransmission = false;

    Color headlightColor = kWhite;
    Color wheelSmokeColor = kWhite;

    /// Puts the default in place of a negative or absurd spring, damper or travel, which would wreck the physics.
    void MendSuspension();

    static void Describe(TypeBuilder<Zolt_CustomizationData>& type);
};

class IZolt_LoadoutComponent {
public:
    virtual ~IZolt_LoadoutComponent() = default;
    virtual void UpdateLoadout(Ref<Zolt_UpgradeComponent> component) = 0;
};

/// The index that chooses nothing from a manager's list.
inline constexpr int kNoItem = -1;

/// Everything that a car wears. Indices are into its managers' lists.
struct Zolt_CustomizationLoadout final : IZolt_LoadoutComponent {
    static constexpr Color kUnpainted{1, 1, 1, 0};

    Color paint = kUnpainted;
    int spoiler = kNoItem;
    int siren = kNoItem;
    int wheel = kNoItem;
    int engineLevel = 0;
    int handlingLevel = 0;
    int brakeLevel = 0;
    int speedLevel = 0;
    int decalIndexFront = kNoItem;
    int decalIndexBack = kNoItem;
    int decalIndexLeft = kNoItem;
    int decalIndexRight = kNoItem;
    int neonIndex = kNoItem;
    Zolt_CustomizationData customizationData;

    bool IsPainted() const { return paint != kUnpainted; }
    /// Takes over that manager's state.
    void UpdateLoadout(Ref<Zolt_UpgradeComponent> component) override;

    static void Describe(TypeBuilder<Zolt_CustomizationLoadout>& type);
};
