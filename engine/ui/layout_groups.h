#pragma once

#include "engine/ui/widget.h"

/// Places an object's children. Inactive ones take no room.
class LayoutGroup : public Widget {
public:
    Insets padding;
    /// Where the children sit when there is room to spare: an `Anchor`.
    Vec2 alignment = Anchor::kTopLeft;

    static void Describe(TypeBuilder<LayoutGroup>& type);
};

/// A row from the left or a column from the top.
class ListLayout final : public LayoutGroup {
public:
    Axis2D direction = kVertical;
    float spacing = 0;
    /// Makes every child as broad as the list.
    bool stretchChildren = false;

    float ContentSize(Axis2D axis) override;
    bool ArrangeChildren(Axis2D axis) override;

    static void Describe(TypeBuilder<ListLayout>& type);

private:
    void ArrangeAlong(Rect inner);
    void ArrangeAcross(Axis2D axis, Rect inner);
};

/// Equal cells, in rows from the top left.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns = 0;

    float ContentSize(Axis2D axis) override;
    bool ArrangeChildren(Axis2D axis) override;

    static void Describe(TypeBuilder<GridLayout>& type);

private:
    int ColumnCount() const;
    float Extent(Axis2D axis, int cells) const;
};
