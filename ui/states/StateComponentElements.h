#pragma once
// State element kinds over single components and objects: each info records the listed
// properties and writes them in this order.
//   StateAnimation       clip animation: starts the clip of that name
//   StateBehaviour       any component: enabled flag
//   StateButton          button: interactable flag only (_enable is kept but unused)
//   StateCanvasGroup     canvas group: alpha, interactable, blocks raycasts, ignore parent groups
//   StateSceneObject     scene object: its own active flag
//   StateGridLayoutGroup grid layout: padding, cell size, spacing, start corner and axis,
//                        child alignment, constraint (not the constraint count)
//   StateLayoutElement   layout sizes: enabled flag, then min, preferred, flexible sizes
//   StateSharedMaterial  renderer: shared material
//   StateRichText        label: alignment, font style, font size, colour

#include <memory>
#include <string>

#include "platform/scene/Button.h"
#include "platform/scene/CanvasGroup.h"
#include "platform/scene/ClipAnimation.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayoutComponents.h"
#include "platform/scene/Material.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "ui/states/StateElement.h"
#include "ui/states/StateInfo.h"

namespace tapcast::ui {

struct StateAnimationInfo : StateInfoOf<platform::scene::ClipAnimation> {
    std::string _clipName;

    void Apply(platform::scene::ClipAnimation& target) const override;
    // The default clip's name, or empty without one.
    void Take(platform::scene::ClipAnimation& target) override;
};

struct StateButtonInfo : StateBehaviourInfoBase<platform::scene::Button> {
    bool _interactable = true;

    void Apply(platform::scene::Button& target) const override;
    void Take(platform::scene::Button& target) override;
};

struct StateCanvasGroupInfo : StateInfoOf<platform::scene::CanvasGroup> {
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;

    void Apply(platform::scene::CanvasGroup& target) const override;
    void Take(platform::scene::CanvasGroup& target) override;
};

struct StateSceneObjectInfo : StateInfoOf<platform::scene::SceneObject> {
    bool _active = true;

    void Apply(platform::scene::SceneObject& target) const override;
    void Take(platform::scene::SceneObject& target) override;
};

struct StateGridLayoutGroupInfo : StateInfoOf<platform::scene::GridLayoutGroup> {
    platform::scene::LayoutPadding _padding;
    platform::scene::Vector2 _cellSize{100, 100};
    platform::scene::Vector2 _spacing;
    platform::scene::GridCorner _startCorner = platform::scene::GridCorner::UpperLeft;
    platform::scene::GridAxis _startAxis = platform::scene::GridAxis::Horizontal;
    platform::scene::LayoutAnchor _childAlignment = platform::scene::LayoutAnchor::UpperLeft;
    platform::scene::GridConstraint _constraint = platform::scene::GridConstraint::Flexible;

    void Apply(platform::scene::GridLayoutGroup& target) const override;
    void Take(platform::scene::GridLayoutGroup& target) override;
};

struct StateLayoutElementInfo : StateBehaviourInfoBase<platform::scene::LayoutSizes> {
    float _minWidth = -1;
    float _minHeight = -1;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
    float _flexibleWidth = -1;
    float _flexibleHeight = -1;

    void Apply(platform::scene::LayoutSizes& target) const override;
    void Take(platform::scene::LayoutSizes& target) override;
};

struct StateSharedMaterialInfo : StateInfoOf<platform::scene::Renderer> {
    std::shared_ptr<platform::scene::Material> _material;

    void Apply(platform::scene::Renderer& target) const override { target.SetSharedMaterial(_material); }
    void Take(platform::scene::Renderer& target) override { _material = target.SharedMaterial(); }
};

struct StateRichTextInfo : StateInfoOf<platform::scene::Label> {
    platform::scene::TextAlignment _alignment = platform::scene::TextAlignment::TopLeft;
    unsigned _fontStyle = platform::scene::kFontStyleNormal;
    float _fontSize = 36;
    platform::scene::Color _color = platform::scene::Color::White();

    void Apply(platform::scene::Label& target) const override;
    void Take(platform::scene::Label& target) override;
};

using platform::scene::Cloneable;

class StateAnimation final : public Cloneable<StateAnimation, StateElement<platform::scene::ClipAnimation, StateAnimationInfo>> {};
class StateBehaviour final
    : public Cloneable<StateBehaviour, StateElement<platform::scene::Component, StateBehaviourInfo<platform::scene::Component>>> {};
class StateButton final : public Cloneable<StateButton, StateElement<platform::scene::Button, StateButtonInfo>> {};
class StateCanvasGroup final : public Cloneable<StateCanvasGroup, StateElement<platform::scene::CanvasGroup, StateCanvasGroupInfo>> {};
class StateSceneObject final : public Cloneable<StateSceneObject, StateElement<platform::scene::SceneObject, StateSceneObjectInfo>> {};
class StateGridLayoutGroup final
    : public Cloneable<StateGridLayoutGroup, StateElement<platform::scene::GridLayoutGroup, StateGridLayoutGroupInfo>> {};
class StateLayoutElement final
    : public Cloneable<StateLayoutElement, StateElement<platform::scene::LayoutSizes, StateLayoutElementInfo>> {};
class StateSharedMaterial final
    : public Cloneable<StateSharedMaterial, StateElement<platform::scene::Renderer, StateSharedMaterialInfo>> {};
class StateRichText final : public Cloneable<StateRichText, StateElement<platform::scene::Label, StateRichTextInfo>> {};

}  // namespace tapcast::ui
