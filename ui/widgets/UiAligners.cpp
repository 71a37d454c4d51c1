/*
 * Places rows, columns and grids of rects by computing positions from their sizes, and can size
 * the holder to the result. The horizontal aligner works on an explicit list of items, while the
 * vertical and grid ones walk the children of their own object in child order. Inactive entries
 * take no space. Nothing here watches for changes, so Align has to be called again after items are
 * shown, hidden or resized.
 */
#include "ui/widgets/UiAligners.h"

#include <algorithm>
#include <cstddef>

#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::ui {

using platform::scene::RectAxis;
using platform::scene::RectTransform;
using platform::scene::SceneObject;
using platform::scene::Vector2;

namespace {

// Null counts as inactive, so callers may dereference the item once this returns true.
bool IsActiveItem(const RectTransform* item) { return item != nullptr && item->Owner().ActiveSelf(); }

}  // namespace

// Lists the copied fields by hand, so a new setting must be added here too. _isSetup is left out,
// and the copy does not inherit the source's finished setup.
UiHorizontalAligner::UiHorizontalAligner(const UiHorizontalAligner& other)
    : Cloneable(other),
      _isFitContainerMode(other._isFitContainerMode),
      _isResizable(other._isResizable),
      _space(other._space),
      _offsetLeft(other._offsetLeft),
      _offsetRight(other._offsetRight),
      _shift(other._shift),
      _holderRT(other._holderRT),
      _items(other._items),
      _textsSizers(other._textsSizers) {}

void UiHorizontalAligner::RemapReferences(const platform::scene::CloneMap& map) {
    map.Remap(_holderRT);
    for (auto& item : _items) map.Remap(item);
    for (auto& sizer : _textsSizers) map.Remap(sizer);
}

void UiHorizontalAligner::Align() {
    // Runs on the first Align only. The placement code computes positions of item centres relative
    // to the holder's centre, which holds only with pivot and anchors at 0.5; items added to the
    // list later do not get this.
    if (!_isSetup) {
        _isSetup = true;
        const Vector2 centre{0.5f, 0.5f};
        for (const auto& ref : _items) {
            if (RectTransform* item = ref.Get()) {
                item->SetPivot(centre);
                item->SetAnchors(centre, centre);
            }
        }
    }
    // Must precede the placement, which reads the widths of the items.
    for (const auto& sizer : _textsSizers)
        if (UiTextSizer* s = sizer.Get()) s->Resize();
    if (_isFitContainerMode) {
        AlignFitContainer();
    } else {
        AlignDefault();
    }
}

void UiHorizontalAligner::AlignDefault() {
    float sum = 0;
    for (const auto& ref : _items)
        if (IsActiveItem(ref.Get())) sum += ref.Get()->Width() + _space;
    // The sum holds one space too many, so one is taken off before halving. Widths 100 and 50 with
    // space 10 give a sum of 170 and a start at -80; the centres land at -30 and 55, and the row
    // ends at 80.
    float cursor = -(sum - _space) / 2;
    // A resizable holder is fitted around the row, so the shift applies only to a fixed one.
    const float shift = _isResizable ? 0 : _shift;
    for (const auto& ref : _items) {
        RectTransform* item = ref.Get();
        if (!IsActiveItem(item)) continue;
        const float width = item->Width();
        item->SetAnchoredPositionX(cursor + width / 2 + shift);
        cursor += width + _space;
    }
    if (_isResizable)
        _holderRT.Require().SetSizeWithCurrentAnchors(RectAxis::Horizontal, sum - _space + _offsetLeft + _offsetRight);
}

void UiHorizontalAligner::AlignFitContainer() {
    if (_items.empty()) return;
    std::size_t activeCount = 0;
    for (const auto& ref : _items)
        if (IsActiveItem(ref.Get())) ++activeCount;
    const float holderWidth = _holderRT.Require().SizeDelta().x;
    // The first listed item sets the margin at both ends, even when it is inactive; the other
    // widths are not looked at.
    const float firstWidth = _items.front().Require().SizeDelta().x;
    const float left = firstWidth / 2 - holderWidth / 2;
    const float right = holderWidth / 2 - firstWidth / 2;
    std::size_t c = 0;
    for (const auto& ref : _items) {
        RectTransform* item = ref.Get();
        if (!IsActiveItem(item)) continue;
        // A single item has no span to spread over: it stands in the middle.
        const float t = activeCount > 1
                            ? std::clamp(static_cast<float>(c) / static_cast<float>(activeCount - 1), 0.0f, 1.0f)
                            : 0.5f;
        // With a holder of 300 and a first item of 60, left is -120 and right is 120, so three
        // active items stand at -120, 0 and 120.
        item->SetAnchoredPositionX(left + (right - left) * t);
        // Counts active items only, so hidden ones leave no gap in the spread.
        ++c;
    }
}

void UiVerticalAligner::Align() {
    RectTransform& holder = *GetRectTransform();
    const SceneObject& owner = Owner();
    // Grows downwards as a positive distance from the top and is negated when written. With top
    // offset 10, space 5 and heights 40 and 20, the children go to -10 and -55 and y ends at 80.
    float y = _offsetTop;
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        SceneObject& child = owner.Child(i);
        if (!child.ActiveSelf()) continue;
        RectTransform* rt = child.GetRectTransform();
        if (rt == nullptr) continue;
        rt->SetAnchoredPositionY(-y);
        y += rt->Height() + _space;
    }
    // Takes off the space added after the last child: 80 in that example becomes 75, plus the
    // bottom offset.
    if (_isResizable) holder.SetSizeWithCurrentAnchors(RectAxis::Vertical, y - _space + _offsetBot);
}

void UiGridAligner::Align() {
    RectTransform& holder = *GetRectTransform();
    const SceneObject& owner = Owner();
    // A count of zero or less is treated as a single column.
    const int columns = std::max(_columnsCount, 1);
    // Distance between neighbouring column centres: cells 100 wide with space 10 give 110, so
    // three columns stand at -110, 0 and 110, and two at -55 and 55.
    const float pitch = _cellSize.x + _spaceX;
    float y = _offsetTop;
    int column = 0;
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        SceneObject& child = owner.Child(i);
        // Unlike the vertical aligner, this also skips children whose parents are inactive, so
        // under a hidden parent no child is placed.
        if (!child.ActiveInHierarchy()) continue;
        RectTransform* rt = child.GetRectTransform();
        if (rt == nullptr) continue;
        // Symmetric about 0: the middle column at 0 for an odd count, ±p/2 for an even one.
        const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * pitch;
        rt->SetAnchoredPosition({x, -y});
        // Each child is forced to the cell size, whatever size it had.
        rt->SetSizeDelta(_cellSize);
        if (++column >= columns) {
            column = 0;
            y += _cellSize.y + _spaceY;
        }
    }
    // An unfinished last row has not been added to y yet. With cell height 50, vertical space 10,
    // no top offset and four children in three columns, y is 60 after the first row and 110 here.
    if (column != 0) y += _cellSize.y;
    holder.SetSizeWithCurrentAnchors(RectAxis::Vertical, y + _offsetBot);
}

}  // namespace tapcast::ui
