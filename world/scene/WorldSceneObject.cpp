/*
 * Moves a scene object between hidden and shown, through its animator when it has one and at once
 * otherwise. PlayShow and PlayHide set the animator's flag and a passing state; the clip events
 * bound in Init then settle that state, while Update copies colour and highlight alpha in between.
 * Init must come first, since it finds the animator and fills the renderer lists that the other
 * methods walk.
 */
#include "world/scene/WorldSceneObject.h"

#include <string_view>

#include "game/shell/helpers/SceneObjectExtensions.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::world {

using platform::scene::Animator;
using platform::scene::Color;
using platform::scene::Ref;
using platform::scene::Renderer;
using platform::scene::SceneObject;
using platform::scene::SpriteRenderer;

namespace {
const int kAnimBoolIsShow = Animator::StringToHash("IsShow");

// The animator's rest states, where a show or a hide ends.
constexpr std::string_view kShownState = "Shown";
constexpr std::string_view kHiddenState = "Hidden";

// Looks at the first layer alone; an animator without layers counts as being in no state.
bool InState(const Animator& animator, std::string_view state) {
    return animator.LayerCount() > 0 && animator.GetCurrentAnimatorStateInfo(0).IsName(state);
}

// Puts the animator at rest in `state` (when its controller has one) with "IsShow" to match,
// so that the next animated show or hide starts from where the object now is.
void RestAt(Animator& animator, std::string_view state, bool isShow) {
    animator.SetBool(kAnimBoolIsShow, isShow);
    const platform::scene::AnimatorController* controller = animator.Controller();
    // With no layer to search, only the flag above has been set. The same holds when the loop
    // finds no state of that name, so Play is not asked for one the controller lacks.
    if (controller == nullptr || controller->layers.empty()) return;
    for (const auto& s : controller->layers.front().states)
        if (s.name == state) {
            animator.Play(state);
            return;
        }
}

}  // namespace

// A copy is a new object: it finds its own renderers and animator at its Init.
WorldSceneObject::WorldSceneObject(const WorldSceneObject& other)
    : Cloneable(other), SwitchHighlightA(other.SwitchHighlightA) {}

void WorldSceneObject::Init() {
    // Matches the initial Hidden state; the first show activates the object again.
    Owner().SetActive(false);
    if (!_renderer) _renderer = GetComponent<Renderer>();
    _animator = GetComponent<Animator>();
    // The flag keeps a repeated Init from adding a second listener, which would run each end event
    // twice.
    if (Animator* animator = _animator.Get(); animator != nullptr && !_animatorBound) {
        _animatorBound = true;
        animator->BindProperty("SwitchHighlightA", [this](float v) { SwitchHighlightA = v; });
        animator->OnAnimationEvent().AddListener([this](const platform::scene::AnimationEvent& e) {
            if (e.name == "OnAnimatorShowingEnd") OnAnimatorShowingEnd();
            else if (e.name == "OnAnimatorHidingEnd") OnAnimatorHidingEnd();
        });
    }
    FindRenderers();
}

void WorldSceneObject::FindRenderers() {
    Renderer* main = _renderer.Get();
    // Null when the main renderer is not a sprite; UpdateSubRenderersAlpha then has no colour to
    // copy and does nothing.
    _mainSr = dynamic_cast<SpriteRenderer*>(main);
    _allRenderers.clear();
    _subRenderers.clear();
    _switchHighlights.clear();
    for (Renderer* r : Owner().GetComponentsInChildren<Renderer>(true)) {
        _allRenderers.emplace_back(r);
        auto* sr = dynamic_cast<SpriteRenderer*>(r);
        if (r == main || sr == nullptr) continue;
        const std::string& name = sr->Owner().Name();
        // A child named "effect" goes into neither list: it keeps its own colour but, being in
        // _allRenderers, still moves with the sorting lift.
        if (std::string_view(name).starts_with("switch_")) _switchHighlights.emplace_back(sr);
        else if (name != "effect") _subRenderers.emplace_back(sr);
    }
    for (const auto& highlight : _switchHighlights) {
        SpriteRenderer& h = *highlight;
        const SceneObject* parent = h.Owner().Parent();
        // A highlight sorts one above the renderer it lies on: with the parent at order 5 it gets
        // 6. When the parent has no renderer, the main one serves as the base.
        const Renderer* below = parent != nullptr ? parent->GetComponent<Renderer>() : nullptr;
        if (below == nullptr) below = main;
        if (below != nullptr) h.SetSortingOrder(below->SortingOrder() + 1);
    }
}

// Without isGoActive only the colour changes, which is how Update calls it; the starts and ends of
// a show or hide also switch the objects on or off.
void WorldSceneObject::SetSwitchHighlights(float alpha, std::optional<bool> isGoActive) {
    for (const auto& highlight : _switchHighlights) {
        SpriteRenderer* h = highlight.Get();
        if (h == nullptr) continue;
        h->SetColor(Color{1, 1, 1, alpha});
        if (isGoActive) shell::SceneObjectExtensions::SetActiveSafe(h->Owner(), *isGoActive);
    }
}

void WorldSceneObject::PlayShow() {
    shell::SceneObjectExtensions::SetActiveSafe(Owner(), true);
    if (Animator* animator = Anim()) {
        if (State == EState::Hiding && InState(*animator, kShownState)) {
            // Hidden again before its hide clip began: it never left the shown rest.
            animator->SetBool(kAnimBoolIsShow, true);
            SetSwitchHighlights(0, false);
            // The hide being undone had already lifted the object in PlayHide, and its end event,
            // which would lower it, is not going to come.
            TryRevertSortingOrder();
            State = EState::Shown;
            return;
        }
        // Highlights start active but transparent, so Update can bring them up from
        // SwitchHighlightA.
        SetSwitchHighlights(0, true);
        animator->SetBool(kAnimBoolIsShow, true);
        State = EState::Showing;
    } else {
        State = EState::Shown;
    }
}

void WorldSceneObject::OnAnimatorShowingEnd() {
    // One last copy while the final colour is known: once the state is Shown, Update stops copying
    // and the child sprites would keep the colour of an earlier frame.
    UpdateSubRenderersAlpha();
    SetSwitchHighlights(0, false);
    State = EState::Shown;
}

void WorldSceneObject::PlayHide() {
    if (Animator* animator = Anim()) {
        if (State == EState::Showing && InState(*animator, kHiddenState)) {
            // Shown again before its show clip began: it never left the hidden rest.
            animator->SetBool(kAnimBoolIsShow, false);
            SetSwitchHighlights(0, false);
            shell::SceneObjectExtensions::SetActiveSafe(Owner(), false);
            State = EState::Hidden;
            return;
        }
        // Done before the state changes and undone in OnAnimatorHidingEnd, so the lift lasts as
        // long as the hide does.
        TryIncreaseSortingOrder();
        SetSwitchHighlights(0, true);
        animator->SetBool(kAnimBoolIsShow, false);
        State = EState::Hiding;
    } else {
        shell::SceneObjectExtensions::SetActiveSafe(Owner(), false);
        State = EState::Hidden;
    }
}

void WorldSceneObject::OnAnimatorHidingEnd() {
    State = EState::Hidden;
    shell::SceneObjectExtensions::SetActiveSafe(Owner(), false);
    TryRevertSortingOrder();
}

void WorldSceneObject::ShowWithoutAnim() {
    shell::SceneObjectExtensions::SetActiveSafe(Owner(), true);
    // The object is activated before the animator is set to rest; HideWithoutAnim takes the two
    // steps the other way round, so the animator is addressed before the object goes inactive.
    if (Animator* animator = Anim()) RestAt(*animator, kShownState, true);
    SetSwitchHighlights(0, false);
    TryRevertSortingOrder();
    State = EState::Shown;
}

void WorldSceneObject::HideWithoutAnim() {
    if (Animator* animator = Anim()) RestAt(*animator, kHiddenState, false);
    shell::SceneObjectExtensions::SetActiveSafe(Owner(), false);
    TryRevertSortingOrder();
    State = EState::Hidden;
}

void WorldSceneObject::SetRendererEnabled(bool isEnabled) {
    if (Renderer* r = MainRenderer()) r->SetEnabled(isEnabled);
}

void WorldSceneObject::Update() {
    // At rest the highlights must stay as the end methods left them, so nothing is written outside
    // the two passing states.
    if (State != EState::Showing && State != EState::Hiding) return;
    UpdateSubRenderersAlpha();
    SetSwitchHighlights(SwitchHighlightA);
}

void WorldSceneObject::UpdateSubRenderersAlpha() {
    const SpriteRenderer* main = _mainSr.Get();
    if (main == nullptr) return;
    for (const auto& sub : _subRenderers)
        if (SpriteRenderer* s = sub.Get()) s->SetColor(main->GetColor());
}

void WorldSceneObject::TryIncreaseSortingOrder() {
    // Without this guard a second hide in a row would lift twice while the revert lowers once:
    // order 3 would go to 5 and come back as 4.
    if (_isSortingOrderIncreased) return;
    for (const auto& r : _allRenderers)
        if (Renderer* renderer = r.Get()) renderer->SetSortingOrder(renderer->SortingOrder() + 1);
    _isSortingOrderIncreased = true;
}

void WorldSceneObject::TryRevertSortingOrder() {
    if (!_isSortingOrderIncreased) return;
    // Steps down by one and does not restore a saved value, so an order changed during the hide
    // keeps that change.
    for (const auto& r : _allRenderers)
        if (Renderer* renderer = r.Get()) renderer->SetSortingOrder(renderer->SortingOrder() - 1);
    _isSortingOrderIncreased = false;
}

}  // namespace tapcast::world
