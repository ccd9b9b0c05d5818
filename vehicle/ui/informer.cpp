/*
 * Shows each announced text at full strength, then fades it out and hides it.
 */
#include "vehicle/ui/informer.h"

#include "engine/ui/text.h"
#include "vehicle/core/events.h"

void Zolt_UI_Informer::OnCreate() { Zolt_Events::OnZoltUIInformer->Add(this, &Zolt_UI_Informer::Display); }

void Zolt_UI_Informer::Display(const std::string& text) {
    if (!IsActiveAndEnabled()) return;
    informerText->text = text;
    // The earlier routine would otherwise hide the new text when its own time ran out.
    StopRoutine(showing_);
    showing_ = StartRoutine(ShowAndFade());
}

Routine Zolt_UI_Informer::ShowAndFade() {
    constexpr float kFadeSeconds = 0.3f;
    toast->Owner().SetActive(true);
    for (float left = seconds; left > 0; left -= Time::RealDelta()) {
        // Stays at 1 until the last 0.3 seconds; with 0.15 left it is 0.5.
        toast->alpha = Clamp01(left / kFadeSeconds);
        co_await NextFrame();
    }
    toast->Owner().SetActive(false);
}

void Zolt_UI_Informer::Describe(TypeBuilder<Zolt_UI_Informer>& type) {
    using Self = Zolt_UI_Informer;
    type.Field("toast", &Self::toast).Field("informerText", &Self::informerText).Field("seconds", &Self::seconds);
}
