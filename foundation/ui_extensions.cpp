/*
 * Does layout arithmetic for UI rectangles: moving a pivot with a matching shift in position, and
 * finding the scroll position that centres an item. An item outside the scroll content is logged
 * as an error and yields a default position.
 */
#include "foundation/ui_extensions.h"

#include "engine/core/log.h"
#include "engine/ui/scroll_view.h"

namespace Quillfen::Utilities {

void RectTransformExtensions::SetPivot(RectTransform& rectTransform, Vec2 pivot) {
    // Needs the old pivot, so it comes before the assignment. With a sizeDelta of 100, going from
    // pivot 0 to 0.5 shifts the position by 50.
    const Vec2 shift = rectTransform.sizeDelta * (pivot - rectTransform.pivot);
    rectTransform.pivot = pivot;
    rectTransform.Owner().SetLocalPosition(rectTransform.Owner().LocalPosition() + Vec3(shift, 0));
}

Vec2 UIExtensions::CalculateNormalizedScrollPos(const ScrollView& scroll, const RectTransform& contentItem) {
    const RectTransform& content = *scroll.content;
    if (!contentItem.Owner().IsWithin(content.Owner())) {
        Log::Error("Item is not child of scroll content");
        return {};
    }
    const Vec2 view = scroll.Rectangle().Size();
    const Vec2 travel = content.Size() - view;
    // Adding size times pivot measures the item from the content's corner instead of its pivot.
    // With content 1000 wide, pivot 0, a view of 200 and an item at 600, wanted is 500 and travel
    // 800, giving 0.625.
    const Vec2 wanted = Vec2(contentItem.Owner().LocalPosition()) + content.Size() * content.pivot - view * 0.5f;
    return {InverseLerp(0, travel.x, wanted.x), InverseLerp(0, travel.y, wanted.y)};
}

}  // namespace Quillfen::Utilities
