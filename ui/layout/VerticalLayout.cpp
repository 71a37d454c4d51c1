/*
 * Places the active children of a group along y, downward from the top edge. Both placing paths
 * have the children rebuilt and measured first, since the start y and the own size depend on the
 * results, and then share one walk that sets the positions.
 */
#include "ui/layout/VerticalLayout.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"
#include "ui/layout/LayoutChildPlacement.h"

namespace tapcast::ui {

using platform::scene::RectTransform;
using platform::scene::SceneObject;

// With height 200, children of 40 and 60, spacing 10 and no paddings, the block is 110 high;
// aligned to the middle, it starts at -0.5 * 90 = -45. The second child's top is then at -45 - 50
// = -95.
void VerticalLayout::RebuildSimple() {
    const ChildrenData data = ChildrenRebuildAndGetData();
    const float height = OwnRect().Height();
    const float block = data.HeightSum + _spacing * static_cast<float>(data.ActiveCount - 1);
    const float y0 = -GetAlignmentsY(_childAlignment) * (height - block) - _topPadding + _botPadding;
    AlignChildren(y0, OwnRect().Width(), _leftPadding - _rightPadding);
}

void VerticalLayout::RebuildFitContentSize() {
    const ChildrenData data = ChildrenRebuildAndGetData();
    SetRectTransformSize(data.WidthMax + _rightPadding + _leftPadding,
                         _botPadding + _topPadding + data.HeightSum + _spacing * static_cast<float>(data.ActiveCount - 1));
    AlignChildren(-_topPadding, data.WidthMax, _leftPadding);
}

void VerticalLayout::HandleSizesSum(Sizes& sizes, float minWidth, float preferredWidth, float minHeight,
                                    float preferredHeight) const {
    sizes.MinHeight += minHeight;
    sizes.PreferredHeight += preferredHeight;
    sizes.MinWidth = std::max(sizes.MinWidth, minWidth);
    sizes.PreferredWidth = std::max(sizes.PreferredWidth, preferredWidth);
}

// The widths are read after the rebuild, so each child is aligned by its final size: 80 wide in
// 120, centred, gives a left edge of 20.
void VerticalLayout::AlignChildren(float posY, float parentWidth, float horizontalPadding) {
    const float columnFactor = GetAlignmentsX(_childAlignment);
    ForEachChild(false, [&](const SceneObject& child, const LayoutElement*) {
        RectTransform* rect = child.GetRectTransform();
        if (rect == nullptr) return;
        const float w = rect->Width();
        const float h = rect->Height();
        // The same pivot terms as the row: the child's top-left corner lands at the block's
        // place whatever its pivot.
        LayoutChildPlacement::PlaceTopLeft(*rect, w, h, columnFactor * (parentWidth - w) + horizontalPadding, posY);
        posY -= h + _spacing;
    });
}

}  // namespace tapcast::ui
