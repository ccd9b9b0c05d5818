#pragma once

#include "engine/scene/component.h"
#include "vehicle/core/car_stage.h"

struct Zolt_BehaviorType;
class Zolt_CarController;
class Zolt_GroundMaterials;
class Zolt_Lod;
class Zolt_Settings;

/// How every vehicle component reaches the settings assets. Each is empty if its file is missing.
class Zolt_SettingsAccess {
public:
    static Ref<Zolt_Settings> ZoltSettings();
    static Ref<Zolt_GroundMaterials> ZoltGroundMaterials();
};

/// A vehicle helper that belongs to the scene and not to one car.
class Zolt_GenericComponent : public Component, public Zolt_SettingsAccess {};

/// A piece of the driving UI.
class Zolt_UIComponent : public Component, public Zolt_SettingsAccess {};

/// Something below a car that the car's root attaches when it is created.
class IZolt_Component {
public:
    virtual ~IZolt_Component() = default;
    virtual void Initialize(Ref<Zolt_CarController> connectedCarController) = 0;
};

/// Like `IZolt_Component`, but attached once all of those have been.
class IZolt_UpgradeComponent {
public:
    virtual ~IZolt_UpgradeComponent() = default;
    virtual void Initialize(Ref<Zolt_CarController> connectedCarController) = 0;
};

/// A part of one car, somewhere below its root. A part without a car disables itself, so an enabled one always has one.
/// An override of `OnCreate`, `OnEnable` or `OnDisable` calls this class's first.
class Zolt_Component : public Component, public IZolt_Component, public Zolt_SettingsAccess {
public:
    /// The car above this part, which the part registers with on first use.
    Ref<Zolt_CarController> CarController() {
        if (!carController_) FindCar();
        return carController_;
    }
    /// Stores the car without registering with it.
    void SetCarController(Ref<Zolt_CarController> car) { carController_ = car; }

    void Initialize(Ref<Zolt_CarController> connectedCarController) override;

    /// Clears what the part gathered while running. Called whenever it is enabled or disabled.
    virtual void Reload() {}
    /// Whether this part holds the car's brakes on, as a gearbox standing at P does.
    virtual bool HoldsBrakesOn() const { return false; }
    /// Takes this part's share of a driving preset.
    virtual void ApplyBehavior(const Zolt_BehaviorType& /*preset*/) {}
    /// This part's work in a stage of its car's step that it joined.
    virtual void StepIn(Zolt_Stage /*stage*/, Zolt_CarController& /*car*/) {}
    /// Where a part that the car's level of detail cuts back on takes its place in `lod` and listens to it.
    virtual void HearDetail(Zolt_Lod& /*lod*/) {}
    /// Starts or stops the part at once, with no cranking, as the car's key does its engine.
    virtual void SetRunning(bool /*running*/) {}

    static void Describe(TypeBuilder<Zolt_Component>& type);

protected:
    void OnCreate() override;
    void OnEnable() override { Reload(); }
    void OnDisable() override { Reload(); }

    /// Where a part makes itself known to its car, possibly before its own `OnCreate` and more than once:
    /// `car.SetPart(*this)` for a main part, `Zolt_OtherAddons::Register(car, *this)` for an add-on.
    virtual void RegisterWith(Zolt_CarController& /*car*/) {}
    /// False for a part that may also live outside a car.
    virtual bool NeedsCar() const { return true; }
    /// Has `listener` hear every contact of the car's body for as long as this part lives, enabled or not.
    void ListenToCarCollisions(std::function<void(ContactPhase, const Collision&)> listener);

private:
    void FindCar();
    void Join(Zolt_CarController& car);

    Ref<Zolt_CarController> carController_;
};
