#pragma once

#include "vehicle/core/component.h"

class Text;

/// Keeps a label in the world facing the camera.
class Zolt_UI_3DText final : public Zolt_UIComponent {
public:
    static void Describe(TypeBuilder<Zolt_UI_3DText>&) {}

private:
    void OnFrame() override;
};

class Zolt_UI_CreditsText final : public Zolt_UIComponent {
public:
    Ref<Text> text;

    static void Describe(TypeBuilder<Zolt_UI_CreditsText>& type);

private:
    void OnEnable() override;
};
