/*
 * Supplies what car tuning offers: prices and ranges read from data, decals and neon glow painted
 * in code, and render targets for item previews. A design is a plain function from a point to a
 * colour, which `PaintTexture` samples into a texture and the material functions wrap. Results are
 * kept in `Resources::Shared` under a name, so a name must always stand for the same content.
 */
#include "content/cars/tuning_catalogue.h"

#include <fmt/format.h>

#include "content/cars/car_accessories.h"
#include "engine/core/guard.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/sprite.h"

namespace {

constexpr Color kIvory = Color::Hex(0xF7F5EE);
constexpr Color kSoot = Color::Hex(0x15171B);
constexpr Color kYellow = Color::Hex(0xFFD21F);
constexpr Color kRed = Color::Hex(0xE5331C);

// Each design gives its ink, or `kClear`, at a point from -1 to 1 on both axes, with y up.

Color Stripes(Vec2 p) {
    const float y = std::abs(p.y);
    // Mirrored about the middle: a height of 0.3 or -0.3 is in a broad ivory band, 0.62 in the
    // thin dark line beyond it, and 0 in the clear gap between the bands.
    if (y > 0.1f && y < 0.5f) return kIvory;
    return y > 0.58f && y < 0.66f ? kSoot : kClear;
}

Color Chequers(Vec2 p) {
    const float waved = p.y - 0.2f * std::sin(3.5f * p.x);
    if (std::abs(waved) > 0.66f) return kClear;
    // Twelve columns by four rows, coloured by the parity of their sum. Comparing with 0 matters:
    // an odd negative sum leaves -1 in C++, not 1.
    return static_cast<int>(std::floor(p.x * 6) + std::floor(waved / 0.33f)) % 2 == 0 ? kIvory : kSoot;
}

Color Flames(Vec2 p) {
    const float across = p.y + 0.09f * std::sin(10 * std::abs(p.x));
    const float tongue = std::abs(Repeat(across * 2.5f, 1) * 2 - 1);
    // A tongue repeats every 0.4 of `across`. At 0 it is at its tip and reaches 1; at 0.2 it is
    // between two tips and reaches 0.3 · 0.95, about 0.29. The last factor shortens the outer
    // tongues.
    const float reach = (0.3f + 0.7f * tongue * tongue) * (1 - 1.25f * across * across);
    // Also catches a reach of zero or less, so the division below is by a positive number.
    if (std::abs(p.x) >= reach) return kClear;
    return Lerp(kYellow, kRed, std::abs(p.x) / reach);
}

Color Chevrons(Vec2 p) {
    // Lines of equal `along` bend back away from the middle height, which makes arrowheads that
    // point to both ends. Each quarter holds one dark and one yellow band: 0.05 gives 0.2, dark,
    // and 0.2 gives 0.8, yellow.
    const float along = std::abs(p.x) + 0.25f * std::abs(p.y);
    if (std::abs(p.y) > 0.7f || along > 1) return kClear;
    return Repeat(along * 4, 1) > 0.5f ? kYellow : kSoot;
}

Color Lightning(Vec2 p) {
    // A sawtooth between -0.4 and 0.4 with three teeth across the width; the share of p.y slants
    // the jumps between them.
    const float spine = 0.8f * (Repeat(1.5f * (p.x + 1) - 0.3f * p.y, 1) - 0.5f);
    // Positive within the bolt, whose half thickness shrinks from 0.5 in the middle to 0 at both
    // ends. The next 0.07 outside is the outline.
    const float inside = 0.5f * (1 - std::abs(p.x)) - std::abs(p.y - spine);
    if (inside > 0) return Color::Hex(0x4FE3FF);
    return inside > -0.07f ? kSoot : kClear;
}

Color Stars(Vec2 p) {
    constexpr float kCell = 0.64f;
    constexpr float kPoint = 2 * kPi / 5;
    const float cell = std::round(p.x / kCell);
    // The middle star is scaled by 0.9 and its neighbours by 0.6. Cells further out still get a
    // positive scale, and are dropped below.
    const Vec2 local = Vec2((p.x - cell * kCell) * 2.7f, p.y + 0.08f) / (0.9f - 0.3f * std::abs(cell));
    // Folds the five points onto one: the result is the angle from the nearest point's axis, from
    // 0 to 36 degrees, with one point straight up.
    const float angle = std::abs(Repeat(std::atan2(local.x, local.y) + kPoint / 2, kPoint) - kPoint / 2);
    // Constant along a straight line, which is the star's edge. The limit of 1.2 is met at a
    // radius of 1.2 at a tip, but at about 0.47 in a notch, where the factor is 2.57.
    const float edge = glm::length(local) * (std::cos(angle) + 3 * std::sin(angle));
    if (std::abs(cell) > 1 || edge > 1.2f) return kClear;
    return edge < 0.95f ? kIvory : kRed;
}

std::shared_ptr<Texture> PaintTexture(int width, int height, const std::function<Color(Vec2)>& ink) {
    // Picture coordinates run down from the top left, so v is flipped: (0, 0) becomes (-1, 1).
    const auto paint = [&ink](Vec2 uv) { return ink({2 * uv.x - 1, 1 - 2 * uv.y}); };
    return std::make_shared<Texture>(Image::Painted(width, height, paint), TextureSampling{.wrap = TextureWrap::Clamp});
}

/// Brightest along the car's outline, and fading to nothing at the picture's edge.
Color Underglow(Vec2 p) {
    // Zero inside the inner box, and 1 where an axis reaches the picture's edge. At (0.75, 0) it
    // is 0.5, which gives half the full alpha.
    const Vec2 beyond = glm::max(glm::abs(p) - Vec2(0.5f, 0.68f), 0.0f) / Vec2(0.5f, 0.32f);
    return kWhite.WithAlpha(glm::smoothstep(0.0f, 1.0f, 1 - glm::length(beyond)));
}

}  // namespace

const TuningCatalogue& TuningCatalogue::Get() {
    return *Resources::Shared("Tuning/Catalogue", [] {
        auto catalogue = std::make_shared<TuningCatalogue>(Resources::Read<TuningCatalogue>("tuning"));
        // Checked while the catalogue loads, so a list of the wrong length stops it there and not
        // at a later lookup by style.
        if (std::ssize(catalogue->spoilerPrices) != kSpoilerStyleCount) {
            throw FatalError(fmt::format("{}: at /spoilerPrices: there are {} spoilers, each with a price",
                                         (Resources::Directory() / "tuning.json").string(), kSpoilerStyleCount));
        }
        return catalogue;
    });
}

std::vector<std::shared_ptr<Material>> DecalMaterials() {
    std::vector<std::shared_ptr<Material>> materials;
    for (const auto design : {Stripes, Chequers, Flames, Chevrons, Lightning, Stars}) {
        // The number is the design's place in the list above, so "Decal 0" is `Stripes`; a new
        // order would give the names to other designs.
        const std::string name = fmt::format("Decal {}", materials.size());
        materials.push_back(Resources::Shared(name, [&] {
            return std::make_shared<Material>(
                Material{.name = name, .texture = PaintTexture(384, 160, design), .blend = Blend::Alpha});
        }));
    }
    return materials;
}

std::vector<std::shared_ptr<Material>> NeonMaterials() {
    // One white picture serves all the neons; each material tints it with its own colour.
    const auto glow = Resources::Shared("Underglow", [] { return PaintTexture(64, 64, Underglow); });
    std::vector<std::shared_ptr<Material>> materials;
    for (const Color color : TuningCatalogue::Get().neons) {
        const std::string name = fmt::format("Neon {}", materials.size());
        materials.push_back(Resources::Shared(name, [&] {
            return std::make_shared<Material>(Material{name, color, glow, Shading::Unlit, Blend::Additive});
        }));
    }
    return materials;
}

std::shared_ptr<Material> EmptyProjection() {
    return Resources::Shared("Empty Projection", [] { return std::make_shared<Material>(Material{"Empty", kClear}); });
}

std::shared_ptr<Sprite> ItemPreview(const std::string& name) {
    return Resources::Shared("Preview/" + name, [] {
        // Twice the preview's size along each axis, so four times the pixels.
        const glm::ivec2 pixels(2.0f * kItemPreviewSize);  // Smooths its edges, and holds up on large screens.
        return Sprite::FromTexture(Texture::RenderTarget(pixels.x, pixels.y));
    });
}

void TuningCatalogue::WheelSet::Describe(TypeBuilder<WheelSet>& type) {
    type.Field("style", &WheelSet::style).Field("price", &WheelSet::price);
}

void TuningCatalogue::Describe(TypeBuilder<TuningCatalogue>& type) {
    using Self = TuningCatalogue;
    // The name "spoilerPrices" is also spelt out in the error message of `Get`, and the two have
    // to change together.
    type.Field("wheels", &Self::wheels)
        .Field("spoilerPrices", &Self::spoilerPrices)
        .Field("customPaints", &Self::customPaints)
        .Field("neons", &Self::neons)
        .Field("camberRange", &Self::camberRange)
        .Field("springRange", &Self::springRange)
        .Field("travelRange", &Self::travelRange)
        .Field("damperRange", &Self::damperRange)
        .Field("heightRange", &Self::heightRange);
}
