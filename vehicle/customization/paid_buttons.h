#pragma once

#include "vehicle/core/component.h"

class Button;
class LocalizedText;
class Text;
class Zolt_Customizer;
class Zolt_PaidItem;

/// Fits an item that the player owns. Any other is only previewed, and the buy button then offers it.
class Zolt_UI_PaidItem : public Zolt_UIComponent {
public:
    /// Its "money" variable, if it has one, takes the price.
    Ref<LocalizedText> buyButtonText;
    Ref<Button> buyButton;
    /// Shown when the player cannot afford the item. Optional, like the price tag.
    Ref<SceneObject> refusal;
    Ref<Text> priceTag;
    /// Optional too: shown on the one item of its row that the car wears or that was clicked last.
    Ref<SceneObject> chosenMark;

    void OnClick();

    static void Describe(TypeBuilder<Zolt_UI_PaidItem>& type);

protected:
    /// Null if the car has no such item.
    virtual Zolt_PaidItem* ItemOf(Zolt_Customizer& customizer) const = 0;
    virtual void Fit(Zolt_Customizer& customizer, bool owned) const = 0;
    virtual bool IsFitted(Zolt_Customizer& customizer) const = 0;

private:
    void OnEnable() override;
    void ShowPrice() const;
    void MarkAsChosen() const;
    void Purchase(Ref<Zolt_Customizer> customizer);
};

class Zolt_UI_Wheel final : public Zolt_UI_PaidItem {
public:
    int wheelIndex = 0;

    static void Describe(TypeBuilder<Zolt_UI_Wheel>& type);

private:
    Zolt_PaidItem* ItemOf(Zolt_Customizer& customizer) const override;
    void Fit(Zolt_Customizer& customizer, bool owned) const override;
    bool IsFitted(Zolt_Customizer& customizer) const override;
};

class Zolt_UI_Spoiler final : public Zolt_UI_PaidItem {
public:
    int index = 0;

    static void Describe(TypeBuilder<Zolt_UI_Spoiler>& type);

private:
    Zolt_PaidItem* ItemOf(Zolt_Customizer& customizer) const override;
    void Fit(Zolt_Customizer& customizer, bool owned) const override;
    bool IsFitted(Zolt_Customizer& customizer) const override;
};
