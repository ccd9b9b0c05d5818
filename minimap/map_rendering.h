#pragma once

#include "engine/render/camera.h"
#include "foundation/singletons.h"

namespace Quillfen::MinimapSystem {

class MinimapSettings final : public Patterns::SingletonSettingsAsset<MinimapSettings> {
public:
    std::shared_ptr<Texture> LargeMapTexture;
    std::shared_ptr<Texture> MinimapTexture;

    static void Describe(TypeBuilder<MinimapSettings>& type);
};

/// One of the settings' textures; null without the asset.
std::shared_ptr<Texture> MapTexture(std::shared_ptr<Texture> MinimapSettings::*which);

// These show a map in the raw image on their object, and keep its texture at the size in pixels at which it is seen,
// so that the map is as sharp at 4K as at 720p, and the large map has the screen's shape.

class MinimapRenderImage final : public Component {
    void OnCreate() override;
    void OnLateFrame() override;
};

class LargeMapRenderImage final : public Component {
    void OnCreate() override;
    void OnLateFrame() override;
};

/// Renders its camera less often than every frame.
class MapRenderCamera final : public Component {
public:
    /// Renders to a second of real time, read when it is enabled; 0 for every frame.
    int updateRate = 30;

    static void Describe(TypeBuilder<MapRenderCamera>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { StopRoutine(renderRoutine_); }
    void OnFrame() override;

    Routine RenderEvery(float seconds);

    Ref<Camera> camera_;
    RoutineHandle renderRoutine_;
};

}  // namespace Quillfen::MinimapSystem
