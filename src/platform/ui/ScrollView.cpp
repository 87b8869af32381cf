/*
 * Places cells in a grid and slides the content behind the window. Rebuild positions the active
 * children and passes their count to Reserve, which works out the scroll range from the window's
 * height and returns to the top. Drags and Reserve both move the content through ScrollTo, which
 * keeps the offset in range.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace stylora {

STYLORA_FIELD_TABLE(ScrollView)

Vec2 ScrollView::CellPosition(int index) const {
    const int perRow = std::max(1, columns);
    const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    const float top = object()->RectSize().y / 2 - padding - cellSize.y / 2;
    const int row = index / perRow, column = index % perRow;
    return {(static_cast<float>(column) - (perRow - 1) / 2.f) * stepX, top - static_cast<float>(row) * stepY};
}

void ScrollView::Rebuild() {
    if (!content) return;
    int index = 0;
    // Inactive children take no index, so the grid has no holes where they are.
    for (auto& child : content->children())
        if (child->activeSelf()) child->SetAnchoredPosition(CellPosition(index++));
    Reserve(index);
}

void ScrollView::Reserve(int count) {
    const int perRow = std::max(1, columns);
    const int rows = (std::max(0, count) + perRow - 1) / perRow;
    const float height = 2 * padding + static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
    maxOffset_ = std::max(0.f, height - object()->RectSize().y);
    offset_ = -1;  // so the move to the top is told
    ScrollTo(0);
}

std::pair<int, int> ScrollView::CellsInView(int count) const {
    const int perRow = std::max(1, columns);
    const float stepY = cellSize.y + spacing.y;
    // Row r spans [padding + r * stepY, padding + r * stepY + cellSize.y] below the content's top.
    const float top = offset_ - padding, bottom = offset_ + object()->RectSize().y - padding;
    // A row that only touches an edge is left out. With the default sizes, a 1000 high window at
    // offset 400 gives top 380 and bottom 1380, so rows 1 to 4.
    const int firstRow = std::max(0, static_cast<int>(std::floor((top - cellSize.y) / stepY)) + 1);
    const int endRow = std::max(firstRow, static_cast<int>(std::ceil(bottom / stepY)));
    return {std::min(count, firstRow * perRow), std::min(count, endRow * perRow)};
}

int ScrollView::CellsInViewAtMost() const {
    const float stepY = cellSize.y + spacing.y;
    // One row more than fills the window, since a scrolled view can cut a row at each edge.
    const int rows = static_cast<int>(std::ceil(object()->RectSize().y / stepY)) + 1;
    return rows * std::max(1, columns);
}

void ScrollView::ScrollTo(float offset) {
    const float before = offset_;
    offset_ = std::clamp(offset, 0.f, maxOffset_);
    if (content) content->SetAnchoredPosition({0, offset_});
    if (offset_ != before && scrolled) scrolled();
}

}  // namespace stylora
