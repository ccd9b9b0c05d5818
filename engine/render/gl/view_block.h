#pragma once

#include <string_view>

#include "engine/render/gl/gl_object.h"

class PoolMap;
class ShadowPass;
struct View;

/// The values that every shader shares during one view. Positions in shaders are offsets from the eye.
class ViewBlock {
public:
    /// The block and the functions on it, as shader text.
    static const std::string_view kDeclaration;

    ViewBlock();

    void Upload(const View& view, const ShadowPass& shadows, const PoolMap& pools) const;

private:
    GlObject buffer_{GlObject::Kind::Buffer};
};
