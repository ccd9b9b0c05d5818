/*
 * Gives a car's mirror a camera that looks back, and swaps the pane between its own metal and that
 * camera's picture. `Fit` wires both up with the camera off. From then on `OnLateFrame` compares
 * the wanted state with the camera's enabled flag, the one record of what is showing, and changes
 * camera and material together.
 */
#include "content/cars/rear_view_mirror.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "vehicle/camera/vehicle_camera.h"
#include "vehicle/core/scene_manager.h"

namespace {

// A pane about four and a half times as wide as it is high, which shows a wide strip of the road behind.
constexpr int kPictureWidth = 288;
constexpr int kPictureHeight = 64;
constexpr float kFieldOfView = 11;
constexpr float kLookDown = 3;
constexpr float kNearClip = 0.05f;
// Far enough for a car that follows, and no further: every metre more is more scenery to draw.
constexpr float kFarClip = 250;

bool IsDriversView(const Zolt_CarController& car) {
    const Ref<Zolt_SceneManager> scene = Zolt_SceneManager::Instance();
    const Ref<Zolt_Camera> view = scene->activePlayerCamera;
    return scene->activePlayerVehicle == Ref(&car) && view && view->IsActiveAndEnabled() && view->isRendering &&
           view->cameraMode == Zolt_Camera::CameraMode::FPS;
}

}  // namespace

bool RearViewMirror::IsShowing() const { return camera && camera->Enabled(); }

RearViewMirror& RearViewMirror::Fit(Zolt_CarController& car, MeshRenderer& glass, int slot, LayerMask layers) {
    SceneObject& lens = glass.Owner().AddChild("Mirror Camera");
    // Starts from the car's rotation and not from the glass's, so a tilted pane does not misaim
    // the camera; the half turn about y makes it look back.
    lens.SetRotation(car.Owner().Rotation() * FromEuler(kLookDown, 180, 0));
    auto& camera = lens.Add<Camera>();
    // Matches the metal that is still in the slot, so `IsShowing` is right before the first frame.
    camera.SetEnabled(false);
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = kNearClip;
    camera.farClip = kFarClip;
    camera.cullingMask = layers;
    camera.targetTexture = Texture::RenderTarget(kPictureWidth, kPictureHeight);

    auto& mirror = glass.Owner().Add<RearViewMirror>();
    mirror.car = car;
    mirror.camera = camera;
    mirror.glass = glass;
    mirror.slot = slot;
    // Taken before the first swap, as it is what the pane gets back when the driver's view ends.
    mirror.metal = glass.materials.at(slot);
    // Unlit, because the picture already contains the light of the scene and would otherwise be
    // shaded twice.
    mirror.picture = std::make_shared<Material>(
        Material{.name = "Rear view", .texture = camera.targetTexture, .shading = Shading::Unlit});
    return mirror;
}

void RearViewMirror::OnLateFrame() {
    if (!car || !camera || !glass) return;
    const bool show = IsDriversView(*car);
    if (show == IsShowing()) return;
    camera->SetEnabled(show);
    glass->materials.at(slot) = show ? picture : metal;
}

void RearViewMirror::Describe(TypeBuilder<RearViewMirror>& type) {
    type.Field("car", &RearViewMirror::car)
        .Field("camera", &RearViewMirror::camera)
        .Field("glass", &RearViewMirror::glass)
        .Field("slot", &RearViewMirror::slot)
        .Field("metal", &RearViewMirror::metal)
        .Field("picture", &RearViewMirror::picture)
        .Property("IsShowing", &RearViewMirror::IsShowing);
}
