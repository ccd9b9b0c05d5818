#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

class Camera;
class MeshRenderer;
class Zolt_CarController;

/// The mirror on the windscreen shows what is behind while the player looks from this car's seat: a small camera that
/// looks back draws into its glass. From anywhere else the glass is plain metal, and nothing is drawn for it.
class RearViewMirror final : public Component {
public:
    Ref<Zolt_CarController> car;
    Ref<Camera> camera;
    Ref<MeshRenderer> glass;
    /// The slot of `glass` that holds the pane.
    int slot = 0;
    std::shared_ptr<Material> metal;
    std::shared_ptr<Material> picture;

    /// True while the picture is on the glass.
    bool IsShowing() const;

    /// Adds the camera and the picture behind the glass of a car's mirror, which faces the driver along its +z.
    static RearViewMirror& Fit(Zolt_CarController& car, MeshRenderer& glass, int slot, LayerMask layers);

    static void Describe(TypeBuilder<RearViewMirror>& type);

private:
    void OnLateFrame() override;
};
