#pragma once
// Beside the video button of one row's postponement panel. It queues the row's item for a
// shortening when the row's video request is over or its ticket is spent, and, while one
// row's video is loading, shows every other row's button loading too, so only one row asks
// at a time. The rows share the initiator and the two loading notifications.

#include <cstdint>
#include <memory>

#include "features/stuffs/Commands/StuffDecreaseUpgradeTimerCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/types/EStuffId.h"
#include "platform/scene/Component.h"

namespace tapcast::shell {
class IContextForUi;
}

namespace tapcast::features {

class UiAdButton;

class UiStuffDelayedUpgradeDecreaseAdButtonController final : public platform::scene::Component {
public:
    ~UiStuffDelayedUpgradeDecreaseAdButtonController() override;

    // Once per row, when the stuffs screens are built: takes the command pool, keeps the
    // item, finds the ad button on the same object and hooks its three notifications, and
    // joins the shared loading notifications. A second call only changes the item.
    void Init(shell::IContextForUi& context, shell::EStuffId id);
    void UpdateButtonState();
    // Each time the row's screen opens: joins the shared loading notifications again, so a
    // reopened screen's rows mirror another row's loading as they did before it first closed.
    void OnScreenShown();
    // Each time the row's screen closes: leaves the shared notifications and clears the
    // initiator, so a closed screen never blocks the other rows.
    void OnScreenClosed();

    // The ad button's notifications.
    void OnRVButtonTap();
    void OnRVLoadingCompleted();
    void OnAdSkipUsed();

    shell::EStuffId Id() const { return _id; }
    UiAdButton* AdButton() const { return _adButton; }
    // The row whose tap started the video now loading, if any.
    static const UiStuffDelayedUpgradeDecreaseAdButtonController* Initiator();

    // A row template's copy starts unhooked: it has no scene fields, and Init hooks it.
    std::unique_ptr<platform::scene::Component> Clone() const override {
        return std::make_unique<UiStuffDelayedUpgradeDecreaseAdButtonController>();
    }

protected:
    void OnDestroy() override;

private:
    struct Shared;
    static Shared& SharedState();

    void Subscribe();
    void Unsubscribe();
    void OnSharedLoadingStart();
    void OnSharedLoadingEnd();

    plix::PlixSignal<StuffDecreaseUpgradeTimerCmd>* _decreaseCmd = nullptr;
    shell::EStuffId _id{};
    UiAdButton* _adButton = nullptr;
    bool _isHooked = false;
    bool _isSubscribed = false;
    std::uint64_t _startListener = 0;
    std::uint64_t _endListener = 0;
};

}  // namespace tapcast::features
