#pragma once

#include <optional>

#include "engine/render/gl/shader.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"

/// Fills whatever the opaque surfaces have left empty.
class SkyPass {
public:
    SkyPass();

    void Draw(const View& view);

    /// Tiles. Red is the density of cloud and green a broader swell of it; blue and alpha are the slope of ripples.
    const Texture& Noise();

private:
    Shader shader_;
    std::optional<Texture> noise_;
    GlObject noVertices_{GlObject::Kind::VertexArray};
};
