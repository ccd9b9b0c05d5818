/*
 * Works out where things sit in or on a car: the driver and cabin walls, the collision boxes, the
 * exhausts and the mounts for decals and fittings. Each function measures a `BodySurface` and its
 * shape afresh and keeps nothing, so a changed shape moves them together. `BodyMounts` gathers the
 * results of the spoiler and exhaust functions, and fixed offsets supply the rest.
 */
#include "content/cars/car_layout.h"

namespace {

CarBox BoxBetween(float halfWidth, float bottom, float top, float rearZ, float frontZ) {
    return {{0, (bottom + top) / 2, (rearZ + frontZ) / 2}, {2 * halfWidth, top - bottom, frontZ - rearZ}};
}

Vec3 TailCenter(const BodySurface& surface, float level) {
    return surface.WallPosition(surface.EndStation(CarEnd::Rear, 0), level);
}

}  // namespace

Vec3 SpoilerFoot(const BodySurface& surface, float across) {
    const CarShape& shape = surface.Shape();
    if (shape.tail == CarTail::Boot) {
        // On a boot lid the foot bows forward towards its ends: it is 0.1 ahead of the tail in the
        // middle and 0.2 at either end.
        const float x = 0.85f * across * surface.Belt(shape.cabinRearZ).x;
        return surface.Deck(x, TailCenter(surface, 1).z + 0.1f + 0.1f * across * across).position;
    }
    return surface.Roof(shape.roofRearZ + 0.12f, 0.88f * std::abs(across)).position * Vec3(Sign(across), 1, 1);
}

CabinLayout::CabinLayout(const BodySurface& surface) {
    const CarShape& shape = surface.Shape();
    // The order matters, since each value builds on those before it. With a height of 1.45, a belt
    // at 0.95 and a sill at 0.2, the eye is at min(1.24, 1.28) = 1.24, the hip at 0.60 and the
    // floor at max(0.28, 0.24) = 0.28.
    eye = {-0.2f * shape.width, std::min(shape.height - 0.21f, shape.beltHeight + 0.33f), shape.driverZ};
    hip = eye + Vec3(0, -0.64f, 0.08f);
    floorY = std::max(shape.sillHeight + 0.08f, hip.y - 0.36f);
    dashZ = eye.z + 0.7f;
    firewallZ = shape.doorEdgesZ.front() + 0.04f;
    rearWallZ = shape.tail == CarTail::Bed ? shape.cabinRearZ : eye.z - (shape.rearSeats ? 1.14f : 0.56f);
    // The wheel's centre is one wheel radius above the ground, so this is the top of the arch. The
    // load floor must clear it.
    const float archTop = shape.wheelRadius + surface.ArchRadius();
    loadFloorY = std::max(archTop + 0.01f, TailCenter(surface, BodySurface::kBumperLevel).y);
}

float BootLidAcross(const CarShape& shape) {
    return shape.tail == CarTail::Bed || shape.face == CarFace::Working ? 0.8f : 0.52f;
}

std::vector<Vec3> ExhaustTips(const BodySurface& surface) {
    const Vec3 right = surface.WallPosition(surface.EndStation(CarEnd::Rear, 0.62f), 0) + Vec3(0, 0.015f, -0.06f);
    const Vec3 left = right * Vec3(-1, 1, 1);
    const CarFace face = surface.Shape().face;
    if (face == CarFace::Racing || face == CarFace::Formal) return {left, right};
    return {right};
}

std::vector<CarBox> BodyColliders(const BodySurface& surface) {
    const CarShape& shape = surface.Shape();
    const float bottom = std::max(shape.sillHeight + 0.08f, 0.28f);
    // An upright box cannot follow sloping screens, so each end stands 40% of the way from the
    // roof's edge to the pillar's foot. With a roof front at 0.3 and a cowl at 0.9, the box ends
    // at 0.54.
    const float cabinFront = Lerp(shape.roofFrontZ, shape.cowlZ, 0.4f);
    const float cabinRear = Lerp(shape.roofRearZ, shape.cabinRearZ, 0.4f);
    return {
        BoxBetween(shape.width / 2 - 0.03f, bottom, shape.beltHeight, shape.RearZ() + 0.03f, shape.FrontZ() - 0.03f),
        BoxBetween(shape.width / 2 - 0.2f, shape.beltHeight, shape.height - 0.03f, cabinRear, cabinFront)};
}

CarMounts BodyMounts(const BodySurface& surface) {
    const CarShape& shape = surface.Shape();
    // The 0.4 taken off is split into 0.24 behind the decal and 0.16 ahead of it.
    const float bonnetLength = shape.FrontZ() - shape.cowlZ - 0.4f;
    const Vec3 bonnet = surface.Deck(0, shape.cowlZ + 0.24f + bonnetLength / 2).position;
    const Vec3 flank = surface.WallPosition(0, 0.55f);
    const Vec3 flankSize(shape.wheelbase - 2 * surface.ArchRadius(), 0.7f * (shape.beltHeight - shape.sillHeight),
                         0.2f);
    // World up is parallel to this view and cannot fix its roll, so the car's rear serves as up.
    const Quat down = LookRotation(-kUp, -kForward);
    return {
        .spoiler = SpoilerFoot(surface, 0),
        .spoilerOnLid = shape.tail == CarTail::Boot,
        .siren = surface.Roof(shape.roofFrontZ - 0.42f, 0).position,
        .towHitch = {0, kTowHitchHeight, shape.RearZ() - 0.12f},
        .exhausts = ExhaustTips(surface),
        .frontDecal = {{bonnet, down}, {0.55f * shape.width, bonnetLength, 0.4f}},
        .backDecal = {{TailCenter(surface, 0.76f), {}}, {0.45f * shape.width, 0.32f, 0.3f}},
        .leftDecal = {{flank * Vec3(-1, 1, 1), LookRotation(kRight)}, flankSize},
        .rightDecal = {{flank, LookRotation(-kRight)}, flankSize},
        .underglow = {{{}, down}, {shape.width + 1.2f, shape.length + 0.8f, 2 * shape.sillHeight}},
    };
}
