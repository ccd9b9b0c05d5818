#pragma once

#include "vehicle/core/component.h"

class ParentConstraint;

/// Marks an object that a parent constraint ties to a tilt anchor.
class Zolt_ParentConst final : public Zolt_GenericComponent {
public:
    Ref<::ParentConstraint> parentConstraint;

    /// The one on this object, which is added if there is none.
    Ref<::ParentConstraint> ParentConstraint();
    /// Hands this object's children to its parent, where they are, and destroys the object.
    void Restore();

    static void Describe(TypeBuilder<Zolt_ParentConst>& type);
};

/// The pivot about which a car's body leans, and the list of what leans with it. The lists are filled while a car is
/// assembled; their operations return whether they changed anything.
class Zolt_BodyTilt_Anchor final : public Zolt_GenericComponent {
public:
    /// Each is put in a holder: a rigid body that is locked to the car, and to which loose parts can be jointed.
    std::vector<Ref<SceneObject>> targetTransforms;
    /// Each gets a constraint on its own object.
    std::vector<Ref<Zolt_Component>> targetComponents;

    bool AddTarget(Ref<SceneObject> target);
    bool RemoveTarget(Ref<SceneObject> target) { return std::erase(targetTransforms, target) > 0; }
    bool AddComponentTarget(Ref<Zolt_Component> target);
    bool RemoveComponentTarget(Ref<Zolt_Component> target) { return std::erase(targetComponents, target) > 0; }
    /// Always false.
    bool ClearTargets();
    /// Ties to the anchor every target that is not tied yet.
    bool CheckParentConsts();

    static void Describe(TypeBuilder<Zolt_BodyTilt_Anchor>& type);

private:
    void Tie(SceneObject& object);
    void PutInHolder(SceneObject& target);
};
