#pragma once
// The buy button of a stuffs row: its look for each purchasing state (the background sprite
// and the text) and its animation: a squeeze while pressed, or, while the tutorial asks, a
// pulse that goes on until it is stopped (presses do not animate then). The tweens are built
// once at Init and never killed; Free leaves them rewound.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::features {

class UiStuffPurchaseButtonAnim final : public platform::scene::Component {
public:
    static constexpr float kPressScale = 0.9f;
    static constexpr double kPressDuration = 0.1;

    // The button whose pointer events drive the squeeze (bound in the scene).
    platform::scene::Ref<ui::UiButton> _eventTrigger;

    ~UiStuffPurchaseButtonAnim() override;

    void Init();
    void Free();
    void StartPulse();
    void StopPulse();
    void OnPointerDown();
    void OnPointerUp();

    bool IsPulsing() const { return _tweenPulse.IsPlaying(); }

protected:
    void OnDestroy() override;

private:
    void Kill();

    platform::Tween _tweenPress;
    platform::Sequence _tweenPulse;
    platform::TweenEngine* _engine = nullptr;
};

class UiStuffItemButton final : public platform::scene::Component {
public:
    static constexpr std::string_view kMaxText = "MAX";
    static constexpr int kUnlockTextSize = 35;

    // Scene fields.
    std::string _greenSprite;
    std::string _redSprite;
    std::string _greySprite;
    // The price line and its number, rebuilt in place at every state change.
    std::string _priceText;
    std::string _numberText;
    platform::scene::Ref<UiStuffPurchaseButtonAnim> _anim;
    platform::scene::Ref<platform::scene::Image> _image;
    platform::scene::Ref<platform::scene::Label> _text;

    void Init();
    void Free();
    void SetMaxLvlLock();
    void SetAreaLock();
    void SetNeighborsOrNarrativeLock();
    void SetPurchaseReady(float cost, bool isLockedByDefault, bool pulse);
    void SetMoneyLock(float cost, bool isLockedByDefault);
    void SetTutorialPulsing(bool pulse);
    void SetText(float cost, bool isLockedByDefault);
};

}  // namespace tapcast::features
