/*
 * Tests points against the view pyramid in the pivot's own space, and derives its sizes from the
 * range and angles.
 */
#include "foundation/field_of_view.h"

namespace Quillfen::Utilities {
namespace {

float Span(float range, float degrees) {
    // The quotient is the tangent: range 10 at 45 degrees gives 20. At 90 the divisor reaches
    // zero.
    return 2 * range * std::sin(degrees * kDegToRad) / std::sin((90 - degrees) * kDegToRad);
}

}  // namespace

float FieldOfView::GetWidth() const { return Span(ViewRange, HorizontalViewAngle); }

float FieldOfView::GetHeight() const { return Span(ViewRange, VerticalViewAngle); }

bool FieldOfView::IsPositionInView(Vec3 fovPivotPos, Quat fovRotation, Vec3 position) const {
    const Vec3 offset = Pose{fovPivotPos, fovRotation}.InverseTransformPoint(position);
    // Each angle is measured with the other axis flattened out, and 60 degrees allows 30 to either
    // side. Points behind the pivot exceed 90, so they fail without a check on z.
    return offset.z <= ViewRange && Angle(Vec3(offset.x, 0, offset.z), kForward) <= HorizontalViewAngle / 2 &&
           Angle(Vec3(0, offset.y, offset.z), kForward) <= VerticalViewAngle / 2;
}

void FieldOfView::Describe(TypeBuilder<FieldOfView>& type) {
    type.Field("ViewRange", &FieldOfView::ViewRange)
        .Field("HorizontalViewAngle", &FieldOfView::HorizontalViewAngle)
        .Field("VerticalViewAngle", &FieldOfView::VerticalViewAngle);
}

}  // namespace Quillfen::Utilities
