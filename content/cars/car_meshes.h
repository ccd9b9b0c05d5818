#pragma once

#include "content/cars/car_parts.h"
#include "content/cars/panel_cutter.h"

/// A finished part. Its mesh is in its own space.
struct CarPartMesh {
    std::string name;
    CarJoint joint;
    std::shared_ptr<Mesh> mesh;
    bool isLamp = false;  ///< Then it has one submesh, and not one for each `Finish`.
    std::vector<Vec3> beams;
};

/// Parents before their children. Below `Grain::Player` the parts are merged into the shell, but for the lamps of
/// `Grain::Traffic`; the wheels are included at the two grains that never turn them.
using CarPartMeshes = std::vector<CarPartMesh>;

// Each is made once a run.
std::shared_ptr<Mesh> SharedCarMesh(const std::string& name, const std::function<void(MeshBuilder&)>& draw);
const CarPartMeshes& CarMeshes(const CarModel& model, Grain grain);
std::shared_ptr<Mesh> WheelMesh(const CarModel& model, RimStyle style, Grain grain);
std::shared_ptr<Mesh> BrakeDiscMesh(const CarModel& model);
std::shared_ptr<Mesh> CaliperMesh(const CarModel& model);
