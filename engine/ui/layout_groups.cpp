/*
 * Sizes and places the active children of a list or a grid, except those that ask to be ignored.
 * Each axis is handled on its own: the content size is what the children need plus padding, and
 * arranging gives each of them a span. Both steps use the same gap rule, so their totals agree.
 */
#include "engine/ui/layout_groups.h"

#include <ranges>

namespace {

auto Members(const RectTransform& group) {
    return group.ActiveChildren() | std::views::filter([](const RectTransform* child) { return !child->ignoreLayout; });
}

int MemberCount(const RectTransform& group) { return static_cast<int>(std::ranges::distance(Members(group))); }

// Three children have two gaps, and an empty group has none.
float Gaps(int count, float spacing) { return spacing * static_cast<float>(std::max(count - 1, 0)); }

/// The lower edge of something of that size, aligned inside `room`.
float AlignedStart(Rect room, Axis2D axis, float size, Vec2 alignment) {
    // At alignment 0.5, a size of 40 in a room of 100 starts 30 in, and one of 140 starts at -20.
    return room.min[axis] + (room.Size()[axis] - size) * alignment[axis];
}

}  // namespace

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Base<Widget>().Field("padding", &LayoutGroup::padding).Field("alignment", &LayoutGroup::alignment);
}

float ListLayout::ContentSize(Axis2D axis) {
    float size = axis == direction ? Gaps(MemberCount(Rectangle()), spacing) : 0;
    for (const RectTransform* child : Members(Rectangle())) {
        size = axis == direction ? size + child->WantedSize(axis) : std::max(size, child->WantedSize(axis));
    }
    return size + padding.Total()[axis];
}

bool ListLayout::ArrangeChildren(Axis2D axis) {
    const Rect inner = padding.Shrink(Rectangle().LocalRect());
    if (axis == direction) {
        ArrangeAlong(inner);
    } else {
        ArrangeAcross(axis, inner);
    }
    return true;
}

void ListLayout::ArrangeAlong(Rect inner) {
    float totalGrow = 0;
    for (const RectTransform* child : Members(Rectangle())) totalGrow += child->grow;
    // Negative if the list is too small, and growing children then shrink by their share, down to
    // zero. With 160 to spare, grows of 1 and 3 add 40 and 120.
    const float spare = Rectangle().Size()[direction] - ContentSize(direction);
    const float sparePerGrow = totalGrow > 0 ? spare / totalGrow : 0;
    // With growing children the whole inner length is used; otherwise this is the content without
    // padding, aligned as one block.
    const float length = inner.Size()[direction] - (totalGrow > 0 ? 0 : spare);

    const float start = AlignedStart(inner, direction, length, alignment);
    float used = 0;
    for (RectTransform* child : Members(Rectangle())) {
        const float size = std::max(child->WantedSize(direction) + child->grow * sparePerGrow, 0.0f);
        // y points up, so a column is filled from its upper end: in a length of 100, a first child
        // of 30 starts at 70.
        child->SetSpan(direction, start + (direction == kHorizontal ? used : length - used - size), size);
        used += size + spacing;
    }
}

void ListLayout::ArrangeAcross(Axis2D axis, Rect inner) {
    const float room = inner.Size()[axis];
    for (RectTransform* child : Members(Rectangle())) {
        // Text can wrap or shrink to a column that is narrower than it would like.
        const float wanted =
            axis == kHorizontal && child->fitWidth ? std::min(child->WantedSize(axis), room) : child->WantedSize(axis);
        const float size = stretchChildren ? room : wanted;
        child->SetSpan(axis, AlignedStart(inner, axis, size, alignment), size);
    }
}

void ListLayout::Describe(TypeBuilder<ListLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("direction", &ListLayout::direction)
        .Field("spacing", &ListLayout::spacing)
        .Field("stretchChildren", &ListLayout::stretchChildren);
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    const float room = Rectangle().Size().x - padding.Total().x;
    // The extra gap makes up for the last cell, which has none after it: (320 + 10) / (100 + 10)
    // gives 3. The small addend keeps a quotient just under 3 from being cut to 2.
    return std::max(static_cast<int>((room + spacing.x) / std::max(cellSize.x + spacing.x, 1.0f) + 1e-3f), 1);
}

float GridLayout::Extent(Axis2D axis, int cells) const {
    return cellSize[axis] * static_cast<float>(cells) + Gaps(cells, spacing[axis]);
}

float GridLayout::ContentSize(Axis2D axis) {
    const int count = MemberCount(Rectangle());
    const int across = columns > 0 ? std::min(columns, count) : count;
    // Rounded up: 7 members in 3 columns need 3 rows. The column count can depend on the current
    // width, so that has to be set before the height is asked for.
    const int cells = axis == kHorizontal ? across : (count + ColumnCount() - 1) / ColumnCount();
    return Extent(axis, cells) + padding.Total()[axis];
}

bool GridLayout::ArrangeChildren(Axis2D axis) {
    const int count = MemberCount(Rectangle());
    const int across = ColumnCount();
    const int down = (count + across - 1) / across;
    const float extent = Extent(axis, axis == kHorizontal ? std::min(across, count) : down);
    const float start = AlignedStart(padding.Shrink(Rectangle().LocalRect()), axis, extent, alignment);
    int index = 0;
    for (RectTransform* child : Members(Rectangle())) {
        // Row 0 is the topmost cell: with 3 columns and 2 rows, index 4 lands in column 1, cell 0.
        const int cell = axis == kHorizontal ? index % across : down - 1 - index / across;
        child->SetSpan(axis, start + static_cast<float>(cell) * (cellSize[axis] + spacing[axis]), cellSize[axis]);
        ++index;
    }
    return true;
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns);
}
