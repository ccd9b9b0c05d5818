#pragma once

#include "vehicle/core/component.h"

struct Sprite;

/// Whenever it is enabled, photographs the wheel sets, spoilers and sirens of the player's car into their previews,
/// whose textures must be render targets. The pictures are taken far below the world.
class Zolt_PreviewStudio final : public Zolt_UIComponent {
public:
    Color backdrop = kWhite;
    /// In the order of the car's sirens, which have no previews of their own.
    std::vector<std::shared_ptr<Sprite>> sirenPreviews;

    static void Describe(TypeBuilder<Zolt_PreviewStudio>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// `view` is the camera's rotation in the item's space.
    void Photograph(const SceneObject& item, Quat view, const std::shared_ptr<Sprite>& preview);

    Ref<SceneObject> booths_;
};
