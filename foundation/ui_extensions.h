#pragma once

#include "engine/core/math.h"

class RectTransform;
class ScrollView;

namespace Quillfen::Utilities {

namespace RectTransformExtensions {

/// Leaves the rectangle where it is.
void SetPivot(RectTransform& rectTransform, Vec2 pivot);

}  // namespace RectTransformExtensions

namespace UIExtensions {

/// The scroll position that brings the item's pivot as near to the middle of the view as it can get.
Vec2 CalculateNormalizedScrollPos(const ScrollView& scroll, const RectTransform& contentItem);

}  // namespace UIExtensions
}  // namespace Quillfen::Utilities
