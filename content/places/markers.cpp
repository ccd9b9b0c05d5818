/*
 * Builds the signs and triggers that show the player where something can be done. The pieces
 * stack: a ground ring alone, a trigger with such a ring, and a standing spot that adds a floating
 * card. The ring's mesh is one shared white unit circle, which each marker scales to its radius
 * and tints with its own material. The functions that make triggers return the object that holds
 * the collider, so that callers can add their own component beside it.
 */
#include "content/places/markers.h"

#include "content/meshes/mesh_builder.h"
#include "content/ui/ui_kit.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"

namespace {

/// White, and a metre in radius: a bright rim round a faint disc, and a glow that rises from the rim.
std::shared_ptr<Mesh> MakeRing() {
    constexpr int kSides = 40;
    constexpr Vec3 kLift{0, 0.03f, 0};
    constexpr Vec3 kGlow{0, 0.55f, 0};
    MeshBuilder mesh;
    // The faint disc ends at 0.88, where the rim begins, so the two do not overlap. The small lift
    // keeps both off the ground's surface.
    mesh.Paint(kWhite.WithAlpha(0.22f)).Disc(kLift, kUp, 0.88f, kSides);
    mesh.Paint(kWhite).Lathe(kLift, {{1, 0}, {0.88f, 0}}, kSides);
    // Sides are 9 degrees apart, so side 10 is a quarter of the way round.
    const auto rim = [&](int side) { return kLift + AngleAxis(360.0f * side / kSides, kUp) * kForward; };
    mesh.Paint(kWhite.WithAlpha(0.45f));
    // The last panel ends at `rim(40)`, which is 360 degrees and closes the circle.
    for (int side = 0; side < kSides; ++side) {
        mesh.Gradient(rim(side), rim(side) + kGlow, rim(side + 1) + kGlow, rim(side + 1), kWhite.WithAlpha(0));
    }
    return mesh.Build();
}

}  // namespace

SceneObject& AddGroundMarker(SceneObject& parent, Color color, float radius) {
    SceneObject& marker = parent.AddChild("Ground Marker");
    // Only x and z are scaled, so the glow stays 0.55 m high round a ring of any radius.
    marker.SetLocalScale({radius, 1, radius});
    // Double-sided, so that the glow's far wall is seen from within the ring too.
    const auto material = std::make_shared<Material>(Material{
        .color = color, .shading = Shading::Unlit, .blend = Blend::Alpha, .doubleSided = true, .depthBias = 2});
    MeshRenderer::AddTo(marker, Resources::Shared("Marker Ring", MakeRing), {material}).maxDistance = 150;
    return marker;
}

SceneObject& AddMarkerLabel(SceneObject& parent, const LocalizedString& text, std::string_view icon, Color color,
                            float height) {
    SceneObject& card = UiKit::WorldCard(parent, "Marker Label", kUp * height);
    // Hides the card once the camera is close.
    card.Get<Canvas>()->minDistance = kMarkerNearDistance;
    SceneObject& row = UiKit::Row(card, "Row");
    UiKit::Icon(row, icon, 28, color);
    UiKit::Label(row, text, Theme::kTitle);
    return card;
}

SceneObject& AddTriggerBox(SceneObject& parent, std::string name, const Pose& pose, Vec3 size) {
    SceneObject& object = parent.AddChild(std::move(name), pose.position, pose.rotation);
    auto& trigger = object.Add<BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetSize(size);
    // A box is centred on its origin, so it is raised by half its height to stand on the pose.
    trigger.SetCenter(kUp * (size.y / 2));
    return object;
}

SceneObject& AddTriggerRing(SceneObject& parent, std::string name, const Pose& pose, float radius, float height,
                            Color color) {
    SceneObject& object = parent.AddChild(std::move(name), pose.position, pose.rotation);
    // An upright capsule whose round ends lie wholly below the ground and above the height.
    auto& trigger = object.Add<CapsuleCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(radius);
    // A radius of 1.2 and a height of 2.5 give a capsule 4.9 m tall centred at 1.25, from -1.2 to
    // 3.7. Its straight part runs from 0 to 2.5, so the trigger has its full width wherever a
    // player stands.
    trigger.SetHeight(height + 2 * radius);
    trigger.SetCenter(kUp * (height / 2));
    AddGroundMarker(object, color, radius);
    return object;
}

SceneObject& AddStandingSpot(SceneObject& parent, std::string name, const Pose& pose, const LocalizedString& text,
                             std::string_view icon, Color color) {
    constexpr float kRadius = 1.2f;
    constexpr float kHeight = 2.5f;
    SceneObject& spot = AddTriggerRing(parent, std::move(name), pose, kRadius, kHeight, color);
    AddMarkerLabel(spot, text, icon, color);
    return spot;
}
