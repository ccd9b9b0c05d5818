/*
 * Puts copies of a chosen wheel model on the car and fits the physics wheels to its size. Apply,
 * Show and Restore each set wheelIndex, look up a model and hand it to ChangeWheels, which clears
 * the earlier copies and mounts new ones. WriteInto later takes wheelIndex into the loadout, and
 * copies_ remembers the mounted objects so that the next change can remove them.
 */
#include "vehicle/customization/wheel_manager.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle/chassis/wheel_collider.h"
#include "vehicle/core/car_controller.h"

namespace {

using Manager = Zolt_VehicleUpgrade_WheelManager;

SceneObject& Mount(const SceneObject& wheelTemplate, const Zolt_WheelCollider& wheel) {
    for (const Ref<SceneObject> child : wheel.wheelModel->Children()) child->SetActive(false);
    SceneObject& copy = wheelTemplate.Copy(wheel.wheelModel);
    copy.SetLocalPose({});
    // The template is a left wheel, so on the right side (x above 0) it is mirrored: a scale of
    // (1, 1, 1) becomes (-1, 1, 1).
    if (wheel.Owner().LocalPosition().x > 0) copy.SetLocalScale(copy.LocalScale() * Vec3(-1, 1, 1));
    // Apply switches the templates off, so the copy has to be switched on here.
    copy.SetActive(true);
    return copy;
}

/// A flat tyre stays flat, and inflates to the new size.
void Resize(Zolt_WheelCollider& wheel, float radius) {
    // With a radius of 0.4 and a multiplier of 0.8, a flat tyre gets 0.32 now, while defRadius
    // below takes the full 0.4.
    wheel.WheelCollider()->radius = radius * (wheel.deflated ? wheel.deflatedRadiusMultiplier : 1);
    if (wheel.defRadius > 0) wheel.defRadius = radius;
}

}  // namespace

float Zolt_GetBounds::MaxBoundsExtent(SceneObject& object) {
    const Quat rotation = object.LocalRotation();
    // Turned to no rotation while measuring, since a tilted wheel would fill a larger axis-aligned
    // box. The local rotation saved above is put back afterwards.
    object.SetRotation({});
    Bounds bounds;
    for (const Ref<MeshRenderer> renderer : object.GetAllInChildren<MeshRenderer>()) {
        // About the object, since single precision is coarse far from the world's origin.
        Mat4 matrix = renderer->Owner().WorldMatrix();
        matrix[3] -= Vec4(object.Position(), 0);
        if (renderer->mesh) bounds.Include(renderer->mesh->LocalBounds().Transformed(matrix));
    }
    object.SetLocalRotation(rotation);
    const Vec3 size = bounds.Size();
    // Half the longest side, which for a wheel is its radius: a box of 0.3 by 0.8 by 0.8 gives
    // 0.4.
    return std::max({size.x, size.y, size.z}) / 2;
}

Ref<SceneObject> Manager::ModelAt(int index) const {
    return ListedOrNone(index, wheelCollection) == kNoItem ? nullptr : wheelCollection[index].model;
}

void Manager::Apply(const Zolt_CustomizationLoadout& loadout) {
    if (wheelCollection.empty()) return;
    if (ListedOrNone(defaultWheelIndex, wheelCollection) != kNoItem) wheelCollection[defaultWheelIndex].OnPurchased();
    for (const WheelData& set : wheelCollection) {
        if (set.model) set.model->SetActive(false);
    }
    // An index of 7 among three sets becomes 2, and a negative one becomes 0. The early return for
    // an empty collection keeps the upper limit from falling below the lower one, which std::clamp
    // does not allow.
    wheelIndex = std::clamp(loadout.wheel, 0, static_cast<int>(wheelCollection.size()) - 1);
    ChangeWheels(ModelAt(wheelIndex), true);
}

// Returns whether a model was found, which decides in UpdateWheel whether the choice is recorded.
// Without a model ChangeWheels returns early.
bool Manager::Show(int index) {
    wheelIndex = index;
    const Ref<SceneObject> model = ModelAt(index);
    if (!model && index != kNoItem) Log::Error("Zolt_ChangableWheels doesn't have that wheelIndex numbered {}", index);
    ChangeWheels(model, true);
    return static_cast<bool>(model);
}

void Manager::UpdateWheel(int index) {
    if (Show(index)) Record();
}

void Manager::ChangeWheels(Ref<SceneObject> wheelTemplate, bool applyRadius) {
    // Checked before anything is destroyed, so a missing template leaves the present wheels on the
    // car.
    if (!wheelTemplate || !CarController()) return;
    for (const Ref<SceneObject> earlier : std::exchange(copies_, {})) {
        if (earlier) earlier->Destroy();
    }
    const float radius = Zolt_GetBounds::MaxBoundsExtent(*wheelTemplate);
    for (const Ref<Zolt_WheelCollider> wheel : CarController()->AllWheelColliders()) {
        if (!wheel || !wheel->wheelModel) continue;
        copies_.emplace_back(Mount(*wheelTemplate, *wheel));
        // A model without renderers measures 0, and the physics wheels then keep their radius.
        if (applyRadius && radius > 0) Resize(*wheel, radius);
    }
}

void Manager::Restore() {
    wheelIndex = 0;
    // Falls back to the first set if defaultWheelIndex names no model.
    ChangeWheels(DefaultWheelObj() ? DefaultWheelObj() : ModelAt(0), true);
}

void Manager::WheelData::Describe(TypeBuilder<WheelData>& type) { DescribeEntry(type); }

void Manager::Describe(TypeBuilder<Manager>& type) {
    type.Base<Zolt_UpgradeComponent>()
        .Field("defaultWheelIndex", &Manager::defaultWheelIndex)
        .Field("wheelCollection", &Manager::wheelCollection)
        .State("wheelIndex", &Manager::wheelIndex)
        .Property("DefaultWheelObj", &Manager::DefaultWheelObj);
}
