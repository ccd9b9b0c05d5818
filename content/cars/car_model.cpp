/*
 * Loads the list of car models and finds models by id. The two `Describe` functions tie JSON names
 * to fields and give many of the numbers a permitted range, which `Resources::Read` works from.
 * `CarModels` reads the list on first use, checks the door edges and keeps the result;
 * `FindCarModel` goes through it, so callers need no loading step.
 */
#include "content/cars/car_model.h"

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/scene/resources.h"

namespace {

// The root object of the file, whose "models" key holds the list.
struct CarCatalogue {
    std::vector<CarModel> models;

    static void Describe(TypeBuilder<CarCatalogue>& type) { type.Field("models", &CarCatalogue::models); }
};

PerRun<CarCatalogue> catalogue;

}  // namespace

/// Metres, for a car's outer measures and for places on it from its middle: what no car comes near is a typing mistake.
const Bounded kSize{0.5, 20};
// Reaches below zero because places behind the middle of the car are negative. Heights and the
// front overhang use it too.
const Bounded kReach{-10, 10};

// Each `With` limits the `Field` just before it, so the two must stay together. A width typed as
// 180 instead of 1.8 falls outside 0.5 to 20. The ranges look at one measure at a time: they do
// not compare, say, the roof's front with its rear, and a shape that fails for such a reason is
// reported by `CarMeshes`.
void CarShape::Describe(TypeBuilder<CarShape>& type) {
    type.Field("length", &CarShape::length)
        .With(kSize)
        .Field("width", &CarShape::width)
        .With(kSize)
        .Field("height", &CarShape::height)
        .With(kSize)
        .Field("wheelbase", &CarShape::wheelbase)
        .With(kSize)
        .Field("frontOverhang", &CarShape::frontOverhang)
        .With(kReach)
        .Field("wheelRadius", &CarShape::wheelRadius)
        .With(Bounded{0.1, 2})
        .Field("wheelWidth", &CarShape::wheelWidth)
        .With(Bounded{0.05, 2})
        .Field("sillHeight", &CarShape::sillHeight)
        .With(kReach)
        .Field("noseHeight", &CarShape::noseHeight)
        .With(kReach)
        .Field("beltHeight", &CarShape::beltHeight)
        .With(kReach)
        .Field("tailHeight", &CarShape::tailHeight)
        .With(kReach)
        .Field("squareness", &CarShape::squareness)
        .With(Bounded{1, 20})
        .Field("tumblehome", &CarShape::tumblehome)
        .With(Bounded{0, 1})
        .Field("roofDrop", &CarShape::roofDrop)
        .With(Bounded{-1, 1})
        .Field("cowlZ", &CarShape::cowlZ)
        .With(kReach)
        .Field("roofFrontZ", &CarShape::roofFrontZ)
        .With(kReach)
        .Field("roofRearZ", &CarShape::roofRearZ)
        .With(kReach)
        .Field("cabinRearZ", &CarShape::cabinRearZ)
        .With(kReach)
        .Field("glassFootZ", &CarShape::glassFootZ)
        .With(kReach)
        .Field("glassTopZ", &CarShape::glassTopZ)
        .With(kReach)
        .Field("driverZ", &CarShape::driverZ)
        .With(kReach)
        .Field("doorEdgesZ", &CarShape::doorEdgesZ)
        .With(kReach)
        .Field("tail", &CarShape::tail)
        .Field("face", &CarShape::face)
        .Field("rims", &CarShape::rims)
        .Field("cladding", &CarShape::cladding)
        .Field("roofRails", &CarShape::roofRails)
        .Field("rearSeats", &CarShape::rearSeats)
        .Field("upholstery", &CarShape::upholstery);
}

// The lower limits are above zero, so a mass, torque, ratio or tank size of 0 is out of range.
void CarModel::Describe(TypeBuilder<CarModel>& type) {
    type.Field("id", &CarModel::id)
        .Field("name", &CarModel::name)
        .Field("shape", &CarModel::shape)
        .Field("paint", &CarModel::paint)
        .Field("mass", &CarModel::mass)
        .With(Bounded{50, 50'000})
        .Field("torque", &CarModel::torque)
        .With(Bounded{1, 10'000})
        .Field("gearRatios", &CarModel::gearRatios)
        .With(Bounded{0.1, 20})
        .Field("finalDriveRatio", &CarModel::finalDriveRatio)
        .With(Bounded{0.1, 20})
        .Field("drivenAxles", &CarModel::drivenAxles)
        .Field("tankLitres", &CarModel::tankLitres)
        .With(Bounded{1, 1000})
        .Field("engineVoice", &CarModel::engineVoice)
        .Field("engineSound", &CarModel::engineSound)
        .Field("galleryPriceMin", &CarModel::galleryPriceMin)
        .Field("galleryPriceMax", &CarModel::galleryPriceMax)
        .Field("bazaarShare", &CarModel::bazaarShare)
        .Field("showroomPrice", &CarModel::showroomPrice);
}

const std::vector<CarModel>& CarModels() {
    if (catalogue->models.empty()) {
        // Read into a local and moved into the catalogue only after the check, so a failure never
        // leaves a half-checked list behind for later calls.
        CarCatalogue read = Resources::Read<CarCatalogue>("cars");
        for (size_t i = 0; i < read.models.size(); ++i) {
            // The drawing code takes `front()` as the first door's front edge and `back()` as the
            // last door's rear edge. One entry would give a door of no length, and none would make
            // both calls undefined.
            if (read.models[i].shape.doorEdgesZ.size() < 2) {
                // The index counts from 0, so the second car is reported as
                // /models/1/shape/doorEdgesZ.
                throw FatalError(fmt::format("{}: at /models/{}/shape/doorEdgesZ: a car needs a door on each side",
                                             (Resources::Directory() / "cars.json").string(), i));
            }
        }
        *catalogue = std::move(read);
    }
    return catalogue->models;
}

const CarModel& FindCarModel(std::string_view id, std::string_view namedIn) {
    const std::vector<CarModel>& models = CarModels();
    const auto found = std::ranges::find(models, id, &CarModel::id);
    // The reference points into the catalogue, so callers share that one model. If an id occurred
    // twice, the first would be found.
    if (found != models.end()) return *found;
    // Without `namedIn` the id came from the code itself, so the message blames cars.json rather
    // than another data file.
    if (namedIn.empty())
        throw FatalError(fmt::format("cars.json: there is no car model \"{}\", which the game needs", id));
    throw FatalError(fmt::format("{}: there is no car model \"{}\" in cars.json", namedIn, id));
}
