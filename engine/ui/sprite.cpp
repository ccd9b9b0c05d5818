/*
 * Makes sprites: icons are shared through `Resources` under a key built from their name, while
 * each call with a texture creates a new sprite.
 */
#include "engine/ui/sprite.h"

#include <fmt/format.h>

#include "engine/scene/resources.h"

std::shared_ptr<Sprite> Sprite::FromIcon(std::string_view name) {
    return Resources::Shared(fmt::format("icon:{}", name),
                             [name] { return std::make_shared<Sprite>(Sprite{.icon = std::string(name)}); });
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture)});
}
