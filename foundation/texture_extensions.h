#pragma once

#include "engine/render/texture.h"

namespace Quillfen::Utilities::TextureExtensions {

/// A still of what a camera has drawn.
inline std::shared_ptr<Texture> ToTexture2D(const Texture& renderTexture) { return renderTexture.Copy(); }

/// Scales the contents. False, with the texture unchanged, if it cannot take that size.
inline bool ResizeTexture(Texture& texture, int width, int height) { return texture.Resize(width, height); }

/// The new sizes are rounded down.
inline bool ResizeTexture(Texture& texture, float resolutionMultiplier) {
    const Vec2 size = texture.Size() * resolutionMultiplier;
    const bool fitsAnInt = glm::length(size) < 1e9f;
    return fitsAnInt && ResizeTexture(texture, static_cast<int>(size.x), static_cast<int>(size.y));
}

inline std::shared_ptr<Texture> GenerateCopy(const Texture& texture, float resolutionMultiplier = 1) {
    std::shared_ptr<Texture> copy = texture.Copy();
    if (resolutionMultiplier != 1) ResizeTexture(*copy, resolutionMultiplier);
    return copy;
}

}  // namespace Quillfen::Utilities::TextureExtensions
