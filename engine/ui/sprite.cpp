#include "engine/ui/sprite.h"

#include <fmt/format.h>

#include "engine/scene/resources.h"
#include "engine/ui/fonts.h"

namespace {
constexpr int kIconTextureSize = 128;
}

std::shared_ptr<Sprite> Sprite::FromIcon(std::string_view name) {
    return Resources::Shared(fmt::format("icon:{}", name),
                             [name] { return std::make_shared<Sprite>(Sprite{.icon = std::string(name)}); });
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    return std::make_shared<Sprite>(Sprite{.texture = std::move(texture)});
}

std::shared_ptr<Texture> Sprite::AsTexture() const {
    if (texture) return texture;
    return Resources::Shared(fmt::format("icon texture:{}", icon), [this] {
        return std::make_shared<Texture>(Fonts::IconImage(Fonts::Icon(icon), kIconTextureSize),
                                         TextureSampling{.wrap = TextureWrap::Clamp});
    });
}
