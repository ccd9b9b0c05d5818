/*
 * Describes each material in one place and hands out one shared object per name. A call builds its
 * short description anew, but that is copied into a lasting material only when Resources asks for
 * it to be made. Callers therefore hold the same object, and changing it changes every mesh that
 * uses it.
 */
#include "content/materials.h"

#include "engine/scene/resources.h"

namespace Materials {
namespace {

// The name alone is the key: of two descriptions with the same name, the first one made would
// serve for both, so names have to differ.
std::shared_ptr<Material> Shared(const Material& material) {
    return Resources::Shared("Materials/" + material.name, [&] { return std::make_shared<Material>(material); });
}

}  // namespace

std::shared_ptr<Material> Matte() { return Shared({.name = "Matte"}); }
std::shared_ptr<Material> Glossy() { return Shared({.name = "Glossy", .gloss = 0.6f}); }
std::shared_ptr<Material> Metal() { return Shared({.name = "Metal", .gloss = 0.8f, .metallic = 1}); }
std::shared_ptr<Material> Glass() { return Shared({.name = "Glass", .blend = Blend::Alpha, .gloss = 1}); }
std::shared_ptr<Material> Ground() { return Shared({.name = "Ground", .getsWet = true}); }
// The bias orders surfaces that share a plane: an inlay with 1 lies over the wall or ground, and
// markings and windows with 2 lie over the inlay.
std::shared_ptr<Material> Inlay() { return Shared({.name = "Inlay", .depthBias = 1}); }
std::shared_ptr<Material> Marking() { return Shared({.name = "Marking", .depthBias = 2, .getsWet = true}); }
std::shared_ptr<Material> Window() {
    return Shared({.name = "Window", .nightEmission = Color::Hex(0xFFB04A), .depthBias = 2});
}
std::shared_ptr<Material> NightGlow() {
    // White leaves the tint of the vertex colour unchanged.
    return Shared({.name = "NightGlow", .nightEmission = kWhite, .tintEmission = true});
}
std::shared_ptr<Material> Unlit() { return Shared({.name = "Unlit", .shading = Shading::Unlit}); }
std::shared_ptr<Material> Water() { return Shared({.name = "Water", .shading = Shading::Water, .gloss = 1}); }

}  // namespace Materials
