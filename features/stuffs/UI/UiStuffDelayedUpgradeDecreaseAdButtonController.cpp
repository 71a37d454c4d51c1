/*
 * Links the video buttons of all rows through one static state: the row that asked and two
 * notifications, loading start and loading end. A tap claims the initiator and announces the
 * start, and the other subscribed rows turn their buttons to loading. When the video request is
 * over the end is announced, the claim is dropped and the row's item is queued in the command
 * pool. A spent ticket queues the item directly. Init must come first, as it supplies the pool,
 * the item and the button.
 */
#include "features/stuffs/UI/UiStuffDelayedUpgradeDecreaseAdButtonController.h"

#include "features/ads-rewarded/UI/UiAdButton.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/UiEvent.h"

namespace tapcast::features {

using Controller = UiStuffDelayedUpgradeDecreaseAdButtonController;

struct Controller::Shared {
    const Controller* initiator = nullptr;
    platform::scene::UiEvent<> loadingStart;
    platform::scene::UiEvent<> loadingEnd;
};

Controller::Shared& Controller::SharedState() {
    static Shared shared;
    return shared;
}

const Controller* Controller::Initiator() { return SharedState().initiator; }

Controller::~UiStuffDelayedUpgradeDecreaseAdButtonController() { Unsubscribe(); }

void Controller::OnDestroy() {
    // A row that goes while its video loads must not leave the other rows spinning.
    Unsubscribe();
    Shared& shared = SharedState();
    // Only the initiator announces the end. This row has already left the notifications, so the
    // call reaches just the rows still subscribed.
    if (shared.initiator == this) {
        shared.initiator = nullptr;
        shared.loadingEnd.Invoke();
    }
    Component::OnDestroy();
}

void Controller::Init(shell::IContextForUi& context, shell::EStuffId id) {
    _decreaseCmd = &context.PlixSignals().Get<StuffDecreaseUpgradeTimerCmd>();
    _id = id;
    // The pool and the item are taken before this check, so a repeated Init retargets the row
    // without hooking the button twice. The listeners read the item when they fire, not when they
    // are added.
    if (_isHooked) return;
    _isHooked = true;
    _adButton = Owner().GetComponent<UiAdButton>();
    if (_adButton == nullptr) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "UiStuffDelayedUpgradeDecreaseAdButtonController: no ad button beside it");
    } else {
        _adButton->_onTapRV.AddListener([this] { OnRVButtonTap(); });
        _adButton->_onRVLoaded.AddListener([this] { OnRVLoadingCompleted(); });
        _adButton->_onTapSkipTicket.AddListener([this] { OnAdSkipUsed(); });
    }
    Subscribe();
}

void Controller::UpdateButtonState() {
    if (_adButton != nullptr) _adButton->UpdateButtonState();
}

void Controller::OnScreenShown() { Subscribe(); }

void Controller::OnRVButtonTap() {
    Shared& shared = SharedState();
    // While a claim stands, further taps start nothing, including a second tap on the same row.
    if (shared.initiator != nullptr) return;
    shared.initiator = this;
    shared.loadingStart.Invoke();
}

void Controller::OnRVLoadingCompleted() {
    Shared& shared = SharedState();
    // The end goes out while the initiator is still set, so that this row skips it just as it
    // skipped the start; clearing first would make it change its own button too.
    shared.loadingEnd.Invoke();
    shared.initiator = nullptr;
    if (_decreaseCmd != nullptr) _decreaseCmd->Add().Id = _id;
}

void Controller::OnAdSkipUsed() {
    // A ticket involves no loading, so the shared state is left as it is.
    if (_decreaseCmd != nullptr) _decreaseCmd->Add().Id = _id;
}

void Controller::OnSharedLoadingStart() {
    if (SharedState().initiator != this && _adButton != nullptr) _adButton->SetRvButtonLoading(true);
}

void Controller::OnSharedLoadingEnd() {
    if (SharedState().initiator != this && _adButton != nullptr) _adButton->SetRvButtonLoading(false);
}

void Controller::OnScreenClosed() {
    Unsubscribe();
    SharedState().initiator = nullptr;
}

void Controller::Subscribe() {
    // Both Init and OnScreenShown come here. Without the check a second pass would overwrite the
    // listener ids, and the first pair could no longer be removed.
    if (_isSubscribed) return;
    Shared& shared = SharedState();
    _startListener = shared.loadingStart.AddListener([this] { OnSharedLoadingStart(); });
    _endListener = shared.loadingEnd.AddListener([this] { OnSharedLoadingEnd(); });
    _isSubscribed = true;
}

void Controller::Unsubscribe() {
    // Closing the screen, OnDestroy and the destructor can follow one another; only the first of
    // them removes the listeners.
    if (!_isSubscribed) return;
    Shared& shared = SharedState();
    shared.loadingStart.RemoveListener(_startListener);
    shared.loadingEnd.RemoveListener(_endListener);
    _isSubscribed = false;
}

}  // namespace tapcast::features
