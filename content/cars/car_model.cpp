#include "content/cars/car_model.h"

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/scene/resources.h"

namespace {

struct CarCatalogue {
    std::vector<CarModel> models;

    static void Describe(TypeBuilder<CarCatalogue>& type) { type.Field("models", &CarCatalogue::models); }
};

PerRun<CarCatalogue> catalogue;

}  // namespace

void CarShape::Describe(TypeBuilder<CarShape>& type) {
    type.Field("length", &CarShape::length)
        .Field("width", &CarShape::width)
        .Field("height", &CarShape::height)
        .Field("wheelbase", &CarShape::wheelbase)
        .Field("frontOverhang", &CarShape::frontOverhang)
        .Field("wheelRadius", &CarShape::wheelRadius)
        .Field("wheelWidth", &CarShape::wheelWidth)
        .Field("sillHeight", &CarShape::sillHeight)
        .Field("noseHeight", &CarShape::noseHeight)
        .Field("beltHeight", &CarShape::beltHeight)
        .Field("tailHeight", &CarShape::tailHeight)
        .Field("squareness", &CarShape::squareness)
        .Field("tumblehome", &CarShape::tumblehome)
        .Field("roofDrop", &CarShape::roofDrop)
        .Field("cowlZ", &CarShape::cowlZ)
        .Field("roofFrontZ", &CarShape::roofFrontZ)
        .Field("roofRearZ", &CarShape::roofRearZ)
        .Field("cabinRearZ", &CarShape::cabinRearZ)
        .Field("glassFootZ", &CarShape::glassFootZ)
        .Field("glassTopZ", &CarShape::glassTopZ)
        .Field("driverZ", &CarShape::driverZ)
        .Field("doorEdgesZ", &CarShape::doorEdgesZ)
        .Field("tail", &CarShape::tail)
        .Field("face", &CarShape::face)
        .Field("rims", &CarShape::rims)
        .Field("cladding", &CarShape::cladding)
        .Field("roofRails", &CarShape::roofRails)
        .Field("rearSeats", &CarShape::rearSeats)
        .Field("upholstery", &CarShape::upholstery);
}

void CarModel::Describe(TypeBuilder<CarModel>& type) {
    type.Field("id", &CarModel::id)
        .Field("name", &CarModel::name)
        .Field("shape", &CarModel::shape)
        .Field("paint", &CarModel::paint)
        .Field("mass", &CarModel::mass)
        .Field("torque", &CarModel::torque)
        .Field("gearRatios", &CarModel::gearRatios)
        .Field("finalDriveRatio", &CarModel::finalDriveRatio)
        .Field("drivenAxles", &CarModel::drivenAxles)
        .Field("tankLitres", &CarModel::tankLitres)
        .Field("engineVoice", &CarModel::engineVoice)
        .Field("engineSound", &CarModel::engineSound)
        .Field("galleryPriceMin", &CarModel::galleryPriceMin)
        .Field("galleryPriceMax", &CarModel::galleryPriceMax)
        .Field("bazaarShare", &CarModel::bazaarShare)
        .Field("showroomPrice", &CarModel::showroomPrice);
}

const std::vector<CarModel>& CarModels() {
    if (catalogue->models.empty()) *catalogue = Resources::Read<CarCatalogue>("cars");
    return catalogue->models;
}

const CarModel& FindCarModel(std::string_view id) {
    const std::vector<CarModel>& models = CarModels();
    const auto found = std::ranges::find(models, id, &CarModel::id);
    if (found == models.end()) throw std::out_of_range(fmt::format("There is no car model \"{}\"", id));
    return *found;
}
