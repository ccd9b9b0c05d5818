#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

/// Draws a mesh at its object's pose and scale, for the cameras that see the object's layer.
class MeshRenderer final : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    /// One slot for each submesh; a submesh without a material is not drawn. Others may share these: to change the look
    /// of this renderer alone, use `OwnMaterial`.
    std::vector<std::shared_ptr<Material>> materials;

    /// Every caster near the camera is drawn twice: turn this off for the ground and for small or enclosed things.
    bool castShadows = true;
    bool receiveShadows = true;

    /// Drawn while the distance from a perspective camera is in [minDistance, maxDistance), both scaled by the quality
    /// level. It is measured to the centre of the bounds. For an orthographic camera it counts as 0.
    float minDistance = 0;
    float maxDistance = kAnyDistance;
    /// Measures that distance to this object instead. Detail levels that share one change over without gap or overlap.
    Ref<SceneObject> distanceAnchor;

    static constexpr float kAnyDistance = 1e9f;

    /// Adds a renderer to `object`.
    static MeshRenderer& AddTo(SceneObject& object, std::shared_ptr<Mesh> mesh,
                               std::vector<std::shared_ptr<Material>> materials);

    /// The slot's material, first replaced by a copy unless it is this renderer's own already. Null for an empty slot.
    std::shared_ptr<Material> OwnMaterial(int slot = 0);

    /// Empty without geometry. Works on inactive objects and templates too.
    Bounds WorldBounds() const;

    static void Describe(TypeBuilder<MeshRenderer>& type);

private:
    friend class Visibility;

    /// What follows from the object's transform, kept because most objects never move.
    struct Placement {
        Mat4 matrix;
        Bounds localBounds;
        Bounds bounds;
        bool stale = true;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged(SceneObject&) override { placement_.stale = true; }

    const Placement& CurrentPlacement() const;

    std::vector<std::shared_ptr<Material>> ownMaterials_;
    mutable Placement placement_;
};
