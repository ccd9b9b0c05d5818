#pragma once

#include <string>
#include <vector>

#include "engine/core/type_builder.h"

/// What is behind the cabin, which decides how the boot opens.
enum class CarTail { Boot, Liftgate, Bed };

/// The design of the grille, lamps and bumpers.
enum class CarFace { Friendly, Formal, Sleek, Rugged, Working, Racing };

enum class RimStyle { Steel, FiveSpoke, TwinSpoke, MultiSpoke, Turbine, OffRoad, Cross };
inline constexpr int kRimStyleCount = 7;

enum class DrivenAxles { Front, Rear, All };

/// How a car's engine is played.
enum class EngineSoundKind {
    Layers,       ///< By the audio part's own four layers.
    Synthesised,  ///< More finely, with a rev limiter, and differently in the cabin.
};

/// Metres. Heights are above the ground; a name ending in Z is a place along the car, 0 being midway between the axles.
struct CarShape {
    float length = 0;
    float width = 0;  ///< Without the mirrors.
    float height = 0;
    float wheelbase = 0;
    float frontOverhang = 0;
    float wheelRadius = 0;
    float wheelWidth = 0;

    float sillHeight = 0;
    float noseHeight = 0;  ///< The front edge of the bonnet.
    float beltHeight = 0;  ///< The foot of the side windows, at their front.
    float tailHeight = 0;  ///< The same line where it reaches the tail.
    float squareness = 3;  ///< The corners seen from above: 2 is an ellipse, 5 nearly a box.
    float tumblehome = 0;  ///< How far the roof's edge lies inside the belt line.
    float roofDrop = 0;    ///< How much lower the roof ends than it begins.

    float cowlZ = 0;  ///< The foot of the windscreen pillars.
    float roofFrontZ = 0;
    float roofRearZ = 0;
    float cabinRearZ = 0;  ///< The foot of the rear pillars.
    float glassFootZ = 0;  ///< The rear edge of the last side window: its lower end...
    float glassTopZ = 0;   ///< ...and its upper end.
    float driverZ = 0;     ///< The driver's eye.
    /// The front edge of the first door on each side, then the rear edge of every door.
    std::vector<float> doorEdgesZ;

    CarTail tail = CarTail::Boot;
    CarFace face = CarFace::Formal;
    RimStyle rims = RimStyle::FiveSpoke;
    bool cladding = false;  ///< Unpainted arches and sills.
    bool roofRails = false;
    bool rearSeats = false;
    Color upholstery;

    float FrontZ() const { return wheelbase / 2 + frontOverhang; }
    float RearZ() const { return FrontZ() - length; }

    static void Describe(TypeBuilder<CarShape>& type);
};

/// One row of assets/cars.json.
struct CarModel {
    std::string id;    ///< "hatchback", "saloon", "estate", "pickup", "van" or "coupe".
    std::string name;  ///< What the player reads.
    CarShape shape;
    Color paint;

    float mass = 0;    ///< Kilograms.
    float torque = 0;  ///< The engine's peak, in newton metres.
    std::vector<float> gearRatios;
    float finalDriveRatio = 0;
    DrivenAxles drivenAxles = DrivenAxles::Rear;
    float tankLitres = 0;
    std::string engineVoice;  ///< From assets/engine_voices.json.
    EngineSoundKind engineSound = EngineSoundKind::Layers;

    int galleryPriceMin = 0;
    int galleryPriceMax = 0;
    /// How many places the model takes in the bazaar's draw, which picks one place at random.
    int bazaarShare = 1;
    int showroomPrice = 0;

    static void Describe(TypeBuilder<CarModel>& type);
};

/// Cheapest first. Read once a run.
const std::vector<CarModel>& CarModels();
/// A `FatalError` if there is none: it names `namedIn`, the file that gave the id, or else cars.json.
const CarModel& FindCarModel(std::string_view id, std::string_view namedIn = {});
