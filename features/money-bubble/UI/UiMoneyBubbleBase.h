#pragma once
// A money bubble on the main panels, regular or golden: inactive until its bubble spawns,
// then shown by the spawner's point, wandering with its mover, its bar showing the time left,
// and a tap on its button asking the cycle for a catch. The two kinds differ in how they
// appear and burst (UiMoneyBubbleRegular, UiMoneyBubbleGold); the show and miss animations
// and the parts below are theirs alike.

#include "features/money-bubble/Commands/MoneyBubbleInteractCmd.h"
#include "features/money-bubble/UI/UiMoneyBubbleMover.h"
#include "features/money-bubble/UI/UiMoneyBubbleSpawner.h"
#include "framework/signals/PlixSignal.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Image.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vectors.h"
#include "platform/tween/Tween.h"
#include "ui/panels/IUiPanelWidget.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::features {

class UiMoneyBubbleBase : public platform::scene::Behaviour, public ui::IUiPanelWidget {
public:
    static constexpr double kShowSecs = 0.5;
    static constexpr float kPulseScale = 1.1f;
    static constexpr double kPulseHalfSecs = 0.84;
    static constexpr double kBurstSecs = 0.5;

    // Scene fields.
    UiMoneyBubbleSpawner _spawner;
    platform::scene::Ref<UiMoneyBubbleMover> _mover;
    platform::scene::Ref<platform::scene::SceneObject> _barGO;
    platform::scene::Ref<platform::scene::Image> _filler;
    platform::scene::Ref<ui::UiButton> _button;
    platform::scene::Ref<platform::scene::RectTransform> _rectTransform;

    // Takes the command pool, initialises the spawner and the button, whose tap is OnTap.
    void Init(const shell::IContextForUi& context) override;
    void Free() override { MissBubble(); }

    virtual void ShowBubble() = 0;
    void SyncTimeProgress(float progress);
    virtual void CatchBubble() = 0;
    // Only while the widget is active in the scene.
    virtual void MissBubble() = 0;
    // The bubble's canvas position, z 0.
    platform::scene::Vector3 Position() const;

    void OnTap();
    const platform::Tween& CurrentTween() const { return _currentTween; }

protected:
    virtual EBubbleType BubbleType() const = 0;

    // Activates the widget and its bar, then (after the kind's own start) spawns and shows.
    void ActivateWithBar();
    void SpawnAndPlayShowAnim();
    // Hides the bar and stops the mover.
    void StopWithBar();
    // Kills the current tween and scales to 0, then deactivates: the miss, and the golden burst.
    void PlayScaleOutAnim();
    void KillCurrentTween();
    platform::TweenEngine& Engine();

    platform::Tween _currentTween;

private:
    void StartPulse();

    plix::PlixSignal<MoneyBubbleInteractCmd>* _interactCmd = nullptr;
    platform::TweenEngine* _engine = nullptr;
};

}  // namespace tapcast::features
