/*
 * Places the active children of a group along x. The base class picks a rebuild path by mode; the
 * two placing paths first have the children rebuild and measure themselves, then pass a start x to
 * one shared walk that sets the positions. Rescaling stands apart: it changes the children's sizes
 * but does not place them again.
 */
#include "ui/layout/HorizontalLayout.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/RectTransform.h"
#include "ui/layout/LayoutChildPlacement.h"

namespace tapcast::ui {

using platform::scene::RectAxis;
using platform::scene::RectTransform;
using platform::scene::SceneObject;

namespace {

// More room than the children ask for; a zero ask with any room counts as more.
bool HasSpareRoom(float free, float preferred) { return preferred > 0 ? free > preferred : free > 0; }

}  // namespace

// With width 300, children of 100 and 50, spacing 10 and no paddings, the block is 160 wide;
// centred, it starts at 0.5 * 140 = 70. A block wider than the rectangle makes the difference
// negative, so a centred row overhangs both sides equally.
void HorizontalLayout::RebuildSimple() {
    const ChildrenData data = ChildrenRebuildAndGetData();
    const float width = OwnRect().Width();
    const float block = data.WidthSum + _spacing * static_cast<float>(data.ActiveCount - 1);
    const float x0 = GetAlignmentsX(_childAlignment) * (width - block) + _leftPadding - _rightPadding;
    AlignChildren(x0, OwnRect().Height(), _topPadding - _botPadding);
}

void HorizontalLayout::RebuildFitContentSize() {
    const ChildrenData data = ChildrenRebuildAndGetData();
    SetRectTransformSize(_leftPadding + _rightPadding + data.WidthSum + _spacing * static_cast<float>(data.ActiveCount - 1),
                         data.HeightMax + _topPadding + _botPadding);
    // The width was just made to fit the block, so no column factor is needed; shorter children
    // are aligned within the height of the tallest.
    AlignChildren(_leftPadding, data.HeightMax, _topPadding);
}

void HorizontalLayout::RebuildControlContentSize() {
    const Sizes sizes = GetSizes();
    const float freeWidth = OwnRect().Width() - _spacing * static_cast<float>(sizes.Count - 1) - _leftPadding - _rightPadding;
    const float freeHeight = OwnRect().Height() - _topPadding - _botPadding;
    if ((_isExpandChildWidth && HasSpareRoom(freeWidth, sizes.PreferredWidth)) ||
        (_isExpandChildHeight && HasSpareRoom(freeHeight, sizes.PreferredHeight)))
        throw std::logic_error("Expanding the children of a layout is not implemented.");
}

void HorizontalLayout::HandleSizesSum(Sizes& sizes, float minWidth, float preferredWidth, float minHeight,
                                      float preferredHeight) const {
    sizes.MinWidth += minWidth;
    sizes.PreferredWidth += preferredWidth;
    sizes.MinHeight = std::max(sizes.MinHeight, minHeight);
    sizes.PreferredHeight = std::max(sizes.PreferredHeight, preferredHeight);
}

void HorizontalLayout::AlignChildren(float posX, float parentHeight, float verticalPadding) {
    const float rowFactor = GetAlignmentsY(_childAlignment);
    ForEachChild(false, [&](const SceneObject& child, const LayoutElement*) {
        RectTransform* rect = child.GetRectTransform();
        if (rect == nullptr) return;
        const float w = rect->Width();
        const float h = rect->Height();
        // y is negative downward: a child 40 high in a band of 100, aligned to the middle, gets
        // its top at -0.5 * 60 = -30.
        LayoutChildPlacement::PlaceTopLeft(*rect, w, h, posX, -rowFactor * (parentHeight - h) - verticalPadding);
        posX += w + _spacing;
    });
}

void HorizontalLayout::RebuildAndRescaleChilds(float sizeMultiplier) {
    ForEachChild(true, [&](const SceneObject& child, LayoutElement* element) {
        if (sizeMultiplier <= 1) {
            if (RectTransform* rect = child.GetRectTransform()) {
                const float w = rect->Width();
                const float h = rect->Height();
                rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, w * sizeMultiplier);
                rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, h * sizeMultiplier);
            }
        }
        // Passing true keeps a fitting group from growing back to its content and makes a text
        // wrap at its new width.
        if (element != nullptr) element->RebuildImmediate(true);
    });
}

}  // namespace tapcast::ui
