/*
 * Photographs the wheels, spoilers and sirens of the player's car into the textures of their
 * preview sprites. On enable it builds a row of booths far below the origin, one for each item
 * with a sprite to fill. Each holds bare copies of the item's meshes and a camera that is told to
 * render once. Disabling destroys the booths.
 */
#include "vehicle/customization/preview_studio.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/sprite.h"
#include "vehicle/customization/accessories.h"
#include "vehicle/customization/customizer.h"
#include "vehicle/customization/wheel_manager.h"

namespace {

constexpr Vec3 kStudioPosition{0, -500, 0};
constexpr float kBoothSpacing = 10;
constexpr float kCameraDistance = 3;
constexpr float kMargin = 1.12f;

/// Copies only the looks, so that none of the item's behaviour runs. Returns their bounds in the stand's parent.
Bounds Exhibit(const SceneObject& item, SceneObject& stand) {
    Bounds bounds;
    for (const Ref<MeshRenderer> part : item.GetAllInChildren<MeshRenderer>()) {
        // Relative to the item, so that its own place and heading in the world drop out.
        const Pose pose = item.WorldPose().Inverse() * part->Owner().WorldPose();
        MeshRenderer::AddTo(stand.AddChild("Part", pose.position, pose.rotation), part->mesh, part->materials);
        for (const Vertex& vertex : part->mesh->Data().vertices) {
            // Turned with the stand, since the framing needs the item's size as the camera sees
            // it.
            bounds.Include(stand.LocalRotation() * pose.TransformPoint(vertex.position));
        }
    }
    return bounds;
}

}  // namespace

void Zolt_PreviewStudio::OnEnable() {
    const Ref<Zolt_Customizer> customizer = Zolt_Customizer::OfPlayerVehicle();
    if (!customizer) return;
    booths_ = SceneObject::Create("Preview Booths");
    booths_->SetLocalPosition(kStudioPosition);

    if (const auto wheels = customizer->WheelManager()) {
        for (const auto& set : wheels->wheelCollection) {
            if (set.model) Photograph(*set.model, FromEuler(0, 105, 0), set.preview);
        }
    }
    const Quat fromBehind = FromEuler(16, 38, 0);
    if (const auto spoilers = customizer->SpoilerManager()) {
        for (const auto& spoiler : spoilers->spoilers) {
            if (spoiler.model) Photograph(spoiler.model->Owner(), fromBehind, spoiler.preview);
        }
    }
    if (const auto sirens = customizer->SirenManager()) {
        // Sprites for sirens come from this component's own list, paired by index. Extras on
        // either side are skipped.
        for (size_t i = 0; i < std::min(sirens->sirens.size(), sirenPreviews.size()); ++i) {
            if (sirens->sirens[i]) Photograph(sirens->sirens[i]->Owner(), fromBehind, sirenPreviews[i]);
        }
    }
}

void Zolt_PreviewStudio::OnDisable() {
    if (booths_) booths_->Destroy();
}

void Zolt_PreviewStudio::Photograph(const SceneObject& item, Quat view, const std::shared_ptr<Sprite>& preview) {
    if (!preview || !preview->texture) return;
    // The spacing counts the booths already there: the first stands at 0 and the fourth at 30.
    SceneObject& booth =
        booths_->AddChild(item.Name(), kRight * (kBoothSpacing * static_cast<float>(booths_->ChildCount())));
    // The item is turned by the inverse of the view and the camera is not, so the bounds' width
    // and height are the picture's too.
    const Bounds bounds = Exhibit(item, booth.AddChild("Stand", {}, glm::conjugate(view)));

    auto& camera = booth.AddChild("Camera", bounds.Center() - kForward * kCameraDistance).Add<Camera>();
    camera.SetEnabled(false);
    camera.targetTexture = preview->texture;
    camera.orthographic = true;  // Which also gives even light at any hour.
    // Half the height that holds the item, with 12% to spare. An item 2 wide and 0.5 high at
    // aspect 2 needs max(0.5, 1), which gives 0.56. That shows 1.12 to each side, for a half-width
    // of 1.
    camera.orthographicSize = kMargin * std::max(bounds.Size().y, bounds.Size().x / camera.Aspect()) / 2;
    // The camera stands 3 before the centre, so the view ends 3 behind it.
    camera.farClip = 2 * kCameraDistance;
    camera.backgroundColor = backdrop;
    camera.Render();
}

void Zolt_PreviewStudio::Describe(TypeBuilder<Zolt_PreviewStudio>& type) {
    type.Field("backdrop", &Zolt_PreviewStudio::backdrop).Field("sirenPreviews", &Zolt_PreviewStudio::sirenPreviews);
}
