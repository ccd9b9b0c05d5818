#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

class Texture;

/// A picture for a `UiImage`: a texture, or a symbol of the icon font, which is sharp at any size.
struct Sprite {
    std::shared_ptr<Texture> texture;
    std::string icon;

    /// By its name in the icon font, such as "local_gas_station". One name always gives the same sprite.
    static std::shared_ptr<Sprite> FromIcon(std::string_view name);
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);
};
