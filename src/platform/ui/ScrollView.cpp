/*
 * Places the content's active children in a centred grid and works out how far it may scroll.
 * Rebuild must run again after children, sizes or spacing change, since ScrollTo clamps to the
 * limit it stored.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

namespace stylora {

STYLORA_FIELD_TABLE(ScrollView)

void ScrollView::Rebuild() {
    if (!content) return;
    const int perRow = std::max(1, columns);
    const Vec2 window = object()->RectSize();
    const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    const float top = window.y / 2 - padding - cellSize.y / 2;
    int index = 0;
    for (auto& child : content->children()) {
        if (!child->activeSelf()) continue;
        const int row = index / perRow, column = index % perRow;
        // Columns are centred on x = 0: two columns with a step of 320 stand at -160 and 160.
        child->SetAnchoredPosition({(static_cast<float>(column) - (perRow - 1) / 2.f) * stepX, top - row * stepY});
        ++index;
    }
    // Rounds up: 5 items in 2 columns make 3 rows. With the default sizes the height is 40 + 900 +
    // 40 = 980, so a window 800 high can scroll by 180.
    const int rows = (index + perRow - 1) / perRow;
    const float height = 2 * padding + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    maxOffset_ = std::max(0.f, height - window.y);
    ScrollTo(0);
}

void ScrollView::ScrollTo(float offset) {
    offset_ = std::clamp(offset, 0.f, maxOffset_);
    if (content) content->SetAnchoredPosition({0, offset_});
}

}  // namespace stylora
