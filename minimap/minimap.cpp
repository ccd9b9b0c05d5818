/*
 * Holds the minimap's shared state and moves the objects that depend on it. Targets, cameras and
 * markers enter themselves in one per-run state, and events tell listeners when the target or the
 * markers change. The camera reads the target in the late frame, and the pin puts its walker in
 * when the target is empty.
 */
#include "minimap/minimap.h"

#include "engine/core/per_run.h"
#include "engine/render/camera.h"
#include "minimap/map_rendering.h"
#include "minimap/minimap_marker.h"

namespace Quillfen::MinimapSystem {
namespace {

struct MinimapState {
    Ref<SceneObject> target;
    Ref<MinimapCamera> camera;
    std::vector<Ref<MinimapMarker>> markers;
    Event<> targetChanged;
    Event<> markersChanged;
};
PerRun<MinimapState> state;

}  // namespace

Ref<SceneObject> Minimap::MinimapTarget() { return state->target; }
Event<>& Minimap::OnTargetChanged() { return state->targetChanged; }
Ref<MinimapCamera> Minimap::Camera() { return state->camera; }
void Minimap::SetCamera(Ref<MinimapCamera> camera) { state->camera = camera; }
// Returns a copy, so a caller can go through it while markers come and go.
std::vector<Ref<MinimapMarker>> Minimap::GetMarkers() { return state->markers; }
Event<>& Minimap::OnMarkersChanged() { return state->markersChanged; }

void Minimap::SetTarget(Ref<SceneObject> target) {
    state->target = target;
    state->targetChanged.Raise();
}

void Minimap::RegisterMarker(Ref<MinimapMarker> icon) {
    // There is no check for duplicates: a marker registered twice is listed twice, and
    // unregistering it once removes one entry.
    state->markers.push_back(icon);
    state->markersChanged.Raise();
}

void Minimap::UnregisterMarker(Ref<MinimapMarker> icon) {
    auto& markers = state->markers;
    // An unknown marker leaves the list as it is, but the event is raised all the same.
    if (const auto found = std::find(markers.begin(), markers.end(), icon); found != markers.end())
        markers.erase(found);
    state->markersChanged.Raise();
}

void Minimap::Describe(TypeBuilder<Minimap>& type) {
    type.Static("MinimapTarget", &MinimapTarget).Static("Camera", &Camera).Static("Markers", &GetMarkers);
}

void MinimapCamera::OnCreate() { Owner().Get<Camera>()->targetTexture = MapTexture(&MinimapSettings::MinimapTexture); }

void MinimapCamera::OnLateFrame() {
    const Ref<SceneObject> target = Minimap::MinimapTarget();
    if (!target) return;
    const float heading = target->EulerAngles().y;
    // Of the target's rotation only the heading counts. With a heading of 90 and a rotationOffset
    // of (90, 0, 0), the camera gets (90, 90, 0).
    Owner().SetWorldPose(
        {target->Position() + AngleAxis(heading, kUp) * followOffset, FromEuler(rotationOffset + kUp * heading)});
}

void MinimapCamera::Describe(TypeBuilder<MinimapCamera>& type) {
    type.Field("followOffset", &MinimapCamera::followOffset).Field("rotationOffset", &MinimapCamera::rotationOffset);
}

void MinimapCameraTarget::RegisterIf(RegisterMethod moment) {
    if (registerMethod == moment) Minimap::SetTarget(Owner());
}

void MinimapCameraTarget::WithdrawIf(UnregisterMethod moment) {
    // An object clears the target only while it is the target itself; if another has registered
    // since, that one stays.
    if (unregisterMethod == moment && Minimap::MinimapTarget() == &Owner()) Minimap::SetTarget(nullptr);
}

void MinimapCameraTarget::Describe(TypeBuilder<MinimapCameraTarget>& type) {
    type.Field("registerMethod", &MinimapCameraTarget::registerMethod)
        .Field("unregisterMethod", &MinimapCameraTarget::unregisterMethod);
}

void MinimapPlayerPin::OnFrame() {
    // Done before the line below, so the pin stands on the walker in the same frame.
    if (!Minimap::MinimapTarget() && walker) Minimap::SetTarget(walker);
    if (const Ref<SceneObject> target = Minimap::MinimapTarget()) Owner().SetWorldPose(target->WorldPose());
}

void MinimapPlayerPin::Describe(TypeBuilder<MinimapPlayerPin>& type) {
    type.Field("walker", &MinimapPlayerPin::walker);
}

}  // namespace Quillfen::MinimapSystem
