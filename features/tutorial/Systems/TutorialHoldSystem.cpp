/*
 * Each frame the event pools become flags, the flags and saved progress become one pending
 * request, and the request becomes shown and hidden events. The steps run in that order, so a hold
 * or purchase of this frame already counts when the hint is decided.
 */
#include "features/tutorial/Systems/TutorialHoldSystem.h"

#include <algorithm>

#include "features/stuffs/Services/StuffsService.h"
#include "features/tap-hold/Services/TapHoldService.h"
#include "features/tutorial/Configs/ConfigTutorial.h"
#include "features/tutorial/Services/TutorialService.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "platform/frame/FrameHost.h"

namespace tapcast::features {

void TutorialHoldSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
    _tutorialService = &services.Get<TutorialService>();
    _screensService = &services.Get<shell::ScreensService>();
    _stuffsService = &services.Get<StuffsService>();
    _tapHoldService = &services.Get<TapHoldService>();
    _config = &_tutorialService->Config();
    _frameHost = &platform::FrameHost::Require();
    _shouldRun = _config->UseHoldTutorial && !_tutorialService->IsHoldDone();
}

void TutorialHoldSystem::Run() {
    if (!_shouldRun) return;
    ReadEvents();
    CheckConditions();
    ShowOrHide();
}

void TutorialHoldSystem::ReadEvents() {
    if (!_startupSwitchEndedEvent->IsEmpty()) _isStartupEnded = true;
    // The end is read after the start, so a hold that starts and ends within one frame leaves the
    // flag false.
    if (!_tapHoldStartedEvent->IsEmpty()) _isHolding = true;
    if (!_tapHoldEndedEvent->IsEmpty()) _isHolding = false;
}

void TutorialHoldSystem::CheckConditions() {
    TutorialService& tutorial = *_tutorialService;
    const bool isAnyPurchase = !_stuffPurchasedEvent->IsEmpty();
    // The count stops at the config's, whatever the frame still holds.
    if (tutorial.HoldPurchasesCount() < _config->HoldPurchasesCount) {
        // With a config count of 10, 8 saved and 5 purchases in this frame, left is 2, so 2 are
        // added, 10 is saved and the hint is requested.
        const int left = _config->HoldPurchasesCount - tutorial.HoldPurchasesCount();
        const int counted = std::min(left, _stuffPurchasedEvent->Count());
        tutorial.SetHoldPurchasesCount(tutorial.HoldPurchasesCount() + counted);
        if (tutorial.HoldPurchasesCount() >= _config->HoldPurchasesCount) _isHintRequested = true;
    }
    // The wait is measured only in a frame with a purchase, not while the player is merely
    // earning.
    if (!tutorial.IsHoldPurchaseWaitShown() && isAnyPurchase &&
        _stuffsService->GetRegularSecsToNextPurchase() >= _config->HoldSecsToPurchase) {
        tutorial.SetHoldPurchaseWaitShown(true);
        _isHintRequested = true;
    }
    if (!tutorial.IsHoldAtStartShown()) {
        tutorial.SetHoldAtStartShown(true);
        _isHintRequested = true;
    }
    if (!tutorial.IsHoldSecsFromStartShown() && _frameHost->Time() >= _config->HoldSecsFromStart) {
        tutorial.SetHoldSecsFromStartShown(true);
        _isHintRequested = true;
    }
}

bool TutorialHoldSystem::HasEnoughBattery() const {
    // MaxSecs less CurrSecs is the hold time still to be had. With a maximum of 10 and 2 seconds
    // to dismiss, a current 7 leaves 3 and passes, while 9 leaves 1 and fails.
    return _config->HoldSecsToDisappear <= _tapHoldService->MaxSecs - _tapHoldService->CurrSecs;
}

// Requests share one flag, so several made before the hint can show give a single hint. A request
// that can't show yet stays pending and is tried again each frame.
void TutorialHoldSystem::ShowOrHide() {
    if (_isHintRequested) {
        if (_isHintShown) {
            // A condition that fires while the hint is up gets no hint of its own.
            _isHintRequested = false;
        } else if (_isStartupEnded && !_screensService->IsAnyScreenShown() && !_isHolding && HasEnoughBattery()) {
            _tutorialHoldShownEvent->Add();
            _isHintRequested = false;
            _isHintShown = true;
        }
    }
    // A hint shown just above goes on into this part, so a narrative start in the same frame
    // raises the shown and the hidden event together.
    if (!_isHintShown) return;
    if (!_narrativeStartedEvent->IsEmpty()) {
        Hide();
    } else if (!_isHolding) {
        // Letting go loses the time gathered so far: two holds of half the needed seconds don't
        // add up.
        _holdTime = 0;
    } else {
        _holdTime += static_cast<float>(_frameHost->DeltaTime());
        if (_holdTime >= _config->HoldSecsToDisappear) Hide();
    }
}

void TutorialHoldSystem::Hide() {
    _tutorialHoldHiddenEvent->Add();
    _holdTime = 0;
    _isHintShown = false;
    // The end is tested here and not when the last request is saved, because the system must keep
    // running to show and dismiss that last hint.
    if (_tutorialService->IsHoldDone()) _shouldRun = false;
}

}  // namespace tapcast::features
