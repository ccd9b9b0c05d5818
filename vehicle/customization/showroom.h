#pragma once

#include "engine/ui/pointer_handlers.h"
#include "vehicle/core/component.h"

class Zolt_Camera;
class Zolt_ShowroomCamera;

/// Puts a car on display and shows the customization menu in place of the driving view.
class Zolt_CustomizationDemo final : public Zolt_GenericComponent {
public:
    /// The scene's first active one; empty if there is none.
    static Ref<Zolt_CustomizationDemo> Instance();

    Ref<Zolt_CarController> vehicle;
    Ref<Zolt_ShowroomCamera> showroomCamera;
    Ref<Zolt_Camera> TavrinCamera;
    Ref<SceneObject> modificationCanvas;
    Ref<SceneObject> location;

    void EnableCustomization(Ref<Zolt_CarController> car);
    /// Also takes off what was only previewed.
    void DisableCustomization();

    static void Describe(TypeBuilder<Zolt_CustomizationDemo>& type);

private:
    void ShowShowroom(bool shown) const;

    static inline Ref<Zolt_CustomizationDemo> instance_;
};

/// Hands the player's car to the showroom, and then rests until that car has driven off.
class Zolt_CustomizationTrigger final : public Zolt_GenericComponent {
public:
    Ref<SceneObject> trigger;  ///< The marker, which is hidden while it rests.
    Ref<Zolt_CarController> vehicle;

    static void Describe(TypeBuilder<Zolt_CustomizationTrigger>& type);

private:
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnFrame() override;
    void EnableCustomization() const;
};

/// Opens the menu for a car that drives in, and leaves the car where it is.
class Zolt_CustomizationStation final : public Zolt_GenericComponent {
private:
    void OnTriggerEnter(Ref<Collider> other) override;
};

/// Lets a drag over its widget turn the showroom camera.
class Zolt_UI_MobileDrag final : public Zolt_UIComponent, public IDragHandler {
public:
    Ref<Zolt_ShowroomCamera> showroomCamera;

    void OnDrag(const UiPointerEvent& event) override;

    static void Describe(TypeBuilder<Zolt_UI_MobileDrag>& type);

private:
    void OnCreate() override;
};
