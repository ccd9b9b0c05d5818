#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"

class Texture;
template <class T>
class TypeBuilder;

enum class Shading {
    Lit,
    Unlit,  ///< Its own colour by day and night. Haze still covers it.
    Water,  ///< Lit, level and rippling, and mirrors the sky. A few large triangles are enough.
};

enum class Blend {
    Opaque,
    Alpha,     ///< Glass, marks and smoke: drawn after all that is opaque, far to near. Casts no shadow.
    Additive,  ///< Glows: adds colour x alpha to what is behind.
};

/// How a surface looks. Its base colour is `color` x the vertex colour x `texture`.
/// Plain vertex colours are the cheapest to draw; each texture, and gloss, cost a little more for every pixel.
///
///     std::make_shared<Material>(Material{.color = Color::Hex(0xC8332B), .gloss = 0.9f});
struct Material {
    std::string name;
    Color color = kWhite;
    std::shared_ptr<Texture> texture;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;

    /// How much it mirrors the sky and the sun: 0 matte, 0.3 plastic, 0.8 car paint, 1 glass.
    float gloss = 0;
    /// At 1 the mirror image takes the base colour and is as strong from every angle: chrome and alloy.
    float metallic = 0;

    /// Light of its own. Both kinds are multiplied by `emissionMap` and by the vertex alpha, which on an opaque surface
    /// means nothing else: one mesh can hold lit and dark windows.
    Color emission = kBlack;
    /// Added to `emission` as night falls.
    Color nightEmission = kBlack;
    std::shared_ptr<Texture> emissionMap;
    /// Multiplies the emission by the vertex colour too, so that one material serves signs of any colour.
    bool tintEmission = false;

    bool doubleSided = false;
    /// Pulls it towards the camera, so that it wins over a surface in the same plane: 1 for road markings, 2 for what
    /// lies on top of those. Casts no shadow.
    int depthBias = 0;
    /// Whether rain darkens it and makes it shine: roads and pavements.
    bool getsWet = false;

    /// Colours by name: "_DiffuseColor", "_BaseColor" and "_Color" are `color`, and "_EmissionColor" is `emission`.
    /// Any other name reads as clear, and setting it does nothing.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);

    static void Describe(TypeBuilder<Material>& type);
};
