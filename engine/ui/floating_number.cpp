/*
 * Copies an inactive pattern into a popup and animates the copy until it destroys itself. `Spawn`
 * fills in the text, activates the copy and starts `Float`, which moves, scales and fades it frame
 * by frame. `floating_` tells a running popup from its pattern.
 */
#include "engine/ui/floating_number.h"

#include "engine/animation/ease.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace {

// As shares of the lifetime.
constexpr float kPopEnd = 0.15f;
constexpr float kFadeStart = 0.65f;

}  // namespace

bool FloatingNumber::IsInWorld() const { return static_cast<bool>(Owner().Get<Canvas>()); }

FloatingNumber& FloatingNumber::Spawn(std::string text) const {
    SceneObject& popup = IsInWorld() ? Owner().Copy(Owner().WorldPose()) : Owner().Copy(Owner().Parent());
    popup.GetInChildren<Text>()->text = std::move(text);
    RectTransform::Of(popup).ignoreLayout = true;
    popup.SetActive(true);

    FloatingNumber& number = *popup.Get<FloatingNumber>();
    if (popup.ActiveInHierarchy()) {
        // Set only on the copy, so that `OnDisable` destroys a popup cut short but spares the
        // pattern.
        number.floating_ = true;
        number.StartRoutine(number.Float());
    } else {
        popup.Destroy();
    }
    return number;
}

FloatingNumber& FloatingNumber::Spawn(Vec3 position, std::string text) const {
    FloatingNumber& number = Spawn(std::move(text));
    // `IsInWorld` asks the pattern, which is of the same kind as its copy.
    if (!IsInWorld()) Ui::UpdateLayout();  // Or its first layout would move it by its anchors.
    number.Owner().SetPosition(position);
    return number;
}

void FloatingNumber::OnDisable() {
    if (floating_) Owner().Destroy();
}

Routine FloatingNumber::Float() {
    const Vec3 scale = Owner().LocalScale();
    float risen = 0;
    for (float age = 0; age < lifetime; age += Time::Delta()) {
        const float t = age / lifetime;
        const float height = rise * scale.y * Eased(Ease::OutQuad, t);
        // Adds only the rise since the last frame, so a position set after the routine began, as
        // `Spawn` does, is kept.
        Owner().SetLocalPosition(Owner().LocalPosition() + kUp * (height - std::exchange(risen, height)));
        Owner().SetLocalScale(scale * Eased(Ease::OutBack, InverseLerp(0, kPopEnd, t)));
        // The bounds run backwards, so alpha falls as time passes: at t = 0.825 it is 0.5, and at
        // 1 it is 0.
        Owner().Get<CanvasGroup>()->alpha = InverseLerp(1, kFadeStart, t);
        co_await NextFrame();
    }
    Owner().Destroy();
}

void FloatingNumber::Describe(TypeBuilder<FloatingNumber>& type) {
    type.Field("lifetime", &FloatingNumber::lifetime).Field("rise", &FloatingNumber::rise);
}
