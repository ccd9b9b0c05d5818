#pragma once

#include "vehicle/core/car_controller.h"

class Zolt_AI;
class Zolt_BodyTilt;
class Zolt_Exhausts;
class Zolt_Exterior_Cameras;
class Zolt_FuelTank;
class Zolt_Limiter;
class Zolt_Nos;
class Zolt_Recorder;
class Zolt_TrailerAttacher;
class Zolt_Visual_Dashboard;
class Zolt_WheelBlur;

/// Holds a car's add-ons as its children. The getter of one that the car lacks is empty.
class Zolt_OtherAddons final : public Zolt_Component {
public:
    /// An add-on's `RegisterWith`. On a car without a holder, the add-on is disabled.
    template <class T>
    static void Register(Zolt_CarController& car, T& addon) {
        if (const Ref<Zolt_OtherAddons> holder = car.OtherAddonsManager()) {
            holder->addons_.Set(addon);
        } else {
            addon.SetEnabled(false);
        }
    }

    /// That add-on of a car, which need not have a holder.
    template <class T>
    static Ref<T> Of(Zolt_CarController& car) {
        const Ref<Zolt_OtherAddons> holder = car.OtherAddonsManager();
        return holder ? holder->Addon<T>() : nullptr;
    }

    /// The add-on that has registered, or else one directly below the holder.
    template <class T>
    Ref<T> Addon() {
        return addons_.Get<T>(Owner());
    }
    template <class T>
    bool HasRegistered() const {
        return addons_.Holds<T>();
    }
    /// As `Zolt_MainComponent::FindPart`.
    template <class T>
    Zolt_Component* FindAddon() const {
        return addons_.Find<T, Zolt_Component>(Owner());
    }

    // Templates only so that a caller needs just the headers of the add-ons that it uses.
    // clang-format off
    template <class T = Zolt_Nos> Ref<T> Nos() { return Addon<T>(); }
    template <class T = Zolt_Visual_Dashboard> Ref<T> Dashboard() { return Addon<T>(); }
    template <class T = Zolt_Exterior_Cameras> Ref<T> ExteriorCameras() { return Addon<T>(); }
    template <class T = Zolt_Exhausts> Ref<T> Exhausts() { return Addon<T>(); }
    template <class T = Zolt_AI> Ref<T> AI() { return Addon<T>(); }
    template <class T = Zolt_Recorder> Ref<T> Recorder() { return Addon<T>(); }
    template <class T = Zolt_TrailerAttacher> Ref<T> TrailAttacher() { return Addon<T>(); }
    template <class T = Zolt_Limiter> Ref<T> Limiter() { return Addon<T>(); }
    template <class T = Zolt_WheelBlur> Ref<T> WheelBlur() { return Addon<T>(); }
    template <class T = Zolt_FuelTank> Ref<T> FuelTank() { return Addon<T>(); }
    template <class T = Zolt_BodyTilt> Ref<T> BodyTilt() { return Addon<T>(); }
    // clang-format on

    static void Describe(TypeBuilder<Zolt_OtherAddons>& type);

private:
    void RegisterWith(Zolt_CarController& car) override { car.SetPart(*this); }

    PartCache<Zolt_Nos, Zolt_Visual_Dashboard, Zolt_Exterior_Cameras, Zolt_Exhausts, Zolt_AI, Zolt_Recorder,
              Zolt_TrailerAttacher, Zolt_Limiter, Zolt_WheelBlur, Zolt_FuelTank, Zolt_BodyTilt>
        addons_;
};
