#pragma once

#include "vehicle/core/component.h"

class CanvasGroup;
class Text;

/// Shows each text of `Zolt_Events::OnZoltUIInformer` for a moment. A new one replaces the last.
class Zolt_UI_Informer final : public Zolt_UIComponent {
public:
    /// On another object, which is active only while there is something to read.
    Ref<CanvasGroup> toast;
    Ref<Text> informerText;
    float seconds = 2.5f;

    static void Describe(TypeBuilder<Zolt_UI_Informer>& type);

private:
    void OnCreate() override;
    void Display(const std::string& text);
    Routine ShowAndFade();

    RoutineHandle showing_;
};
