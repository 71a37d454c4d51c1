#pragma once
// One visual of the area scene (an equipment object, a backdrop or box, a side character):
// Hidden, Showing, Shown, Hiding. With an animator the show and hide go through its "IsShow"
// parameter and end on the clips' events "OnAnimatorShowingEnd" and "OnAnimatorHidingEnd";
// without one they end at once. While it shows or hides, child sprites follow the main
// sprite's colour and the switch highlights take `SwitchHighlightA`; a hide lifts the whole
// object one sorting step so it draws over what replaces it.

#include <cstdint>
#include <vector>

#include "framework/values/PlixEnum.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Renderer.h"

namespace tapcast::world {

PLIX_ENUM(EWorldSceneObjectState, int32_t,
          Hidden = 0, Showing = 1, Shown = 2, Hiding = 3)

class WorldSceneObject : public platform::scene::Cloneable<WorldSceneObject, platform::scene::Behaviour> {
public:
    using EState = EWorldSceneObjectState;

    WorldSceneObject() = default;
    WorldSceneObject(const WorldSceneObject& other);

    // Once, right after instantiation: inactive, renderers found, highlights ordered.
    virtual void Init();
    void PlayShow();
    void PlayHide();
    void ShowWithoutAnim();
    void HideWithoutAnim();
    void OnAnimatorShowingEnd();
    void OnAnimatorHidingEnd();
    virtual void SetRendererEnabled(bool isEnabled);

    EState State = EState::Hidden;
    bool IsShownOrShowing() const { return State == EState::Showing || State == EState::Shown; }
    bool IsHiddenOrHiding() const { return State == EState::Hidden || State == EState::Hiding; }
    bool IsHidden() const { return State == EState::Hidden; }

    // Scene-set: the main renderer (the first renderer of the object when not set).
    platform::scene::Ref<platform::scene::Renderer> _renderer;
    float SwitchHighlightA = 0;

    bool IsSortingOrderIncreased() const { return _isSortingOrderIncreased; }
    const std::vector<platform::scene::Ref<platform::scene::SpriteRenderer>>& SubRenderers() const { return _subRenderers; }
    const std::vector<platform::scene::Ref<platform::scene::SpriteRenderer>>& SwitchHighlights() const { return _switchHighlights; }

protected:
    void Update() override;
    platform::scene::Renderer* MainRenderer() const { return _renderer.Get(); }
    platform::scene::Animator* Anim() const { return _animator.Get(); }

private:
    void FindRenderers();
    void SetSwitchHighlights(float alpha, std::optional<bool> isGoActive = std::nullopt);
    void UpdateSubRenderersAlpha();
    void TryIncreaseSortingOrder();
    void TryRevertSortingOrder();

    platform::scene::Ref<platform::scene::Animator> _animator;
    platform::scene::Ref<platform::scene::SpriteRenderer> _mainSr;
    std::vector<platform::scene::Ref<platform::scene::Renderer>> _allRenderers;
    std::vector<platform::scene::Ref<platform::scene::SpriteRenderer>> _subRenderers;
    std::vector<platform::scene::Ref<platform::scene::SpriteRenderer>> _switchHighlights;
    bool _isSortingOrderIncreased = false;
    bool _animatorBound = false;
};

}  // namespace tapcast::world
