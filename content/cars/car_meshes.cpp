/*
 * Turns a model's shape into meshes and keeps them for the run. `CarMeshes` looks up the model and
 * grain, and on a miss `MakeCar` has the drawing functions fill one `CarParts`, then finishes the
 * parts singly or merges them into the shell. Drawing, merging and shading happen in car space,
 * and only the last step moves a mesh into its part's own space. Wheels, discs and calipers are
 * shared by name instead.
 */
#include "content/cars/car_meshes.h"

#include <map>

#include <fmt/format.h>

#include "content/cars/car_drawing.h"
#include "engine/core/guard.h"
#include "engine/core/per_run.h"
#include "engine/scene/resources.h"

namespace {

// `CarMeshes` hands out references to these entries. A map leaves its entries in place when others
// are added, so they stay valid.
PerRun<std::map<std::pair<std::string, Grain>, CarPartMeshes>> finishedCars;

CarParts DrawParts(const PanelCutter& cutter) {
    CarParts parts;
    // `DrawShell` comes first, so the body heads the list of parts. A part's place is fixed when
    // it is first named, and parents must precede their children.
    for (const auto draw : {DrawShell, DrawTail, DrawDoors, DrawFace, DrawGarnish, DrawCabin, DrawControls})
        draw(cutter, parts);
    return parts;
}

/// Darkens the paint towards the sills, as the road shades and reflects in it.
MeshData ShadedByRoad(MeshData data, const CarShape& shape) {
    std::vector<bool> painted(data.vertices.size());
    for (const uint32_t index : data.submeshes.at(kCarPaintIndex)) painted[index] = true;
    for (size_t i = 0; i < painted.size(); ++i) {
        Vertex& vertex = data.vertices[i];
        const float height = InverseLerp(shape.sillHeight, shape.beltHeight, vertex.position.y);
        // On an upright side this is 1 at the belt, which keeps the full colour, and 0.1 at the
        // sill, which gives a factor of 0.694. Faces turned upwards are lighter, and those turned
        // down darker.
        const float openness = 0.9f * height + 0.7f * vertex.normal.y + 0.1f;
        if (painted[i]) vertex.color = vertex.color.Scaled(Lerp(0.66f, 1, openness));
    }
    return data;
}

CarPartMesh Finished(const CarPart& part, const CarShape& shape) {
    MeshBuilder local;
    const auto fromCarSpace = local.At(part.joint.pivot.Inverse());
    // Shading has to use the mesh while it is still in car space, because it compares vertex
    // heights with the sill and belt.
    local.Append(ShadedByRoad(part.mesh.Data(), shape));
    MeshData data = local.Data();
    // Other parts keep their empty submeshes, since a submesh's index is its `Finish`.
    if (part.isLamp) std::erase_if(data.submeshes, [](const auto& indices) { return indices.empty(); });
    return {part.name, part.joint, std::make_shared<Mesh>(std::move(data)), part.isLamp, part.beams};
}

void AddWheels(const PanelCutter& cutter, MeshBuilder& mesh) {
    OnBothSides(mesh, [&](MeshBuilder& half) {
        for (const CarEnd end : {CarEnd::Front, CarEnd::Rear}) {
            // The placement lasts for one turn of the loop, so the rear wheel is not placed
            // relative to the front one.
            const auto placed = half.At(cutter.surface.WheelCenter(end), 180);
            DrawWheel(half, cutter.shape, cutter.shape.rims, cutter.grain);
        }
    });
}

CarPartMeshes MakeCar(const CarModel& model, Grain grain) {
    const PanelCutter cutter(model.shape, grain);
    const CarParts parts = DrawParts(cutter);
    CarPartMeshes meshes;
    CarPart merged{CarPartNames::kShell};
    for (const CarPart& part : parts.All()) {
        if (grain == Grain::Player || (grain == Grain::Traffic && part.isLamp)) {
            meshes.push_back(Finished(part, model.shape));
        } else {
            merged.mesh.Append(part.mesh.Data());
        }
    }
    if (grain == Grain::Display || grain == Grain::Far) AddWheels(cutter, merged.mesh);
    // The merged shell goes in front of any lamps already added, to keep parents before children.
    if (grain != Grain::Player) meshes.insert(meshes.begin(), Finished(merged, model.shape));
    return meshes;
}

}  // namespace

// The name is the whole key, so it must include whatever `draw` depends on; otherwise two
// different meshes would share one entry.
std::shared_ptr<Mesh> SharedCarMesh(const std::string& name, const std::function<void(MeshBuilder&)>& draw) {
    return Resources::Shared(name, [&] {
        MeshBuilder mesh;
        draw(mesh);
        return mesh.Build();
    });
}

const CarPartMeshes& CarMeshes(const CarModel& model, Grain grain) {
    CarPartMeshes& meshes = (*finishedCars)[{model.id, grain}];
    // Empty means not made yet. The lookup has just created the entry, and a finished car has at
    // least its shell.
    if (meshes.empty()) {
        try {
            meshes = MakeCar(model, grain);
        } catch (const std::exception& error) {
            // Measures that each lie within reason may still not make a body together.
            throw FatalError(
                fmt::format("cars.json: the body of \"{}\" cannot be made from its shape: {}", model.id, error.what()));
        }
    }
    return meshes;
}

std::shared_ptr<Mesh> WheelMesh(const CarModel& model, RimStyle style, Grain grain) {
    return SharedCarMesh(fmt::format("Car wheel/{}/{}/{}", model.id, static_cast<int>(style), static_cast<int>(grain)),
                         [&](MeshBuilder& mesh) { DrawWheel(mesh, model.shape, style, grain); });
}

std::shared_ptr<Mesh> BrakeDiscMesh(const CarModel& model) {
    return SharedCarMesh("Car brake disc/" + model.id, [&](MeshBuilder& mesh) { DrawBrakeDisc(mesh, model.shape); });
}

std::shared_ptr<Mesh> CaliperMesh(const CarModel& model) {
    return SharedCarMesh("Car caliper/" + model.id, [&](MeshBuilder& mesh) { DrawCaliper(mesh, model.shape); });
}
