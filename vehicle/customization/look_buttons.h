#pragma once

#include "vehicle/core/component.h"

class UiImage;
struct Material;

// The menu's free choices of looks. Each acts on the player's car, and does nothing if that lacks the manager.

class Zolt_UI_Color final : public Zolt_UIComponent {
public:
    enum class PickedColor { Orange, Red, Green, Blue, Black, White, Cyan, Magenta, Pink, Custom };

    Ref<UiImage> colorImage;
    Color color = kWhite;  ///< For `Custom`.
    PickedColor pickedColor = PickedColor::Orange;

    Color GetColor() const;
    void OnClick();

    static void Describe(TypeBuilder<Zolt_UI_Color>& type);

private:
    void OnCreate() override;
};

/// Hands a window tint to the paint manager, which treats it like any body colour.
class Zolt_UI_ColorWindow final : public Zolt_UIComponent {
public:
    enum class PickedColor { Black1, Black2, Black3, Black4, Black5, Black6, Black7 };

    PickedColor pickedColor = PickedColor::Black1;

    /// Black, and nearly clear: 0.1 and 0.2 opaque for the first two, clear for the rest.
    Color GetColor() const;
    /// Tints the windows of the player's car through its window painters. The body keeps its paint.
    void OnClick();

    static void Describe(TypeBuilder<Zolt_UI_ColorWindow>& type);
};

class Zolt_UI_Siren final : public Zolt_UIComponent {
public:
    int index = 0;

    void Upgrade();

    static void Describe(TypeBuilder<Zolt_UI_Siren>& type);
};

class Zolt_UI_Neon final : public Zolt_UIComponent {
public:
    std::shared_ptr<Material> material;

    void Upgrade();

    static void Describe(TypeBuilder<Zolt_UI_Neon>& type);
};

class Zolt_UI_Decal final : public Zolt_UIComponent {
public:
    int location = 0;
    std::shared_ptr<Material> material;

    void Upgrade();
    void SetLocation(int newLocation) { location = newLocation; }

    static void Describe(TypeBuilder<Zolt_UI_Decal>& type);
};

/// Points every decal button at one side of the car.
class Zolt_UI_DecalSetLocation final : public Zolt_UIComponent {
public:
    int location = 0;
    /// Active while this side is the chosen one. Optional.
    Ref<SceneObject> chosenMark;

    void Upgrade();
    void SetLocation(int newLocation) { location = newLocation; }

    static void Describe(TypeBuilder<Zolt_UI_DecalSetLocation>& type);
};

class Zolt_UI_DeleteCustomization final : public Zolt_UIComponent {
public:
    void OnClick();

    static void Describe(TypeBuilder<Zolt_UI_DeleteCustomization>& type);
};
