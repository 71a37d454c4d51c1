/*
 * Copies properties between a live component and a recorded state. Take overwrites the record with
 * the target's current values, and Apply writes the record back without changing it. The two are
 * mirror images, so a property added to one belongs in the other too: if only Apply had it, the
 * field's default would be written over the target's value.
 */
#include "ui/states/StateComponentElements.h"

namespace tapcast::ui {

void StateAnimationInfo::Apply(platform::scene::ClipAnimation& target) const { target.Play(_clipName); }

// Records the default clip, not whichever clip is playing at the moment, so a later Apply starts
// the default one.
void StateAnimationInfo::Take(platform::scene::ClipAnimation& target) { _clipName = target.DefaultClip(); }

// The base version is not called, so the button's enabled flag stays as it is.
void StateButtonInfo::Apply(platform::scene::Button& target) const { target.SetInteractable(_interactable); }

void StateButtonInfo::Take(platform::scene::Button& target) { _interactable = target.Interactable(); }

void StateCanvasGroupInfo::Apply(platform::scene::CanvasGroup& target) const {
    // All four values are written each time, so a state recorded only for its alpha, say 0.5, also
    // resets the other three to what the record holds.
    target.SetAlpha(_alpha);
    target.SetInteractable(_interactable);
    target.SetBlocksRaycasts(_blocksRaycasts);
    target.SetIgnoreParentGroups(_ignoreParentGroups);
}

void StateCanvasGroupInfo::Take(platform::scene::CanvasGroup& target) {
    _alpha = target.Alpha();
    _interactable = target.Interactable();
    _blocksRaycasts = target.BlocksRaycasts();
    _ignoreParentGroups = target.IgnoreParentGroups();
}

void StateSceneObjectInfo::Apply(platform::scene::SceneObject& target) const { target.SetActive(_active); }

// Reads the object's own flag, so an object hidden only through an inactive parent is still
// recorded as active.
void StateSceneObjectInfo::Take(platform::scene::SceneObject& target) { _active = target.ActiveSelf(); }

void StateGridLayoutGroupInfo::Apply(platform::scene::GridLayoutGroup& target) const {
    target.padding = _padding;
    target.cellSize = _cellSize;
    target.spacing = _spacing;
    target.startCorner = _startCorner;
    target.startAxis = _startAxis;
    target.childAlignment = _childAlignment;
    // The constraint count is not part of the record, so the target keeps its own when a state
    // switches the constraint kind.
    target.constraint = _constraint;
}

void StateGridLayoutGroupInfo::Take(platform::scene::GridLayoutGroup& target) {
    _padding = target.padding;
    _cellSize = target.cellSize;
    _spacing = target.spacing;
    _startCorner = target.startCorner;
    _startAxis = target.startAxis;
    _childAlignment = target.childAlignment;
    _constraint = target.constraint;
}

void StateLayoutElementInfo::Apply(platform::scene::LayoutSizes& target) const {
    // The base part carries the enabled flag; without this call a state would change the sizes but
    // not switch the component on or off.
    StateBehaviourInfoBase::Apply(target);
    target.minWidth = _minWidth;
    target.minHeight = _minHeight;
    target.preferredWidth = _preferredWidth;
    target.preferredHeight = _preferredHeight;
    target.flexibleWidth = _flexibleWidth;
    target.flexibleHeight = _flexibleHeight;
}

void StateLayoutElementInfo::Take(platform::scene::LayoutSizes& target) {
    // Pairs with the base call in Apply, which would otherwise write an enabled flag that was
    // never read from the target.
    StateBehaviourInfoBase::Take(target);
    _minWidth = target.minWidth;
    _minHeight = target.minHeight;
    _preferredWidth = target.preferredWidth;
    _preferredHeight = target.preferredHeight;
    _flexibleWidth = target.flexibleWidth;
    _flexibleHeight = target.flexibleHeight;
}

// Only the look of the label is written; its text is left alone, so switching states does not
// disturb what it says.
void StateRichTextInfo::Apply(platform::scene::Label& target) const {
    target.SetAlignment(_alignment);
    target.SetStyle(_fontStyle);
    target.SetFontSize(_fontSize);
    target.SetColor(_color);
}

void StateRichTextInfo::Take(platform::scene::Label& target) {
    _alignment = target.Alignment();
    _fontStyle = target.Style();
    _fontSize = target.FontSize();
    _color = target.GetColor();
}

}  // namespace tapcast::ui
