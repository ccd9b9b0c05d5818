/*
 * Makes the signs that stand for things on the maps: a round badge with an icon for each
 * `MapSymbol`, and an arrow for the player. Both go through `AddMarker`, which puts a child on the
 * map layer and sets up its `MinimapMarker`; the caller then adds the flat mesh. Badge pictures
 * are painted in code, and meshes and badge materials are shared by name. `WorldLayers` keeps the
 * signs out of the cameras that show the world.
 */
#include "content/places/map_markers.h"

#include "content/materials.h"
#include "content/ui/theme.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/fonts.h"
#include "minimap/minimap_marker.h"

using namespace Quillfen::MinimapSystem;

namespace {

// What sets one kind of marker apart. For a badge, `name` is also the key of its shared material,
// so two rows with the same name would share one picture.
struct Style {
    const char* name;
    const char* icon;
    Color color;
    /// Metres on the minimap.
    float radius = 13;
};

/// In the order of `MapSymbol`.
constexpr Style kStyles[] = {
    {"map.lot", "flag", Color::Hex(0xF58A33)},
    {"map.bazaar", "storefront", Color::Hex(0xE04B3F)},
    {"map.showroom", "star", Color::Hex(0x5DB8FF)},
    {"map.garage", "build", Color::Hex(0xB58CFF)},
    {"map.bank", "account_balance", Color::Hex(0x5BE38C)},
    {"map.fuel", "local_gas_station", Color::Hex(0xFFD84D)},
    {"map.house", "home", Color::Hex(0xFF9EC4)},
    {"map.yacht", "directions_boat", Color::Hex(0x55DDE0)},
    {"map.own_car", "directions_car", Color::Hex(0xF5F7FB), 8},
    {"map.for_sale", "local_offer", Color::Hex(0xC4E86B), 8},
};
constexpr Style kPlayerStyle{"map.you", "navigation", Theme::kAccent, 10};

// Under the ground and over the flat map.
constexpr float kBadgeHeight = -6;
// Higher than the badges, so that seen from above the arrow lies over a badge at the same place.
constexpr float kArrowHeight = -4;

// Paints a dark disc with a coloured rim. `pixelsInside` is the distance in from the disc's edge:
// 32 at the centre, 0 at the edge, negative in the corners, which become transparent. The first
// pixel fades in to smooth the edge, and the rim's colour gives way to the dark between 4 and 5
// pixels in.
std::shared_ptr<Texture> PaintBadge(const Style& style) {
    constexpr int kSize = 64;
    constexpr int kIconSize = 42;
    constexpr int kMargin = (kSize - kIconSize) / 2;
    Image badge = Image::Painted(kSize, kSize, [&style](Vec2 uv) {
        const float pixelsInside = (0.5f - glm::distance(uv, Vec2(0.5f))) * kSize;
        return Lerp(style.color, Theme::kTextOutline, Clamp01(pixelsInside - 4)).WithAlpha(Clamp01(pixelsInside));
    });
    const Image icon = Fonts::IconImage(Fonts::Icon(style.icon), kIconSize);
    // The icon's alpha alone is used, as the share of the style's colour laid over the disc. The
    // margin of (64 - 42) / 2 = 11 pixels centres it.
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            badge.SetPixel(x + kMargin, y + kMargin,
                           Lerp(badge.Pixel(x + kMargin, y + kMargin), style.color, icon.Pixel(x, y).a));
        }
    }
    return std::make_shared<Texture>(std::move(badge), TextureSampling{.wrap = TextureWrap::Clamp});
}

// A flat square from -1 to 1, so that the marker's scale is its half-width in metres. The z axis
// runs against v: uv (0, 0) lies at (-1, 0, 1).
std::shared_ptr<Mesh> MakeBadgeMesh() {
    MeshData data{.submeshes = {{0, 1, 2, 0, 2, 3}}};
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        data.vertices.push_back({.position = {2 * uv.x - 1, 0, 1 - 2 * uv.y}, .uv = uv});
    }
    return std::make_shared<Mesh>(std::move(data));
}

/// A bright dart on a larger, dark one.
std::shared_ptr<Mesh> MakeArrowMesh() {
    // Each dart is four corners split along the line from its tip to the notch in its tail,
    // vertices 0 and 2, as the notch makes the outline concave.
    MeshData data{.submeshes = {{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}}};
    const auto addDart = [&data](float size, float lift, Color color) {
        for (const Vec2 corner : {Vec2(0, 1.1f), Vec2(0.85f, -0.9f), Vec2(0, -0.5f), Vec2(-0.85f, -0.9f)}) {
            data.vertices.push_back({.position = {corner.x * size, lift, corner.y * size}, .color = color});
        }
    };
    addDart(1.15f, 0, Theme::kTextOutline);
    // Raised a little so that the two darts do not share a plane and flicker. Its corners follow
    // the dark dart's, as the index list expects.
    addDart(0.75f, 0.05f, kPlayerStyle.color);
    return std::make_shared<Mesh>(std::move(data));
}

// The marker is a child of its own, so its layer and scale leave the parent's other parts alone.
// `AddMaps` later replaces `maxSize` on the markers it finds.
MinimapMarker& AddMarker(SceneObject& parent, const Style& style, float height) {
    SceneObject& object = parent.AddChild("Map Marker");
    object.SetLayer(MapLayer());
    object.SetLocalScale(Vec3(style.radius));
    auto& marker = object.Add<MinimapMarker>();
    marker.Icon = Sprite::FromIcon(style.icon);
    marker.IconColor = style.color;
    marker.Name = style.name;
    marker.height = height;
    marker.minSize = 0.45f;
    marker.maxSize = 1.5f;
    return marker;
}

}  // namespace

// The symbol's value picks the row of `kStyles`: `Bank` is 4 and gets "map.bank". A new symbol
// needs its row at the same position.
SceneObject& AddMapMarker(SceneObject& parent, MapSymbol symbol) {
    const Style& style = kStyles[static_cast<size_t>(symbol)];
    MinimapMarker& marker = AddMarker(parent, style, kBadgeHeight);
    marker.rotationMode = MinimapMarker::RotationMode::FollowCameraY;
    const auto material = Resources::Shared(style.name, [&style] {
        return std::make_shared<Material>(
            Material{.texture = PaintBadge(style), .shading = Shading::Unlit, .blend = Blend::Alpha});
    });
    MeshRenderer::AddTo(marker.Owner(), Resources::Shared("Map/Badge", MakeBadgeMesh), {material}).castShadows = false;
    return marker.Owner();
}

// The colours are in the mesh's vertices, so a plain unlit material will do.
void AddPlayerArrow(SceneObject& parent) {
    SceneObject& arrow = AddMarker(parent, kPlayerStyle, kArrowHeight).Owner();
    MeshRenderer::AddTo(arrow, Resources::Shared("Map/Arrow", MakeArrowMesh), {Materials::Unlit()}).castShadows = false;
}

// The complement of the mask that the map cameras use, so that no layer is drawn by both.
LayerMask WorldLayers() { return LayerMask::All().Without(MapLayer()); }
