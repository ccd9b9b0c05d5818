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
/// assembled; their operations return whether they changed anything. What is listed leans only as it is drawn.
class Zolt_BodyTilt_Anchor final : public Zolt_GenericComponent {
public:
    /// Objects drawn leaning, with all below them.
    std::vector<Ref<SceneObject>> targetTransforms;
    /// Parts whose objects are drawn leaning.
    std::vector<Ref<Zolt_Component>> targetComponents;

    bool AddTarget(Ref<SceneObject> target);
    bool RemoveTarget(Ref<SceneObject> target) { return std::erase(targetTransforms, target) > 0; }
    bool AddComponentTarget(Ref<Zolt_Component> target);
    bool RemoveComponentTarget(Ref<Zolt_Component> target) { return std::erase(targetComponents, target) > 0; }
    /// Always false.
    bool ClearTargets();
    /// Always false: a listed target leans as it is drawn, and needs nothing tying it to the anchor.
    bool CheckParentConsts();

    static void Describe(TypeBuilder<Zolt_BodyTilt_Anchor>& type);
};
