#pragma once
// The engine's layout components as the game's UI states and widgets use them.
//   GridLayoutGroup   the settings of a grid of children (padding, cell size, spacing, start
//                     corner and axis, alignment, constraint); kept as state, it arranges
//                     nothing itself (the game lays out with its own aligners);
//   LayoutSizes       the minimum, preferred and flexible sizes an element asks of a layout;
//   ContentSizeFitter sizes its rectangle to the preferred size of the label on its object,
//                     per axis, in the layout phase of every frame (end of frame, before the
//                     end-of-frame waits) while active and enabled; its two passes are
//                     virtual so a widget can replace them.

#include "platform/scene/Component.h"
#include "platform/scene/Vectors.h"

namespace tapcast::platform::scene {

class Scene;

struct LayoutPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    bool operator==(const LayoutPadding&) const = default;
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
// The same nine places as text alignment: upper left .. lower right.
enum class LayoutAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class GridLayoutGroup final : public Cloneable<GridLayoutGroup, Component> {
public:
    static constexpr bool kRequiresRectTransform = true;

    LayoutPadding padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    LayoutAnchor childAlignment = LayoutAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
};

class LayoutSizes final : public Cloneable<LayoutSizes, Component> {
public:
    // Negative values mean "not set", as the engine's.
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    bool ignoreLayout = false;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Cloneable<ContentSizeFitter, Component> {
public:
    static constexpr bool kRequiresRectTransform = true;

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter& other)
        : Cloneable(other), horizontalFit(other.horizontalFit), verticalFit(other.verticalFit) {}
    ~ContentSizeFitter() override;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Width, then height, from the label on the object (its preferred width unconstrained,
    // its preferred height wrapped at the width). Nothing without a label.
    virtual void SetLayoutHorizontal();
    virtual void SetLayoutVertical();

private:
    void Attached() override;
    void Detached() override;

    Scene* registeredIn_ = nullptr;
};

}  // namespace tapcast::platform::scene
