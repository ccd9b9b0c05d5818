#pragma once

#include "engine/scene/component.h"

namespace Quillfen::Utilities {

/// A pyramid that opens along its pivot's +z.
struct FieldOfView {
    /// Along that axis, not as a distance.
    float ViewRange = 0;
    /// Whole opening angles, from 0 to 180.
    float HorizontalViewAngle = 0;
    float VerticalViewAngle = 0;

    /// Generous sizes, which take the whole angle to each side. They mean nothing from 90 degrees up.
    float GetWidth() const;
    float GetHeight() const;

    bool IsPositionInView(Vec3 fovPivotPos, Quat fovRotation, Vec3 position) const;
    bool IsPositionInView(const SceneObject& fovPivot, Vec3 position) const {
        return IsPositionInView(fovPivot.Position(), fovPivot.Rotation(), position);
    }
    bool IsPositionInView(Vec3 fovPivotPos, Vec3 fovDirForward, Vec3 fovDirUp, Vec3 position) const {
        return IsPositionInView(fovPivotPos, LookRotation(fovDirForward, fovDirUp), position);
    }

    static void Describe(TypeBuilder<FieldOfView>& type);
};

}  // namespace Quillfen::Utilities
