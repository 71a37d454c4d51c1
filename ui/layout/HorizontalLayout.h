#pragma once
// A row: the active children side by side from left to right, `_spacing` apart.

#include "platform/scene/Component.h"
#include "ui/layout/LayoutGroup.h"

namespace tapcast::ui {

class HorizontalLayout final : public platform::scene::Cloneable<HorizontalLayout, LayoutGroup> {
public:
    // Shrinks every direct child (active or not) by the multiplier when it is at most 1,
    // then lets each child's element fit itself to its new rectangle.
    void RebuildAndRescaleChilds(float sizeMultiplier);

protected:
    // The aligned block inside the current rectangle; the paddings shift it (left minus
    // right, top minus bottom).
    void RebuildSimple() override;
    // Hugs the children: the own size becomes the block plus the paddings.
    void RebuildFitContentSize() override;
    // Changes nothing; spare room with an expand flag is refused (expanding is not built).
    void RebuildControlContentSize() override;
    // Widths add up, heights keep the larger.
    void HandleSizesSum(Sizes& sizes, float minWidth, float preferredWidth, float minHeight,
                        float preferredHeight) const override;

private:
    void AlignChildren(float posX, float parentHeight, float verticalPadding);
};

}  // namespace tapcast::ui
