#pragma once

#include "vehicle/customization/upgrade_component.h"

/// Moves one of the car's values from its factory setting, at level 0, in even steps to its best, at the top level.
class Zolt_PerformanceUpgrade : public Zolt_Component {
public:
    static constexpr int kTopLevel = 5;

    /// From 1, for no effect, to 2.
    float efficiency = 1.2f;

    int Level() const { return level_; }
    /// Ignores a level above the top.
    void SetLevel(int level);

    using Zolt_Component::Initialize;
    void Initialize() { UpdateStats(); }
    /// Applies the level. Without the part that it upgrades, it logs an error and disables itself.
    void UpdateStats();
    void Restore();

    static void Describe(TypeBuilder<Zolt_PerformanceUpgrade>& type);

protected:
    /// Every place that holds the value; the factory setting is read from the first.
    virtual std::vector<float*> ValuesOf(Zolt_CarController& car) = 0;
    virtual float BestValue(float factory) const { return factory * efficiency; }
    virtual const char* MissingPartMessage() const = 0;
    void GiveUp();

    int level_ = 0;
    float factory_ = -1;  ///< Not positive until it has been read from the car.

private:
    /// False if the car has no such value.
    bool WriteLevel();
};

class Zolt_VehicleUpgrade_Engine final : public Zolt_PerformanceUpgrade {
public:
    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_Engine>& type);

private:
    std::vector<float*> ValuesOf(Zolt_CarController& car) override;
    const char* MissingPartMessage() const override;
    void OnFrame() override;
};

class Zolt_VehicleUpgrade_Brake final : public Zolt_PerformanceUpgrade {
public:
    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_Brake>& type);

private:
    std::vector<float*> ValuesOf(Zolt_CarController& car) override;
    const char* MissingPartMessage() const override;
};

class Zolt_VehicleUpgrade_Handling final : public Zolt_PerformanceUpgrade {
public:
    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_Handling>& type);

private:
    std::vector<float*> ValuesOf(Zolt_CarController& car) override;
    const char* MissingPartMessage() const override;
    void OnFrame() override;
};

class Zolt_VehicleUpgrade_Speed final : public Zolt_PerformanceUpgrade {
public:
    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_Speed>& type);

private:
    std::vector<float*> ValuesOf(Zolt_CarController& car) override;
    const char* MissingPartMessage() const override;
    float BestValue(float factory) const override;
};

/// The four performance upgrades. Each is created when it is first asked for.
class Zolt_VehicleUpgrade_UpgradeManager final : public Zolt_UpgradeComponent {
public:
    Ref<Zolt_VehicleUpgrade_Engine> Engine() { return ChildPart(engine_, "Engine"); }
    Ref<Zolt_VehicleUpgrade_Brake> Brake() { return ChildPart(brake_, "Brake"); }
    Ref<Zolt_VehicleUpgrade_Handling> Handling() { return ChildPart(handling_, "Handling"); }
    Ref<Zolt_VehicleUpgrade_Speed> Speed() { return ChildPart(speed_, "Speed"); }

    int EngineLevel() { return Engine()->Level(); }
    int BrakeLevel() { return Brake()->Level(); }
    int HandlingLevel() { return Handling()->Level(); }
    int SpeedLevel() { return Speed()->Level(); }

    // By one level; nothing happens at the top.
    void UpgradeEngine() { Raise(*Engine()); }
    void UpgradeBrake() { Raise(*Brake()); }
    void UpgradeHandling() { Raise(*Handling()); }
    void UpgradeSpeed() { Raise(*Speed()); }

    // The top level cannot be previewed.
    void UpgradeEngineWithoutSave(int level) { Preview(*Engine(), level); }
    void UpgradeBrakeWithoutSave(int level) { Preview(*Brake(), level); }
    void UpgradeHandlingWithoutSave(int level) { Preview(*Handling(), level); }
    void UpgradeSpeedWithoutSave(int level) { Preview(*Speed(), level); }

    void Restore() override;
    void WriteInto(Zolt_CustomizationLoadout& loadout) override;

    static void Describe(TypeBuilder<Zolt_VehicleUpgrade_UpgradeManager>& type);

private:
    void Apply(const Zolt_CustomizationLoadout& loadout) override;
    void Raise(Zolt_PerformanceUpgrade& upgrade);
    static void Preview(Zolt_PerformanceUpgrade& upgrade, int level);

    Ref<Zolt_VehicleUpgrade_Engine> engine_;
    Ref<Zolt_VehicleUpgrade_Brake> brake_;
    Ref<Zolt_VehicleUpgrade_Handling> handling_;
    Ref<Zolt_VehicleUpgrade_Speed> speed_;
};
