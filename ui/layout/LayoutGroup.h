#pragma once
// A row or a column of the direct children. A rebuild first rebuilds the children's own
// layouts (texts grow to their text, inner groups to their children), then places the
// active children by their anchored position with both anchors at the group's top-left
// corner: x grows rightward from the left edge, y is 0 at the top edge and negative below.
//
// A non-dynamic group remembers its children's elements once, when it is created; children
// added later are measured by their rectangles only. A dynamic one looks them up at every
// walk.

#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/layout/ELayoutAlignment.h"
#include "ui/layout/ELayoutMode.h"
#include "ui/layout/LayoutElement.h"

namespace tapcast::ui {

// The active children as a rebuild measured them.
struct ChildrenData {
    float WidthSum = 0;
    float WidthMax = 0;
    float HeightSum = 0;
    float HeightMax = 0;
    int ActiveCount = 0;
    bool operator==(const ChildrenData&) const = default;
};

class LayoutGroup : public LayoutElement {
public:
    // None, or FitContentSize when the parent resized it, places in the current rectangle;
    // FitContentSize otherwise sizes the group to its children first.
    void RebuildImmediate(bool isResized) override;
    // The own rectangle in mode None; else the children's sizes summed along the axis and
    // maxed across it (spacing and padding not included).
    Sizes GetSizes() const override;

    // Scene values.
    ELayoutMode LayoutMode() const { return _layoutMode; }
    void SetLayoutMode(ELayoutMode mode) { _layoutMode = mode; }
    bool IsExpandChildWidth() const { return _isExpandChildWidth; }
    bool IsExpandChildHeight() const { return _isExpandChildHeight; }
    void SetExpandChild(bool width, bool height) {
        _isExpandChildWidth = width;
        _isExpandChildHeight = height;
    }
    bool IsDynamic() const { return _isDynamic; }
    // Turning it off remembers the present children's elements, as creation would.
    void SetDynamic(bool isDynamic);
    float LeftPadding() const { return _leftPadding; }
    float RightPadding() const { return _rightPadding; }
    float TopPadding() const { return _topPadding; }
    float BotPadding() const { return _botPadding; }
    void SetPaddings(float left, float right, float top, float bot);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    ELayoutAlignment ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(ELayoutAlignment alignment) { _childAlignment = alignment; }

    // Column factor: 0 left, 0.5 centre, 1 right; row factor: 0 upper, 0.5 middle, 1 lower.
    static float GetAlignmentsX(ELayoutAlignment alignment);
    static float GetAlignmentsY(ELayoutAlignment alignment);

    // The cached children's elements (empty for a dynamic group).
    std::size_t CachedChildLayoutCount() const { return ChildLayouts.size(); }

protected:
    LayoutGroup() = default;
    // The copy finds its own children's elements when it is created.
    LayoutGroup(const LayoutGroup& other);

    void OnCreated() override;

    virtual void RebuildSimple() = 0;
    virtual void RebuildFitContentSize() = 0;
    virtual void RebuildControlContentSize() = 0;
    virtual void HandleSizesSum(Sizes& sizes, float minWidth, float preferredWidth, float minHeight,
                                float preferredHeight) const = 0;

    // Rebuilds each active child's element (not resized), then measures its rectangle.
    ChildrenData ChildrenRebuildAndGetData();
    // Negative values become 0; an axis is written only when it changes.
    void SetRectTransformSize(float width, float height);

    // visit(child object, its element or null) for the direct children in order; inactive
    // ones (own flag) only when includeInactive.
    template <class Visit>
    void ForEachChild(bool includeInactive, Visit&& visit) const;

    platform::scene::RectTransform& OwnRect() const { return *_rectTransform; }

    ELayoutMode _layoutMode = ELayoutMode::None;
    bool _isExpandChildWidth = false;
    bool _isExpandChildHeight = false;
    bool _isDynamic = false;
    float _leftPadding = 0;
    float _rightPadding = 0;
    float _topPadding = 0;
    float _botPadding = 0;
    float _spacing = 0;
    ELayoutAlignment _childAlignment = ELayoutAlignment::UpperLeft;

private:
    void CacheChildLayouts();
    // The element of `child` in this walk; advances the cursor into the cache.
    LayoutElement* ElementOf(const platform::scene::SceneObject& child, std::size_t& cursor) const;

    platform::scene::RectTransform* _rectTransform = nullptr;
    std::vector<platform::scene::Ref<LayoutElement>> ChildLayouts;
};

template <class Visit>
void LayoutGroup::ForEachChild(bool includeInactive, Visit&& visit) const {
    const platform::scene::SceneObject& self = Owner();
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        platform::scene::SceneObject& child = self.Child(i);
        // The cursor passes inactive children too, so one hidden child does not cost the
        // children after it their rebuild.
        LayoutElement* element = ElementOf(child, cursor);
        if (!includeInactive && !child.ActiveSelf()) continue;
        visit(child, element);
    }
}

}  // namespace tapcast::ui
