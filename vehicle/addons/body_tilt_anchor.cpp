#include "vehicle/addons/body_tilt_anchor.h"

#include "engine/animation/parent_constraint.h"
#include "engine/core/add_once.h"
#include "engine/physics/joint.h"
#include "vehicle/core/car_controller.h"
#include "vehicle/core/settings.h"
#include "vehicle/effects/damage.h"

namespace {

void Hang(ConfigurableJoint& joint, Ref<Rigidbody> carrier) {
    joint.SetConnectedBody(carrier);
    joint.SetOneWay(true);
}

}  // namespace

Ref<ParentConstraint> Zolt_ParentConst::ParentConstraint() {
    if (!parentConstraint) parentConstraint = Owner().Get<::ParentConstraint>();
    if (!parentConstraint) parentConstraint = Owner().Add<::ParentConstraint>();
    return parentConstraint;
}

void Zolt_ParentConst::Restore() {
    for (const Ref<SceneObject> child : Owner().Children()) child->SetParent(Owner().Parent());
    Owner().Destroy();
}

void Zolt_ParentConst::Describe(TypeBuilder<Zolt_ParentConst>& type) {
    type.Field("parentConstraint", &Zolt_ParentConst::parentConstraint);
}

bool Zolt_BodyTilt_Anchor::AddTarget(Ref<SceneObject> target) { return AddOnce(targetTransforms, target); }

bool Zolt_BodyTilt_Anchor::AddComponentTarget(Ref<Zolt_Component> target) { return AddOnce(targetComponents, target); }

bool Zolt_BodyTilt_Anchor::ClearTargets() {
    targetTransforms.clear();
    targetComponents.clear();
    return false;
}

bool Zolt_BodyTilt_Anchor::CheckParentConsts() {
    bool added = false;
    for (const Ref<Zolt_Component> part : targetComponents) {
        if (!part || part->Owner().Get<Zolt_ParentConst>()) continue;
        Tie(part->Owner());
        added = true;
    }
    for (const Ref<SceneObject> target : targetTransforms) {
        if (!target || (target->Parent() && target->Parent()->Get<Zolt_ParentConst>())) continue;
        PutInHolder(*target);
        added = true;
    }
    return added;
}

void Zolt_BodyTilt_Anchor::Tie(SceneObject& object) {
    const Ref<ParentConstraint> constraint = object.Add<Zolt_ParentConst>().ParentConstraint();
    constraint->AddSource(Owner());
    constraint->constraintActive = true;
}

void Zolt_BodyTilt_Anchor::PutInHolder(SceneObject& target) {
    SceneObject& car = Owner().GetInParent<Zolt_CarController>()->Owner();
    SceneObject& holder = car.AddChild("ParentConstraint_" + target.Name());
    holder.SetParent(target.Parent());
    target.SetParent(holder);
    Tie(holder);
    auto& body = holder.Add<Rigidbody>();
    Hang(holder.Add<ConfigurableJoint>(), car.Get<Rigidbody>());

    if (!target.Get<Zolt_DetachablePart>()) return;
    if (ZoltSettings()) holder.SetLayerInChildren(LayerNamed(ZoltSettings()->ZoltDetachablePartLayer));
    if (const Ref<ConfigurableJoint> joint = target.Get<ConfigurableJoint>()) Hang(*joint, body);
}

void Zolt_BodyTilt_Anchor::Describe(TypeBuilder<Zolt_BodyTilt_Anchor>& type) {
    type.Field("targetTransforms", &Zolt_BodyTilt_Anchor::targetTransforms)
        .Field("targetComponents", &Zolt_BodyTilt_Anchor::targetComponents);
}
