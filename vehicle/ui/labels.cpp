/*
 * Turns world labels parallel to the view each frame, and writes the version into the credits text
 * on enable.
 */
#include "vehicle/ui/labels.h"

#include "engine/render/camera.h"
#include "engine/ui/localization.h"
#include "engine/ui/text.h"
#include "vehicle/core/zolt.h"

void Zolt_UI_3DText::OnFrame() {
    // Copies the camera's rotation rather than aiming at its position; without a main camera the
    // label keeps its last rotation.
    if (const Ref<Camera> camera = Camera::Main()) Owner().SetRotation(camera->Owner().Rotation());
}

void Zolt_UI_CreditsText::OnEnable() {
    if (!text) text = Owner().Get<Text>();
    if (!text) return;
    text->SetText(LocalizedString("settings.credits").With("version", std::string(Zolt_Version::version)).Resolve());
}

void Zolt_UI_CreditsText::Describe(TypeBuilder<Zolt_UI_CreditsText>& type) {
    type.Field("text", &Zolt_UI_CreditsText::text);
}
