#pragma once

#include "engine/scene/component.h"

struct ConstraintSource {
    Ref<SceneObject> object;
    float weight = 1;
    Pose offset;  ///< In the source's frame.

    static void Describe(TypeBuilder<ConstraintSource>& type);
};

/// Carries its object as if it were a child of the sources, without moving it in the tree.
/// It acts after every other component's late-frame hook.
class ParentConstraint final : public Component {
public:
    std::vector<ConstraintSource> sources;
    bool constraintActive = false;

    /// The object keeps the pose that it has now relative to the source.
    void AddSource(SceneObject& source, float weight = 1);

    static void Describe(TypeBuilder<ParentConstraint>& type);

private:
    void OnLateFrame() override;
};
