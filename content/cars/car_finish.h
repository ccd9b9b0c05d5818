#pragma once

#include "content/meshes/mesh_builder.h"
#include "engine/render/material.h"

struct CarModel;

/// The material slots of every car mesh.
enum class Finish {
    Paint,
    Matte,
    Sheet,  ///< Matte, and seen from both sides, so that one layer makes a floor or a wheel well.
    Gloss,
    Metal,
    Glass,
    Backlit,
};

struct Look {
    Finish finish;
    Color color;
};

namespace CarLooks {

inline constexpr Look kPaint{Finish::Paint, kWhite};
/// A shut line: the paint in deep shade.
inline constexpr Look kSeam{Finish::Paint, kWhite.Scaled(0.22f)};
inline constexpr Look kShadow{Finish::Sheet, Color::Hex(0x121316)};
inline constexpr Look kPlastic{Finish::Sheet, Color::Hex(0x2A2C30)};
inline constexpr Look kRubber{Finish::Matte, Color::Hex(0x26272A)};
inline constexpr Look kCarpet{Finish::Sheet, Color::Hex(0x3A3C42)};
inline constexpr Look kDash{Finish::Sheet, Color::Hex(0x484B53)};
inline constexpr Look kTrim{Finish::Sheet, Color::Hex(0x62666F)};
inline constexpr Look kHeadlining{Finish::Matte, Color::Hex(0xE6E6E8)};
inline constexpr Look kBlackGloss{Finish::Gloss, Color::Hex(0x121417)};
inline constexpr Look kChrome{Finish::Metal, Color::Hex(0xE4E8EC)};
inline constexpr Look kAlloy{Finish::Gloss, Color::Hex(0xC9CDD3)};
inline constexpr Look kRedLens{Finish::Gloss, Color::Hex(0x960F16)};
inline constexpr Look kGlass{Finish::Glass, kWhite};
/// Stands in for glass where there is no cabin to see.
inline constexpr Look kDarkGlass{Finish::Gloss, Color::Hex(0x1B2630)};

}  // namespace CarLooks

inline MeshBuilder& Use(MeshBuilder& mesh, Look look) {
    return mesh.Slot(static_cast<int>(look.finish)).Paint(look.color);
}

/// Draws the right half of something, and then its mirror image.
template <class Draw>
void OnBothSides(MeshBuilder& mesh, Draw draw) {
    MeshBuilder half;
    draw(half);
    mesh.Append(half.Data());
    const auto mirrored = mesh.Scaled({-1, 1, 1});
    mesh.Append(half.Data());
}

/// One for each `Finish`. Only the paint is the model's own.
std::vector<std::shared_ptr<Material>> CarMaterials(const CarModel& model);
std::shared_ptr<Material> CarMaterial(Finish finish);
