#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Throws a picture along its object's +z onto the opaque surfaces that face it inside a box. It uses the material's
/// colour and texture; an additive or unlit material glows, and any other is lit like the surface.
class DecalProjector final : public Component {
public:
    /// Without one, or with a clear colour, nothing is drawn.
    std::shared_ptr<Material> material;
    /// The picture's width and height, and how deep it reaches. The object's scale applies.
    Vec3 size{1};
    /// The centre of the box.
    Vec3 offset{0, 0, 0.5f};
    float drawDistance = 60;
    /// If set, only renderers on or below this object take the picture.
    Ref<SceneObject> onlyOn;
    /// If set, renderers on or below this object do not.
    Ref<SceneObject> notOn;

    static void Describe(TypeBuilder<DecalProjector>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};
