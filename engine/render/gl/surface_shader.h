#pragma once

#include "engine/render/gl/shader.h"

/// The bits of the surface shader's feature set.
namespace SurfaceFeature {
enum : uint32_t {
    kLit = 1 << 0,
    kTextured = 1 << 1,
    kEmissive = 1 << 2,
    kEmissionMap = 1 << 3,
    kGlossy = 1 << 4,
    kWater = 1 << 5,
    kBlended = 1 << 6,
    kShadows = 1 << 7,
    kSoftShadows = 1 << 8,
    kPools = 1 << 9,
    kTwoLights = 1 << 10,
    kFourLights = 1 << 11,
    kDecal = 1 << 12,
    kSeeThrough = 1 << 13,
};
}  // namespace SurfaceFeature

extern const ShaderSource kSurfaceShader;
