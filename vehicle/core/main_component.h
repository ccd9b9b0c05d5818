#pragma once

#include "vehicle/core/component.h"
#include "vehicle/core/part_cache.h"

class Rigidbody;
class Zolt_AeroDynamics;
class Zolt_Audio;
class Zolt_Axle;
class Zolt_Axles;
class Zolt_Clutch;
class Zolt_Customizer;
class Zolt_Damage;
class Zolt_Differential;
class Zolt_Engine;
class Zolt_Gearbox;
class Zolt_Input;
class Zolt_Lights;
class Zolt_Lod;
class Zolt_OtherAddons;
class Zolt_Particles;
class Zolt_Stability;
class Zolt_WheelCollider;

/// What the car root asks of its axle manager, which the chassis provides.
class IZolt_AxleSet {
public:
    /// Set on the axles that work their wheels in that way.
    enum class Role { Power, Brake, Steer, Handbrake };

    virtual ~IZolt_AxleSet() = default;
    /// Appends the axles that have the role, in the manager's order.
    virtual void Collect(Role role, std::vector<Ref<Zolt_Axle>>& axles) = 0;
    /// The axle whose left wheel lies farthest along the car's z axis times `towardsZ`; the later one wins a tie.
    /// Empty for fewer than two axles.
    virtual Ref<Zolt_Axle> Outermost(float towardsZ) = 0;

    /// The inputs that the axles of each role took, averaged over them; 0 where none has the role.
    struct Inputs {
        float throttle = 0;
        float brake = 0;
        float steer = 0;
        float handbrake = 0;
        bool hasFront = false;      ///< Whether `Outermost(1)` finds an axle.
        float frontSteerAngle = 0;  ///< Of that axle, in degrees; positive to the right.
    };
    virtual Inputs AverageInputs() = 0;
    /// The working wheels of the powered axles, on average.
    struct Wheel {
        float rpm = 0;     ///< Without sign, so that the engine is pulled up and not down in reverse.
        float radius = 0;  ///< m.
    };
    virtual Wheel AverageDrivenWheel() = 0;
    /// Whether any axle touches the ground.
    virtual bool AnyGrounded() = 0;
};

/// The root of a car, through which its parts reach each other. Every part is optional: its getter is then empty.
class Zolt_MainComponent : public Component, public Zolt_SettingsAccess {
public:
    using AxleList = std::vector<Ref<Zolt_Axle>>;

    /// Everything below the root at its creation, inactive objects included.
    std::vector<Ref<IZolt_Component>> components;
    std::vector<Ref<IZolt_UpgradeComponent>> upgradeComponents;

    Ref<Zolt_CarController> CarController();
    Ref<Rigidbody> Rigid();

    /// The part that has registered, or else one directly below the root.
    template <class T>
    Ref<T> Part() {
        return parts_.Get<T>(Owner());
    }
    /// Never searches.
    template <class T>
    bool HasRegistered() const {
        return parts_.Holds<T>();
    }
    /// The part that has registered, seen as a part: `T` need not be complete. Never searches.
    template <class T>
    Zolt_Component* RegisteredPart() const {
        return parts_.Registered<T, Zolt_Component>();
    }
    /// What `Part<T>()` finds, seen as a part, for a caller to which `T` is only declared.
    template <class T>
    Zolt_Component* FindPart() const {
        return parts_.Find<T, Zolt_Component>(Owner());
    }
    /// Whether `part` is the one that has registered as the car's `T`.
    template <class T>
    bool IsRegistered(const Object& part) const {
        return parts_.template RegisteredId<T>() == part.Id();
    }
    /// The part that has registered, seen as a part without a cast: `T` need only be declared. Never searches.
    template <class T>
    Zolt_Component* RegisteredPartAsIs() const {
        return static_cast<Zolt_Component*>(static_cast<Component*>(parts_.template RegisteredId<T>().Find()));
    }
    template <class T>
    void SetPart(T& part) {
        parts_.Set(part);
    }

    // Templates only so that a caller needs just the headers of the parts that it uses: call them as `car->Engine()`.
    // clang-format off
    template <class T = Zolt_Input> Ref<T> Inputs() { return Part<T>(); }
    template <class T = Zolt_Engine> Ref<T> Engine() { return Part<T>(); }
    template <class T = Zolt_Clutch> Ref<T> Clutch() { return Part<T>(); }
    template <class T = Zolt_Gearbox> Ref<T> Gearbox() { return Part<T>(); }
    template <class T = Zolt_Differential> Ref<T> Differential() { return Part<T>(); }
    template <class T = Zolt_Axles> Ref<T> AxleManager() { return Part<T>(); }
    template <class T = Zolt_AeroDynamics> Ref<T> AeroDynamics() { return Part<T>(); }
    template <class T = Zolt_Audio> Ref<T> Audio() { return Part<T>(); }
    template <class T = Zolt_Lights> Ref<T> Lights() { return Part<T>(); }
    template <class T = Zolt_Stability> Ref<T> Stability() { return Part<T>(); }
    template <class T = Zolt_Damage> Ref<T> Damage() { return Part<T>(); }
    template <class T = Zolt_Particles> Ref<T> Particles() { return Part<T>(); }
    template <class T = Zolt_Customizer> Ref<T> Customizer() { return Part<T>(); }
    template <class T = Zolt_Lod> Ref<T> LOD() { return Part<T>(); }
    template <class T = Zolt_OtherAddons> Ref<T> OtherAddonsManager() { return Part<T>(); }
    // clang-format on

    /// Every wheel below the root, inactive ones included. A template so that only its callers need the wheel.
    template <class Wheel = Zolt_WheelCollider>
    const std::vector<Ref<Wheel>>& AllWheelColliders() {
        if (allWheelColliders_.empty()) allWheelColliders_ = Owner().GetAllInChildren<Wheel>(Include::Inactive);
        return allWheelColliders_;
    }
    void SetAllWheelColliders(std::vector<Ref<Zolt_WheelCollider>> wheels) { allWheelColliders_ = std::move(wheels); }

    /// By the position of the left wheels; the later axle wins a tie. Empty on a car with fewer than two axles.
    Ref<Zolt_Axle> FrontAxle();
    Ref<Zolt_Axle> RearAxle();

    /// Each call refills its list.
    const AxleList& PoweredAxles();
    const AxleList& BrakedAxles();
    const AxleList& SteeredAxles();
    const AxleList& HandbrakedAxles();

    static void Describe(TypeBuilder<Zolt_MainComponent>& type);

protected:
    void OnCreate() override;
    IZolt_AxleSet* AxleSet() const;

private:
    const AxleList& Refill(AxleList& list, IZolt_AxleSet::Role role);

    Ref<Rigidbody> rigid_;
    PartCache<Zolt_Input, Zolt_Engine, Zolt_Clutch, Zolt_Gearbox, Zolt_Differential, Zolt_Axles, Zolt_AeroDynamics,
              Zolt_Audio, Zolt_Lights, Zolt_Stability, Zolt_Damage, Zolt_Particles, Zolt_Customizer, Zolt_Lod,
              Zolt_OtherAddons>
        parts_;
    std::vector<Ref<Zolt_WheelCollider>> allWheelColliders_;
    // The registered axle manager as the interface, which the parts ask for several times a step: the cast across
    // to it is dear.
    mutable ObjectId axleSetOwner_;
    mutable IZolt_AxleSet* axleSet_ = nullptr;
    AxleList poweredAxles_;
    AxleList brakedAxles_;
    AxleList steeredAxles_;
    AxleList handbrakedAxles_;
};
