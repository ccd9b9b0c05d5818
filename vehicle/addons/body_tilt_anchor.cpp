/*
 * Keeps the lists of objects and components that lean with a car's body, and manages a helper
 * object that holds a parent constraint and can dissolve itself again.
 */
#include "vehicle/addons/body_tilt_anchor.h"

#include "engine/animation/parent_constraint.h"
#include "engine/core/add_once.h"

Ref<ParentConstraint> Zolt_ParentConst::ParentConstraint() {
    // The leading :: names the engine's type, which this method's own name hides here.
    if (!parentConstraint) parentConstraint = Owner().Get<::ParentConstraint>();
    if (!parentConstraint) parentConstraint = Owner().Add<::ParentConstraint>();
    return parentConstraint;
}

void Zolt_ParentConst::Restore() {
    // The children move up to the helper's parent first, so that they are no longer under it when
    // it is destroyed.
    for (const Ref<SceneObject> child : Owner().Children()) child->SetParent(Owner().Parent());
    Owner().Destroy();
}

void Zolt_ParentConst::Describe(TypeBuilder<Zolt_ParentConst>& type) {
    type.Field("parentConstraint", &Zolt_ParentConst::parentConstraint);
}

// A target already in the list is not added a second time.
bool Zolt_BodyTilt_Anchor::AddTarget(Ref<SceneObject> target) { return AddOnce(targetTransforms, target); }

bool Zolt_BodyTilt_Anchor::AddComponentTarget(Ref<Zolt_Component> target) { return AddOnce(targetComponents, target); }

bool Zolt_BodyTilt_Anchor::ClearTargets() {
    targetTransforms.clear();
    targetComponents.clear();
    return false;
}

bool Zolt_BodyTilt_Anchor::CheckParentConsts() { return false; }

void Zolt_BodyTilt_Anchor::Describe(TypeBuilder<Zolt_BodyTilt_Anchor>& type) {
    type.Field("targetTransforms", &Zolt_BodyTilt_Anchor::targetTransforms)
        .Field("targetComponents", &Zolt_BodyTilt_Anchor::targetComponents);
}
