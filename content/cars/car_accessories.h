#pragma once

#include "content/cars/car_body.h"

enum class SpoilerStyle { Ducktail, Hoop, Wing, Race };
inline constexpr int kSpoilerStyleCount = 4;

/// Gives `object`, which belongs at `CarMounts::spoiler`, a renderer cut to fit the model. Its paint is the model's, in
/// slot `kCarPaintIndex`. It should move with the boot lid if `CarMounts::spoilerOnLid`.
MeshRenderer& BuildCarSpoiler(SceneObject& object, const CarModel& model, SpoilerStyle style);

enum class SirenStyle { LightBar, TwinBeacons };
inline constexpr int kSirenStyleCount = 2;

/// The lamps' beams are in the siren's space.
struct CarSiren {
    CarLamp red;
    CarLamp blue;
};

/// Builds on and below `object`, which belongs at `CarMounts::siren`.
CarSiren BuildCarSiren(SceneObject& object, const CarModel& model, SirenStyle style);

/// Gives `object`, which belongs at `CarMounts::towHitch`, a tow ball and its neck.
MeshRenderer& BuildTowBar(SceneObject& object, const CarModel& model);

/// In the trailer's space: the origin on the ground below its axle, +z towards the car.
struct TrailerBody {
    std::array<CarWheel, 2> wheels;  ///< Left and right, without brakes.
    float wheelRadius = 0;
    CarBox collider;
    Vec3 coupling;           ///< As high as every car's tow hitch.
    Ref<SceneObject> stand;  ///< The leg that holds the drawbar up while it is parked.
    CarLamp tail;
};

/// A small single-axle box trailer, below `root`.
TrailerBody BuildBoxTrailer(SceneObject& root);
