#pragma once
// A column: the active children one under another from the top, `_spacing` apart.

#include "platform/scene/Component.h"
#include "ui/layout/LayoutGroup.h"

namespace tapcast::ui {

class VerticalLayout final : public platform::scene::Cloneable<VerticalLayout, LayoutGroup> {
protected:
    // The aligned block inside the current rectangle; the paddings shift it (left minus
    // right, bottom minus top).
    void RebuildSimple() override;
    // Hugs the children: the own size becomes the block plus the paddings.
    void RebuildFitContentSize() override;
    // Leaves the layout untouched.
    void RebuildControlContentSize() override {}
    // Heights add up, widths keep the larger.
    void HandleSizesSum(Sizes& sizes, float minWidth, float preferredWidth, float minHeight,
                        float preferredHeight) const override;

private:
    void AlignChildren(float posY, float parentWidth, float horizontalPadding);
};

}  // namespace tapcast::ui
