#pragma once

#include "engine/ui/dropdown.h"
#include "vehicle/core/component.h"

// Each works with the dropdown on its own object. `Init` applies the stored choice, once a run.

/// The options are automatic, automatic with D-N-R-P, and manual. The choice goes to every car that the player takes.
class Zolt_UI_SetGearbox final : public Zolt_UIComponent {
public:
    static int Gearbox();
    static void Init();
    static void SetGearbox(int index);
    static void GetGearbox(int index);

    static void Describe(TypeBuilder<Zolt_UI_SetGearbox>& type);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateDropdown(); }
    static void UpdateVehicle() { SetGearbox(Gearbox()); }
    void UpdateDropdown();
};

class Zolt_UI_SetMobileController final : public Zolt_UIComponent {
public:
    static int MobileController();
    static void Init() { StaticSetMobileController(MobileController()); }
    static void StaticSetMobileController(int index);
    static void SetMobileController(int index);

    static void Describe(TypeBuilder<Zolt_UI_SetMobileController>& type);

private:
    void OnEnable() override;
};

class Zolt_UI_SetQuality final : public Zolt_UIComponent {
public:
    Ref<Dropdown> dropdown;

    /// -1 until one is stored.
    static int Quality();
    static void Init();
    static void SetQualityLevel(Ref<Dropdown> source);

    static void Describe(TypeBuilder<Zolt_UI_SetQuality>& type);

private:
    void OnEnable() override;
};

/// The options are on and off. The choice is not stored.
class Zolt_UI_SetAudio final : public Zolt_UIComponent {
public:
    Ref<Dropdown> dropdown;

    static void SetAudio(Ref<Dropdown> source);

    static void Describe(TypeBuilder<Zolt_UI_SetAudio>& type);

private:
    void OnEnable() override;
};

class Zolt_UI_SetBehaviorType final : public Zolt_UIComponent {
public:
    static void Describe(TypeBuilder<Zolt_UI_SetBehaviorType>& type);

private:
    void OnEnable() override;
};
