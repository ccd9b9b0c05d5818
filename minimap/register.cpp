/*
 * Makes the minimap's types and render targets known to the registry, so that scenes can name
 * them. Nothing is drawn or created here.
 */
#include "minimap/register.h"

#include "engine/scene/registry.h"
#include "minimap/large_map.h"
#include "minimap/legend.h"
#include "minimap/map_rendering.h"
#include "minimap/minimap.h"

void RegisterMinimap(Registry& registry) {
    using namespace Quillfen::MinimapSystem;
    registry.AddTypes<Minimap, MinimapCamera, MinimapCameraTarget, MinimapMarker, MinimapSettings, LargeMap,
                      LargeMapCamera, MapPanel, MinimapMarkTable>();
    registry.AddTypes<MinimapMarkTableItem, MinimapRenderImage, LargeMapRenderImage, MapRenderCamera>();
    // Factories are passed, not textures, so no render target exists before the registry calls
    // one.
    registry.AddResource("Minimap Texture", [] { return Texture::RenderTarget(192, 192); });
    registry.AddResource("Large Map Texture", [] { return Texture::RenderTarget(1280, 720); });
}
