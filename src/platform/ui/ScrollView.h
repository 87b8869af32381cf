#pragma once
#include <functional>
#include <utility>

#include "platform/FieldTable.h"
#include "platform/Math.h"
#include "platform/ui/DragTarget.h"

namespace stylora {

// A list the player drags up and down: this object's rectangle is the window
// (give it a RectMask to clip), `content` holds the items, laid out in a grid
// of `columns` from the top. Dragging keeps the content between its first and
// its last row.
class ScrollView : public DragTarget {
    STYLORA_COMPONENT(ScrollView)
    STYLORA_FIELDS(ScrollView)
public:
    STYLORA_FIELD(SceneObject*, content) = nullptr;
    int columns = 1;
    Vec2 cellSize{300, 300};
    Vec2 spacing{20, 20};
    float padding = 20;  // above the first row and below the last

    // Lays out the content's active children in order and goes back to the top.
    void Rebuild();
    // A long list shown through a few reused items: makes room for `count`
    // cells, goes back to the top and tells `scrolled` (which places the
    // items of the cells in view at CellPosition).
    void Reserve(int count);
    // Where cell `index` sits in the content.
    Vec2 CellPosition(int index) const;
    // The cells at least partly in the window at `offset`: [first, end) of `count`.
    std::pair<int, int> CellsInView(int count) const;
    // How many cells can be in view at once, at any offset.
    int CellsInViewAtMost() const;
    // Called after every change of the offset.
    std::function<void()> scrolled;
    // How far the content is moved up, 0 at the top.
    float offset() const { return offset_; }
    float maxOffset() const { return maxOffset_; }
    void ScrollTo(float offset);

    void OnDrag(Vec2 /*canvas*/, Vec2 delta) override { ScrollTo(offset_ + delta.y); }

private:
    float offset_ = 0;
    float maxOffset_ = 0;
};

}  // namespace stylora
