/*
 * Late in the frame, sets its object to the weighted average of where each live source would carry
 * it. AddSource fixes the object's pose in the source's frame, and OnLateFrame multiplies it back
 * onto the source's current pose.
 */
#include "engine/animation/parent_constraint.h"

void ConstraintSource::Describe(TypeBuilder<ConstraintSource>& type) {
    type.Field("object", &ConstraintSource::object)
        .Field("weight", &ConstraintSource::weight)
        .Field("offset", &ConstraintSource::offset);
}

void ParentConstraint::Describe(TypeBuilder<ParentConstraint>& type) {
    type.ExecutionOrder(-kEngineExecutionOrder)
        .Field("sources", &ParentConstraint::sources)
        .Field("constraintActive", &ParentConstraint::constraintActive);
}

void ParentConstraint::AddSource(SceneObject& source, float weight) {
    sources.push_back({source, weight, source.WorldPose().Inverse() * Owner().WorldPose()});
}

void ParentConstraint::OnLateFrame() {
    if (!constraintActive) return;
    Pose average;
    float totalWeight = 0;
    for (const ConstraintSource& source : sources) {
        if (!source.object || source.weight <= 0) continue;
        totalWeight += source.weight;
        const Pose pose = source.object->WorldPose() * source.offset;
        // A running average: weights 1, 1 and 2 give shares of 1, 1/2 and 1/2, so the first source
        // replaces the empty start pose.
        const float share = source.weight / totalWeight;
        average = {Lerp(average.position, pose.position, share), Slerp(average.rotation, pose.rotation, share)};
    }
    if (totalWeight > 0) Owner().SetWorldPose(average);
}
