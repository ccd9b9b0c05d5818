/*
 * Sets out a trailer and a spike strip, each turned to face -z and each with an empty object that
 * marks where a car starts. The strip is drawn as coloured links with spikes, and a trigger box
 * over it lets Zolt_SpikeStrip detect cars.
 */
#include "content/proving_ground/towing_yard.h"

#include "content/cars/trailer.h"
#include "content/materials.h"
#include "content/meshes/mesh_builder.h"
#include "content/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/effects/spike_strip.h"

namespace {

constexpr Vec3 kTrailer{-150, 0, -340};
constexpr Vec3 kSpikeStrip{-180, 0, -380};
constexpr Vec3 kStripSize{6, 1, 0.5f};

void BuildSpikeStrip(SceneObject& strip) {
    constexpr int kLinks = 20;
    constexpr float kLink = kStripSize.x / kLinks;
    MeshBuilder mesh;
    for (int link = 0; link < kLinks; ++link) {
        // Twenty links of 0.3 make up the width of 6, the first centred at -2.85.
        const auto placed = mesh.At(kRight * ((static_cast<float>(link) + 0.5f) * kLink - kStripSize.x / 2));
        mesh.Paint(link % 2 ? Palette::kRoadYellow : Palette::kTarmac).Block({}, {kLink, 0.03f, kStripSize.z});
        for (const float z : {-0.15f, 0.0f, 0.15f}) {
            mesh.Paint(Palette::kChalk).Cone({0, 0.03f, z}, {0, 0.16f, z}, 0.03f, 0.002f, 4, Caps::None);
        }
    }
    MeshRenderer::AddTo(strip, mesh.Build(), {Materials::Matte()});

    auto& trigger = strip.Add<BoxCollider>();
    // A trigger lets the car pass through; as a solid box it would be a step 1 high.
    trigger.SetTrigger(true);
    trigger.SetCenter(kUp * (kStripSize.y / 2));
    trigger.SetSize(kStripSize);
    strip.Add<Zolt_SpikeStrip>();
}

}  // namespace

void AddTowingYard(SceneObject& parent) {
    const Quat away = AngleAxis(180, kUp);
    BuildTrailer(parent.AddChild("Trailer", kTrailer, away));
    // In front of the trailer and facing the same way, so the car reverses to reach it.
    parent.AddChild("Trailer Approach", kTrailer - kForward * 7.0f, away);
    BuildSpikeStrip(parent.AddChild("Spike Strip", kSpikeStrip, away));
    // On the side of the origin, 40 before the strip, which a car facing away from the origin then
    // crosses.
    parent.AddChild("Spike Strip Run-up", kSpikeStrip + kForward * 40.0f, away);
}
