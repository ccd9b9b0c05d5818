/*
 * Defines the materials that cars are drawn with. Recipe describes each finish, CarMaterial shares
 * one material per finish under its name, and CarMaterials lists a model's full set, in which only
 * the paint is the model's own.
 */
#include "content/cars/car_finish.h"

#include "content/cars/car_body.h"
#include "engine/scene/resources.h"

static_assert(static_cast<int>(Finish::Paint) == kCarPaintIndex);

namespace {

Material Recipe(Finish finish) {
    switch (finish) {
        case Finish::Paint: return {.name = "Car paint", .gloss = 0.95f};
        case Finish::Matte: return {.name = "Car matte"};
        case Finish::Sheet: return {.name = "Car sheet", .doubleSided = true};
        case Finish::Gloss: return {.name = "Car gloss", .gloss = 0.7f};
        case Finish::Metal: return {.name = "Car metal", .gloss = 0.8f, .metallic = 0.7f};
        case Finish::Glass:
            return {.name = "Car glass", .color = Color::Hex(0x101C24, 0.56f), .blend = Blend::Alpha, .gloss = 1};
        case Finish::Backlit: return {.name = "Car dials", .shading = Shading::Unlit};
    }
    // Reached only by a value outside the enumerators handled above.
    throw std::invalid_argument("Unknown car finish");
}

}  // namespace

std::shared_ptr<Material> CarMaterial(Finish finish) {
    const Material recipe = Recipe(finish);
    return Resources::Shared(recipe.name, [&] { return std::make_shared<Material>(recipe); });
}

std::vector<std::shared_ptr<Material>> CarMaterials(const CarModel& model) {
    // The model's id is part of the key, so that models do not take each other's colour.
    const auto paint = Resources::Shared("Car paint/" + model.id, [&] {
        auto material = std::make_shared<Material>(Recipe(Finish::Paint));
        material->color = model.paint;
        return material;
    });
    // Paint comes first. Keep this order in step with Finish if meshes pick materials by its
    // number.
    return {paint,
            CarMaterial(Finish::Matte),
            CarMaterial(Finish::Sheet),
            CarMaterial(Finish::Gloss),
            CarMaterial(Finish::Metal),
            CarMaterial(Finish::Glass),
            CarMaterial(Finish::Backlit)};
}
