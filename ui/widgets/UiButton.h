#pragma once
// The game's button: on pointer down it plays a press tween (scale to 0.9 in 0.1 s, back on
// pointer up), adds an AudioPlayCmd for its sound and a light VibrationCmd. Its two pointer
// events are raised only while its own interactable flag is set (canvas groups above are not
// asked), so a locked button plays nothing. Init from the owner's init step; owners run it
// again at every start of the game, and each call replaces what the one before subscribed.

#include <functional>
#include <memory>
#include <vector>

#include "framework/signals/PlixSignal.h"
#include "game/shell/signals/AudioPlayCmd.h"
#include "game/shell/signals/VibrationCmd.h"
#include "platform/scene/Button.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/UiEvent.h"
#include "platform/scene/Vectors.h"
#include "platform/tween/Tween.h"

namespace tapcast::platform {
class TweenEngine;
}

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::ui {

class UiButton : public platform::scene::Button {
public:
    static constexpr float kPressScale = 0.9f;
    static constexpr double kPressDuration = 0.1;

    UiButton() = default;
    UiButton(const UiButton& other);
    ~UiButton() override;

    // Scene fields.
    bool _isPressAnimOn = true;
    bool _isOverrideAnimTransform = false;
    platform::scene::Ref<platform::scene::RectTransform> _animTransform;
    bool _isVibrationOn = true;
    shell::ESoundType _soundType = shell::ESoundType::NoSound;

    platform::scene::UiEvent<> EvPointerDown;
    platform::scene::UiEvent<> EvPointerUp;

    // Takes the sound and vibration pools and subscribes the press tween, the sound and the
    // vibration to pointer down, in that order. Called again, it first takes back its own
    // earlier subscriptions (listeners added by others stay), so a press plays once.
    virtual void Init(const shell::IContextForUi& context);

    void OnPointerDown(platform::scene::PointerEventData& data) override;
    void OnPointerUp(platform::scene::PointerEventData& data) override;

    // Replaces every click listener with `action`.
    void UpdateOnClick(std::function<void()> action);
    // Clears both pointer events and every click listener.
    void RemoveAllListeners();

    // The press tween (inactive before Init or with the animation off).
    const platform::Tween& PressAnim() const { return _pressAnim; }

    std::unique_ptr<platform::scene::Component> Clone() const override;
    void RemapReferences(const platform::scene::CloneMap& map) override;

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    platform::scene::Transform& AnimatedTransform();
    void BuildPressAnim();
    void PlayPressForward();
    void RemoveOwnListeners();

    plix::PlixSignal<shell::AudioPlayCmd>* _audioPlayCmd = nullptr;
    plix::PlixSignal<shell::VibrationCmd>* _vibrationCmd = nullptr;
    platform::Tween _pressAnim;
    platform::TweenEngine* _pressAnimEngine = nullptr;
    platform::scene::Vector3 _cachedLocalScale;
    // What Init subscribed, on pointer down and on pointer up.
    std::vector<platform::scene::UiEvent<>::ListenerId> _ownDownListeners;
    std::vector<platform::scene::UiEvent<>::ListenerId> _ownUpListeners;
};

}  // namespace tapcast::ui
