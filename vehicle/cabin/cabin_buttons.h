#pragma once

#include "vehicle/core/scene_manager.h"

class Zolt_ExteriorMirror;
class Zolt_JumpMode;
class Zolt_WiperController;

/// The first active `T` of the player's car, which is searched only when the car changes. Empty on foot.
template <class T>
class PlayerCarPart {
public:
    Ref<T> Get() {
        const Ref<Zolt_CarController> car = Zolt_SceneManager::Instance()->activePlayerVehicle;
        if (std::exchange(car_, car) != car) part_ = car ? car->Owner().GetInChildren<T>() : nullptr;
        return part_;
    }

private:
    Ref<Zolt_CarController> car_;
    Ref<T> part_;
};

/// Works something in the player's car when the button on its object is clicked. On foot it does nothing.
class Zolt_CabinButton : public Component {
protected:
    void OnCreate() override;

private:
    virtual void OnClick(Zolt_CarController& car) = 0;
};

/// One with two pictures.
class Zolt_TwoStateButton : public Zolt_CabinButton {
public:
    Ref<SceneObject> offMode;
    Ref<SceneObject> onMode;

    static void Describe(TypeBuilder<Zolt_TwoStateButton>& type);

protected:
    void Show(bool on);
};

class Zolt_MirrorButton final : public Zolt_TwoStateButton {
private:
    void OnClick(Zolt_CarController& car) override;
    void OnFrame() override;

    PlayerCarPart<Zolt_ExteriorMirror> mirror_;
};

class Zolt_WiperButton final : public Zolt_TwoStateButton {
private:
    void OnClick(Zolt_CarController& car) override;
    void OnFrame() override;

    PlayerCarPart<Zolt_WiperController> wipers_;
};

class Zolt_JumpModeButton final : public Zolt_TwoStateButton {
private:
    void OnClick(Zolt_CarController& car) override;
    void OnFrame() override;

    PlayerCarPart<Zolt_JumpMode> jump_;
};

class Zolt_SirenButton final : public Zolt_TwoStateButton {
private:
    void OnClick(Zolt_CarController& car) override;
    void OnEnable() override;
};

class Zolt_EngineToggle final : public Zolt_TwoStateButton {
private:
    void OnClick(Zolt_CarController& car) override;
    void OnFrame() override;
};

class Zolt_LightButton final : public Zolt_TwoStateButton {
public:
    enum class Switch { LowBeam, HighBeam, IndicatorLeft, IndicatorRight, Hazard };

    Switch works = Switch::LowBeam;

    static void Describe(TypeBuilder<Zolt_LightButton>& type);

private:
    void OnClick(Zolt_CarController& car) override;
    void OnFrame() override;
};

/// Switches one of the driving aids of the player's car, through the command that the car answers.
class Zolt_AidButton final : public Zolt_TwoStateButton {
public:
    enum class Aid { ABS, ESP, TCS, SteeringHelper, TractionHelper, AngularDragHelper, TurnHelper };

    Aid works = Aid::ABS;

    static void Describe(TypeBuilder<Zolt_AidButton>& type);

private:
    void OnClick(Zolt_CarController& car) override;
    void OnFrame() override;
};

/// Switches all cars between the normal and the drift preset. With any other preset it shows neither picture.
class Zolt_DriftModeToggle final : public Component {
public:
    Ref<SceneObject> normalMode;
    Ref<SceneObject> driftMode;

    static void Describe(TypeBuilder<Zolt_DriftModeToggle>& type);

private:
    void OnCreate() override;

    void Refresh();
};
