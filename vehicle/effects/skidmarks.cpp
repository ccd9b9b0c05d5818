/*
 * Stores tyre marks for each ground and draws them. The manager picks the ring that belongs to the
 * ground, the ring takes a new section and notes the change, and the late frame update rebuilds
 * the mesh, either directly or on a worker. Each call returns an index, which the next call passes
 * back to continue the strip.
 */
#include "vehicle/effects/skidmarks.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/tasks.h"
#include "vehicle/core/events.h"
#include "vehicle/core/ground_materials.h"
#include "vehicle/core/scene_manager.h"

namespace {

constexpr int kSmallestRing = 128;

// The edges lie across the direction of travel, which takes two points to know, so a strip's first
// section gets none until the second arrives.
void Join(MarkSection& previous, MarkSection& section, float width) {
    const Vec3 side = Normalized(glm::cross(section.pos - previous.pos, section.normal));
    section.tangent = {side, 1};
    section.posl = section.pos + side * width * 0.5f;
    section.posr = section.pos - side * width * 0.5f;
    // Only the first section of a strip has no predecessor. It takes over the second one's edges,
    // so the quad between them has no length and the visible mark begins at the second section.
    if (previous.lastIndex != Zolt_Skidmarks::kNoMark) return;
    previous.tangent = section.tangent;
    previous.posl = section.posl;
    previous.posr = section.posr;
}

}  // namespace

void Zolt_Skidmarks::OnCreate() {
    // The sections are in world space, so any offset of this object would shift the drawn marks.
    Owner().SetPosition({});
    // The minimum also keeps the ring from being empty, which Section relies on when it divides by
    // its size.
    maxMarks = std::max(maxMarks, kSmallestRing);
    skidmarks.assign(maxMarks, {});
    mesh = std::make_shared<Mesh>();
    meshFilter = Owner().Get<MeshRenderer>();
    if (meshFilter) meshFilter->mesh = mesh;
}

int Zolt_Skidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex) {
    // BuildSkidMesh takes zero vectors for an unwritten slot, so they are not stored.
    if (intensity < 0 || IsZeroVector(pos) || IsZeroVector(normal)) return kNoMark;
    if (lastIndex > 0) {
        const Vec3 step = pos - Section(lastIndex).pos;
        // Both sides are squared distances: 0.1 square metres is a step of about 0.32 m. A shorter
        // step adds nothing and hands back the old end, from which the next call measures again.
        if (glm::dot(step, step) < minDistance) return lastIndex;
    }
    // The count runs on past the ring's size, and Section wraps it: in a ring of 1024, mark 1024
    // overwrites slot 0.
    MarkSection& section = Section(numMarks);
    section.pos = pos + normal * groundOffset;
    section.normal = normal;
    section.intensity = std::min(intensity, 1.0f);
    section.lastIndex = lastIndex;
    if (lastIndex != kNoMark) Join(Section(lastIndex), section, width);
    updated = true;
    return numMarks++;
}

void Zolt_Skidmarks::Clean() {
    // The old sections stay in the ring, but the mesh is built from the first `numMarks` only, so
    // the next build is empty.
    numMarks = 0;
    updated = true;
}

void Zolt_Skidmarks::OnLateFrame() {
    if (!std::exchange(updated, false)) return;
    if (!Zolt_SceneManager::Instance()->mutlithreadingSupported) {
        mesh->Set(BuildSkidMesh(skidmarks, numMarks));
    } else if (!asyncDrawing) {
        BuildOnWorker();
    }
}

/// The worker gets a copy of the ring, since the wheels go on marking while it runs.
void Zolt_Skidmarks::BuildOnWorker() {
    asyncDrawing = true;
    // The worker fills this and the completion callback empties it, so both share its ownership.
    const auto built = std::make_shared<MeshData>();
    Tasks::Run(
        *this,
        [built, ring = skidmarks, count = numMarks](const std::stop_token&) { *built = BuildSkidMesh(ring, count); },
        [this, built] {
            mesh->Set(std::move(*built));
            asyncDrawing = false;
        });
}

void Zolt_Skidmarks::Describe(TypeBuilder<Zolt_Skidmarks>& type) {
    using Self = Zolt_Skidmarks;
    type.State("asyncDrawing", &Self::asyncDrawing)
        .State("meshFilter", &Self::meshFilter)
        .Field("maxMarks", &Self::maxMarks)
        .Field("groundOffset", &Self::groundOffset)
        .Field("minDistance", &Self::minDistance)
        .State("numMarks", &Self::numMarks)
        .State("updated", &Self::updated)
        .Method("Clean", &Self::Clean);
}

void Zolt_SkidmarksManager::OnCreate() {
    if (!ZoltGroundMaterials()) return;
    for (const auto& ground : ZoltGroundMaterials()->frictions) {
        // The entry is added before the check, so that a ground without marks keeps its place and
        // the others keep their index.
        Ref<Zolt_Skidmarks>& marks = skidmarks.emplace_back();
        if (!ground.skidmark) continue;
        SceneObject& object = ground.skidmark->Copy(Pose{}, Owner());
        if (ground.groundMaterial) object.SetName(object.Name() + "_" + ground.groundMaterial->name);
        marks = object.Get<Zolt_Skidmarks>();
    }
    skidmarksIndexes.resize(skidmarks.size());
}

Ref<Zolt_Skidmarks> Zolt_SkidmarksManager::MarksOn(int groundIndex) const {
    return groundIndex >= 0 && groundIndex < std::ssize(skidmarks) ? skidmarks[groundIndex] : nullptr;
}

int Zolt_SkidmarksManager::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex,
                                       int groundIndex) {
    const Ref<Zolt_Skidmarks> marks = MarksOn(groundIndex);
    // The new ground is remembered even when the call is refused. For calls on grounds 0, 0, 1, 1
    // the third draws nothing, and the fourth is let through. An index from one ground's ring
    // means nothing in another's.
    if (std::exchange(lastGroundIndex_, groundIndex) != groundIndex || !marks) return Zolt_Skidmarks::kNoMark;
    return skidmarksIndexes[groundIndex] = marks->AddSkidMark(pos, normal, intensity, width, lastIndex);
}

void Zolt_SkidmarksManager::CleanSkidmarks() {
    for (int ground = 0; ground < std::ssize(skidmarks); ++ground) CleanSkidmarks(ground);
}

void Zolt_SkidmarksManager::CleanSkidmarks(int groundIndex) {
    if (const Ref<Zolt_Skidmarks> marks = MarksOn(groundIndex)) marks->Clean();
}

void Zolt_SkidmarksManager::Describe(TypeBuilder<Zolt_SkidmarksManager>& type) {
    using Self = Zolt_SkidmarksManager;
    type.Static("Instance", &Self::Instance)
        .State("skidmarks", &Self::skidmarks)
        .State("skidmarksIndexes", &Self::skidmarksIndexes)
        .State("_lastGroundIndex", &Self::lastGroundIndex_)
        .Method("CleanSkidmarks", static_cast<void (Self::*)()>(&Self::CleanSkidmarks));
}
