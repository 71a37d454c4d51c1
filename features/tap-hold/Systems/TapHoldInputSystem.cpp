/*
 * Polls the scene's input on each run and reduces it to edges: an event is added when a hold
 * begins or ends, not while it continues. Run first waits for the start-up event, then updates the
 * screen delay and the rotation lock, and only then decides on the hold, since both feed that
 * decision. The lock is set by a screen helper handler subscribed in Resume and dropped in Pause.
 */
#include "features/tap-hold/Systems/TapHoldInputSystem.h"

#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"
#include "platform/scene/EventSystem.h"
#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "ui/scaling/IScreenHelper.h"

namespace tapcast::features {

using platform::scene::TouchPhase;

// The screen helper outlives a paused group only as long as the game context does; a group
// freed without its pause must not leave a handler pointing here.
TapHoldInputSystem::~TapHoldInputSystem() { Unsubscribe(); }

void TapHoldInputSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    _screens = &context.Services().Get<shell::ScreensService>();
    _screenHelper = &context.ScreenHelper();
    _scene = &platform::scene::Scene::Require();
    _frameHost = &platform::FrameHost::Require();
}

void TapHoldInputSystem::Resume() {
    // Dropping an earlier handler first keeps a repeated Resume from subscribing twice and losing
    // the first id.
    Unsubscribe();
    _orientationHandler = _screenHelper->EvOrientationChanged().Subscribe([this] { SetWaitZeroTouches(); });
}

void TapHoldInputSystem::Pause() { Unsubscribe(); }

void TapHoldInputSystem::Unsubscribe() {
    if (_orientationHandler == 0) return;
    _screenHelper->EvOrientationChanged().Unsubscribe(_orientationHandler);
    _orientationHandler = 0;
}

bool TapHoldInputSystem::IsAnyTouch() const {
    const platform::scene::Input& input = _scene->GetInput();
    return input.TouchCount() > 0 || input.GetMouseButton(0);
}

bool TapHoldInputSystem::IsFingerDown() const {
    // The lock reads as a lifted finger, so a rotation in mid-hold ends the hold on the next run.
    if (_isWaitZeroTouchesSet) return false;
    const platform::scene::Input& input = _scene->GetInput();
    if (input.TouchCount() == 0) return input.GetMouseButton(0);
    // A cancelled touch is a lifted finger too: it is its last frame.
    const TouchPhase phase = input.GetTouch(0).phase;
    return phase != TouchPhase::Ended && phase != TouchPhase::Canceled;
}

bool TapHoldInputSystem::IsPointerOverUi() const { return _scene->Events().IsPointerOverUI(); }

void TapHoldInputSystem::Run() {
    if (!_isStartupSwitchEnded) {
        if (!_startupSwitchEndedEvent->IsEmpty()) _isStartupSwitchEnded = true;
        return;
    }

    const bool isScreenShown = _screens->IsAnyScreenShown();
    const double now = _frameHost->Time();
    // The flag tells that the delay for the current stretch without screens is already set, so the
    // time is stamped once: a screen found closed at 5.0 allows a hold only after 5.1.
    if (isScreenShown && _isDelayAfterScreenSet) {
        _isDelayAfterScreenSet = false;
    } else if (!isScreenShown && !_isDelayAfterScreenSet) {
        _isDelayAfterScreenSet = true;
        _delayAfterScreen = now + DELAY_AFTER_SCREEN;
    }

    if (_isWaitZeroTouchesSet && !IsAnyTouch()) _isWaitZeroTouchesSet = false;

    const bool isFingerDown = IsFingerDown();
    if (_isHold) {
        if (!isScreenShown && isFingerDown) return;
        _isHold = false;
        _tapHoldInputEvent->Add().IsHolding = false;
    } else if (isFingerDown && !isScreenShown && now > _delayAfterScreen && !IsPointerOverUi()) {
        _isHold = true;
        _tapHoldInputEvent->Add().IsHolding = true;
    }
}

}  // namespace tapcast::features
