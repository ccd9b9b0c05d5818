#pragma once

#include "content/cars/body_surface.h"
#include "content/cars/car_body.h"

inline constexpr float kTowHitchHeight = 0.45f;

/// Where the cabin's furniture goes, in car space. It all follows from the driver's eye.
struct CabinLayout {
    explicit CabinLayout(const BodySurface& surface);

    Vec3 eye;
    Vec3 hip;
    float floorY;
    float dashZ;  ///< The dashboard's face.
    float firewallZ;
    float rearWallZ;   ///< Behind the last seats.
    float loadFloorY;  ///< From there to the tail.
};

/// Of the wall's width at the tail, the share that opens with the boot lid.
float BootLidAcross(const CarShape& shape);
/// The open ends of the pipes.
std::vector<Vec3> ExhaustTips(const BodySurface& surface);

/// Where a spoiler meets the body, from -1 at its left end to 1 at its right.
Vec3 SpoilerFoot(const BodySurface& surface, float across);

std::vector<CarBox> BodyColliders(const BodySurface& surface);
CarMounts BodyMounts(const BodySurface& surface);
