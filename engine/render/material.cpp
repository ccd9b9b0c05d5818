/*
 * Gives access to a material's colours by property name and registers its fields. `GetColor` and
 * `SetColor` share one look-up, so they accept the same names.
 */
#include "engine/render/material.h"

#include "engine/core/type_builder.h"
#include "engine/render/texture.h"

namespace {

// Returns a pointer to a member, not a colour, so the same result can be read from a const
// material or assigned through. "_BaseColor" yields `&Material::color`; an unknown name yields
// null, which both callers test before use.
Color Material::*ColorNamed(std::string_view property) {
    if (property == "_DiffuseColor" || property == "_BaseColor" || property == "_Color") return &Material::color;
    return property == "_EmissionColor" ? &Material::emission : nullptr;
}

}  // namespace

Color Material::GetColor(std::string_view property) const {
    const auto member = ColorNamed(property);
    return member ? this->*member : kClear;
}

void Material::SetColor(std::string_view property, Color value) {
    if (const auto member = ColorNamed(property)) this->*member = value;
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("name", &Material::name)
        .Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("shading", &Material::shading)
        .Field("blend", &Material::blend)
        .Field("gloss", &Material::gloss)
        .Field("metallic", &Material::metallic)
        .Field("emission", &Material::emission)
        .Field("nightEmission", &Material::nightEmission)
        .Field("emissionMap", &Material::emissionMap)
        .Field("tintEmission", &Material::tintEmission)
        .Field("doubleSided", &Material::doubleSided)
        .Field("depthBias", &Material::depthBias)
        .Field("getsWet", &Material::getsWet);
}
