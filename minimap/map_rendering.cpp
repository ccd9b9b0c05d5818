/*
 * Shows the two map textures, and draws cameras at a chosen rate. The settings asset holds a
 * texture for each map; the images pick theirs up at creation and fit it to their size on screen
 * in each late frame. MapRenderCamera draws through a routine or, at rate 0, in OnFrame.
 */
#include "minimap/map_rendering.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"

namespace Quillfen::MinimapSystem {
namespace {

/// As of the last layout. A camera draws into the texture anew, so what it held only bridges the change.
void FitTextureToPixels(SceneObject& picture) {
    const std::shared_ptr<Texture>& texture = picture.Get<RawImage>()->texture;
    const Vec2 shown = glm::round(RectTransform::Of(picture).ScreenRect().Size());
    if (!texture || std::min(shown.x, shown.y) < 1) return;  // Not laid out yet.
    const Vec2 wanted = glm::min(shown, Vec2(Texture::kMaxSize));
    // Compared first, so that an unchanged layout costs no resize.
    if (wanted != texture->Size()) texture->Resize(static_cast<int>(wanted.x), static_cast<int>(wanted.y));
}

}  // namespace

void MinimapSettings::Describe(TypeBuilder<MinimapSettings>& type) {
    type.Field("LargeMapTexture", &MinimapSettings::LargeMapTexture)
        .Field("MinimapTexture", &MinimapSettings::MinimapTexture);
}

std::shared_ptr<Texture> MapTexture(std::shared_ptr<Texture> MinimapSettings::*which) {
    const Ref<MinimapSettings> settings = MinimapSettings::GetInstance();
    return settings ? (*settings).*which : nullptr;
}

void MinimapRenderImage::OnCreate() { Owner().Get<RawImage>()->texture = MapTexture(&MinimapSettings::MinimapTexture); }
void MinimapRenderImage::OnLateFrame() { FitTextureToPixels(Owner()); }

void LargeMapRenderImage::OnCreate() {
    Owner().Get<RawImage>()->texture = MapTexture(&MinimapSettings::LargeMapTexture);
}
void LargeMapRenderImage::OnLateFrame() { FitTextureToPixels(Owner()); }

void MapRenderCamera::OnCreate() {
    camera_ = Owner().Get<Camera>();
    // Switched off so that it draws only when Render is called below.
    camera_->SetEnabled(false);
}

void MapRenderCamera::OnEnable() {
    // A rate of 30 waits 1/30 s between renders. A negative rate starts no routine, and OnFrame
    // passes it over too, so nothing is drawn.
    if (updateRate > 0) renderRoutine_ = StartRoutine(RenderEvery(1 / static_cast<float>(updateRate)));
}

void MapRenderCamera::OnFrame() {
    if (updateRate == 0) camera_->Render();
}

Routine MapRenderCamera::RenderEvery(float seconds) {
    while (true) {
        // Draws before the first wait, so a fresh picture does not take a whole interval to come.
        // The loop has no end of its own; OnDisable stops it.
        camera_->Render();
        co_await RealSeconds(seconds);
    }
}

void MapRenderCamera::Describe(TypeBuilder<MapRenderCamera>& type) {
    type.Field("updateRate", &MapRenderCamera::updateRate)
        .State("camera", &MapRenderCamera::camera_)
        .State("renderRoutine", &MapRenderCamera::renderRoutine_);
}

}  // namespace Quillfen::MinimapSystem
