#include "minimap/map_rendering.h"

#include "engine/ui/ui_image.h"

namespace Quillfen::MinimapSystem {

void MinimapSettings::Describe(TypeBuilder<MinimapSettings>& type) {
    type.Field("LargeMapTexture", &MinimapSettings::LargeMapTexture)
        .Field("MinimapTexture", &MinimapSettings::MinimapTexture);
}

std::shared_ptr<Texture> MapTexture(std::shared_ptr<Texture> MinimapSettings::*which) {
    const Ref<MinimapSettings> settings = MinimapSettings::GetInstance();
    return settings ? (*settings).*which : nullptr;
}

void MinimapRenderImage::OnCreate() { Owner().Get<RawImage>()->texture = MapTexture(&MinimapSettings::MinimapTexture); }
void LargeMapRenderImage::OnCreate() {
    Owner().Get<RawImage>()->texture = MapTexture(&MinimapSettings::LargeMapTexture);
}

void MapRenderCamera::OnCreate() {
    camera_ = Owner().Get<Camera>();
    camera_->SetEnabled(false);
}

void MapRenderCamera::OnEnable() {
    if (updateRate > 0) renderRoutine_ = StartRoutine(RenderEvery(1 / static_cast<float>(updateRate)));
}

void MapRenderCamera::OnFrame() {
    if (updateRate == 0) camera_->Render();
}

Routine MapRenderCamera::RenderEvery(float seconds) {
    while (true) {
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
