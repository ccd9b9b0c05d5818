/*
 * Builds the look and the collider of one gate leaf from its plan. AddGateLeaf picks a barred or a
 * slatted mesh, both drawn from x = 0 along +x, and puts it with a box collider on a child object
 * in the closed pose. Nothing here moves the leaf.
 */
#include "content/city/gate_leaf.h"

#include "content/materials.h"
#include "content/scenery/scenery.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace City {
namespace {

constexpr float kHeight = 1.8f;

/// Bars that rise towards the middle of the opening.
void Bars(MeshBuilder& mesh, const GateLeaf& leaf) {
    const float middle = leaf.length / 2;
    for (const float y : {0.2f, 0.7f, 1.45f})
        mesh.Paint(leaf.color).Box({middle, y, 0}, {leaf.length - 0.04f, 0.08f, 0.07f});
    for (const float offset : SpreadEvery(leaf.length, 0.22f)) {
        const float x = middle + offset;
        // The tops rise from 1.6 m at the hinge through 1.85 m half way to 2.1 m at the free end.
        const float top = 1.6f + 0.5f * glm::smoothstep(0.0f, leaf.length, x);
        mesh.Paint(leaf.color).Cylinder({x, 0.1f, 0}, {x, top, 0}, 0.03f, 4, Caps::None);
        mesh.Paint(Palette::kYellow).Cone({x, top, 0}, {x, top + 0.16f, 0}, 0.055f, 0, 4, Caps::None);
    }
}

void Slats(MeshBuilder& mesh, const GateLeaf& leaf) {
    const Vec3 middle{leaf.length / 2, kHeight / 2 + 0.05f, 0};
    for (const float y : Spread(kHeight - 0.1f, 7))
        mesh.Paint(leaf.color).Box(middle + kUp * y, {leaf.length - 0.1f, 0.19f, 0.05f});
    for (const float x : {0.05f, middle.x, leaf.length - 0.05f}) {
        mesh.Paint(Palette::kIron).Block({x, 0.02f, 0}, {0.1f, kHeight + 0.05f, 0.1f});
    }
}

}  // namespace

SceneObject& AddGateLeaf(SceneObject& parent, const GateLeaf& leaf) {
    // Any movement at all makes it a sliding leaf; rotateAmount plays no part in the choice.
    const bool slides = leaf.moveAmount != Vec3();
    MeshBuilder mesh;
    (slides ? Slats : Bars)(mesh, leaf);

    SceneObject& object = parent.AddChild(slides ? "Sliding leaf" : "Swinging leaf");
    object.SetWorldPose(leaf.closed);
    MeshRenderer::AddTo(object, mesh.Build(), {Materials::Matte()}).maxDistance = 200;
    auto& collider = object.Add<BoxCollider>();
    // The pose is at one end of the leaf, so the box is shifted by half the length.
    collider.SetCenter({leaf.length / 2, kHeight / 2, 0});
    collider.SetSize({leaf.length, kHeight, 0.2f});
    return object;
}

}  // namespace City
