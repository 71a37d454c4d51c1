/*
 * Shared part of rows and columns: it walks the direct children, pairs each with its layout
 * element, and rebuilds or measures them, while the derived class adds up the sizes and sets the
 * positions. Rebuilding and measuring both recurse through nested groups by way of the elements.
 * The own rectangle is fetched at creation, so OnCreated must run before a rebuild.
 */
#include "ui/layout/LayoutGroup.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"

namespace tapcast::ui {

using platform::scene::SceneObject;

// The rectangle pointer and the cached elements are left out because they belong to the source's
// object. A new setting must be added to this list, or copies silently get its default.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : LayoutElement(other),
      _layoutMode(other._layoutMode),
      _isExpandChildWidth(other._isExpandChildWidth),
      _isExpandChildHeight(other._isExpandChildHeight),
      _isDynamic(other._isDynamic),
      _leftPadding(other._leftPadding),
      _rightPadding(other._rightPadding),
      _topPadding(other._topPadding),
      _botPadding(other._botPadding),
      _spacing(other._spacing),
      _childAlignment(other._childAlignment) {}

void LayoutGroup::OnCreated() {
    _rectTransform = GetRectTransform();
    if (!_isDynamic) CacheChildLayouts();
}

void LayoutGroup::SetDynamic(bool isDynamic) {
    if (_isDynamic == isDynamic) return;
    _isDynamic = isDynamic;
    if (_isDynamic) ChildLayouts.clear();
    else CacheChildLayouts();
}

void LayoutGroup::SetPaddings(float left, float right, float top, float bot) {
    _leftPadding = left;
    _rightPadding = right;
    _topPadding = top;
    _botPadding = bot;
}

// Inactive children are cached too, in child order; a child without an element leaves no entry, so
// cache positions are not child indices.
void LayoutGroup::CacheChildLayouts() {
    ChildLayouts.clear();
    const SceneObject& self = Owner();
    for (std::size_t i = 0; i < self.ChildCount(); ++i)
        if (LayoutElement* element = self.Child(i).GetComponent<LayoutElement>()) ChildLayouts.emplace_back(element);
}

// Walks the cache in step with the children, which must keep the order they were cached in. With
// children A, B, C where B has no element, the cache is A, C: at B the cursor already points to C,
// the owner differs, null is returned and the cursor waits for C.
LayoutElement* LayoutGroup::ElementOf(const SceneObject& child, std::size_t& cursor) const {
    if (_isDynamic) return child.GetComponent<LayoutElement>();
    // A destroyed element can belong to no child: it would hold the cursor for good.
    while (cursor < ChildLayouts.size() && ChildLayouts[cursor].Get() == nullptr) ++cursor;
    if (cursor == ChildLayouts.size()) return nullptr;
    LayoutElement* cached = ChildLayouts[cursor].Get();
    if (&cached->Owner() != &child) return nullptr;
    ++cursor;
    return cached;
}

void LayoutGroup::RebuildImmediate(bool isResized) {
    if (_layoutMode == ELayoutMode::ControlContentSize) RebuildControlContentSize();
    else if (_layoutMode == ELayoutMode::FitContentSize && !isResized) RebuildFitContentSize();
    else RebuildSimple();
}

Sizes LayoutGroup::GetSizes() const {
    if (_layoutMode == ELayoutMode::None) {
        const float w = OwnRect().Width();
        const float h = OwnRect().Height();
        return {w, w, h, h, 1};
    }
    Sizes sizes;
    int count = 0;
    ForEachChild(false, [&](const SceneObject& child, const LayoutElement* element) {
        ++count;
        if (element != nullptr) {
            // A text reports a minimum width of 0, so a row of a text 80 wide and a plain child 50
            // wide gets minimum 50 and preferred 130.
            const Sizes s = element->GetSizes();
            HandleSizesSum(sizes, s.MinWidth, s.PreferredWidth, s.MinHeight, s.PreferredHeight);
        } else {
            const platform::scene::RectTransform* rect = child.GetRectTransform();
            const float w = rect != nullptr ? rect->Width() : 0;
            const float h = rect != nullptr ? rect->Height() : 0;
            HandleSizesSum(sizes, w, w, h, h);
        }
    });
    sizes.Count = count;
    return sizes;
}

ChildrenData LayoutGroup::ChildrenRebuildAndGetData() {
    ChildrenData data;
    ForEachChild(false, [&](const SceneObject& child, LayoutElement* element) {
        // Must come before the measuring: a text or a fitting group may change its rectangle here.
        if (element != nullptr) element->RebuildImmediate(false);
        const platform::scene::RectTransform* rect = child.GetRectTransform();
        const float w = rect != nullptr ? rect->Width() : 0;
        const float h = rect != nullptr ? rect->Height() : 0;
        ++data.ActiveCount;
        data.WidthSum += w;
        data.WidthMax = std::max(data.WidthMax, w);
        data.HeightSum += h;
        data.HeightMax = std::max(data.HeightMax, h);
    });
    return data;
}

void LayoutGroup::SetRectTransformSize(float width, float height) {
    SetSizeIfChanged(OwnRect(), std::max(width, 0.0f), std::max(height, 0.0f));
}

// Both factors need the alignment values to run row by row, three to a row: value 5 gives column 5
// % 3 = 2, factor 1, and row 5 / 3 = 1, factor 0.5.
float LayoutGroup::GetAlignmentsX(ELayoutAlignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f;
}

float LayoutGroup::GetAlignmentsY(ELayoutAlignment alignment) {
    return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f;
}

}  // namespace tapcast::ui
