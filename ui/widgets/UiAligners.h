#pragma once
// Aligners lay out children in a row, a column or a grid after the caller changed which of
// them are active. Positions are anchored positions; sizes are rect sizes.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Vectors.h"
#include "ui/widgets/UiTextSizer.h"

namespace tapcast::ui {

// A row of the given items, centred on the holder; or, in fit-container mode, spread from
// the holder's left edge to its right edge.
class UiHorizontalAligner final : public platform::scene::Cloneable<UiHorizontalAligner, platform::scene::Component> {
public:
    bool _isFitContainerMode = false;
    bool _isResizable = false;
    float _space = 0;
    float _offsetLeft = 0;
    float _offsetRight = 0;
    float _shift = 0;
    platform::scene::Ref<platform::scene::RectTransform> _holderRT;
    std::vector<platform::scene::Ref<platform::scene::RectTransform>> _items;
    std::vector<platform::scene::Ref<UiTextSizer>> _textsSizers;

    UiHorizontalAligner() = default;
    UiHorizontalAligner(const UiHorizontalAligner& other);

    void Align();
    // The holder's rect width.
    float Width() const { return _holderRT.Require().Width(); }

    void RemapReferences(const platform::scene::CloneMap& map) override;

private:
    void AlignDefault();
    void AlignFitContainer();

    bool _isSetup = false;
};

// A column of the active children of its own rectangle, from the top down.
class UiVerticalAligner final : public platform::scene::Cloneable<UiVerticalAligner, platform::scene::Component> {
public:
    static constexpr bool kRequiresRectTransform = true;

    bool _isResizable = false;
    float _offsetTop = 0;
    float _offsetBot = 0;
    float _space = 0;

    void Align();
    // The holder's rect height.
    float Height() const { return GetRectTransform()->Height(); }
};

// A grid of the children of its own rectangle that are active in the hierarchy: columns
// symmetric about 0, rows from the top down, every child sized to the cell.
class UiGridAligner final : public platform::scene::Cloneable<UiGridAligner, platform::scene::Component> {
public:
    static constexpr bool kRequiresRectTransform = true;

    int _columnsCount = 1;
    platform::scene::Vector2 _cellSize{100, 100};
    float _offsetTop = 0;
    float _offsetBot = 0;
    float _spaceX = 0;
    float _spaceY = 0;

    void Align();
};

}  // namespace tapcast::ui
