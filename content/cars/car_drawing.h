#pragma once

#include "content/cars/car_parts.h"
#include "content/cars/panel_cutter.h"

// The steps that draw a car. Each leaves out what is too small for the cutter's grain.

/// The fixed bodywork, its windows and the bumpers.
void DrawShell(const PanelCutter& cutter, CarParts& parts);
/// The boot lid and what it covers.
void DrawTail(const PanelCutter& cutter, CarParts& parts);
void DrawDoors(const PanelCutter& cutter, CarParts& parts);
/// Lamps, grilles, plates and exhaust pipes.
void DrawFace(const PanelCutter& cutter, CarParts& parts);

/// Where a number plate's characters go: on the part of that name, at that pose in car space, facing out of the car.
struct PlateSpot {
    const char* part = nullptr;
    Pose pose;
};
/// The front plate's, then the rear one's.
std::array<PlateSpot, 2> PlateSpots(const BodySurface& surface, const CarShape& shape);
/// "FC" and the digits, on a panel that faces +z at the origin.
void DrawPlateNumber(MeshBuilder& mesh, std::string_view digits);
/// The small things that tell one body from another: vents, pressings, the roof's lip, badge and aerial.
void DrawGarnish(const PanelCutter& cutter, CarParts& parts);
/// The floor, dashboard and seats.
void DrawCabin(const PanelCutter& cutter, CarParts& parts);
/// The dials, all that the driver moves, and the wipers.
void DrawControls(const PanelCutter& cutter, CarParts& parts);

/// These three are centred on the origin and face left.
void DrawWheel(MeshBuilder& mesh, const CarShape& shape, RimStyle style, Grain grain);
void DrawBrakeDisc(MeshBuilder& mesh, const CarShape& shape);
void DrawCaliper(MeshBuilder& mesh, const CarShape& shape);
