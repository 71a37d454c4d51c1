#pragma once
// The rewarded-video button of an offer screen, bound to one placement. In its video look a
// tap asks for a video and spins until the request is over; in its ticket look (the player
// holds ad skip tickets) a tap spends a ticket instead. The look is chosen only by
// UpdateButtonState, which owners call just before their screen shows; OnScreenClosed, called
// just before it hides, withdraws a request this button started that has not played.

#include <cstdint>
#include <memory>

#include "features/ad-skip-tickets/Commands/AdSkipTicketClickedCmd.h"
#include "features/ads-rewarded/Commands/AdRewardedStartCmd.h"
#include "features/ads-rewarded/Commands/AdRewardedStopCmd.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/types/EAdId.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/UiEvent.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiLoadingSpinner.h"

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::features {

class AdSkipTicketService;

class UiAdButton : public ui::UiButton {
public:
    // The look: the video one, or the ticket one while the player holds a ticket.
    enum class EAdButtonState : int32_t { RV = 0, AdSkipTicket = 1 };
    // RvLoadingInitiator: this button started the request that is pending.
    enum class ERVState : int32_t { None = 0, RvLoadingInitiator = 1 };

    UiAdButton() = default;
    UiAdButton(const UiAdButton& other);
    ~UiAdButton() override;

    // Scene fields.
    platform::scene::Ref<platform::scene::SceneObject> _bodyGO;
    platform::scene::Ref<platform::scene::SceneObject> _loadingGO;
    platform::scene::Ref<platform::scene::SceneObject> _btnStateRegular;
    platform::scene::Ref<platform::scene::SceneObject> _btnStateAdSkipTicket;
    platform::scene::UiEvent<> _onTapRV;
    platform::scene::UiEvent<> _onTapSkipTicket;
    platform::scene::UiEvent<> _onRVLoaded;

    // The context must also be the systems' view of the game context (std::bad_cast else):
    // the ticket balance comes from its services.
    void Init(const shell::IContextForUi& context) override;
    void Init(const shell::IContextForUi& context, shell::EAdId id);

    // The ticket look while the player holds a ticket and the ticket system answers ticket
    // taps, else the video look; always the video look when either look's object is missing.
    void UpdateButtonState();
    // Stops the spinner and withdraws this button's pending request.
    void OnScreenClosed();
    // The button's tap, from code.
    void OnTapDelayed() { OnTap(); }
    void SetRvButtonLoading(bool isRvLoading);

    shell::EAdId Id() const { return _id; }
    EAdButtonState State() const { return _state; }
    ERVState RvState() const { return _rvState; }
    bool IsLoading() const { return _spinner.IsTurning(); }

    std::unique_ptr<platform::scene::Component> Clone() const override;
    void RemapReferences(const platform::scene::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    void OnTap();
    void OnTapRvState();
    void OnTapAdSkipTicketState();
    void OnLoadingEnd();

    plix::PlixSignal<AdRewardedStopCmd>* _requestStopCmd = nullptr;
    plix::PlixSignal<AdRewardedStartCmd>* _requestStartCmd = nullptr;
    plix::PlixSignal<AdSkipTicketClickedCmd>* _adSkipTicketClickedCmd = nullptr;
    ui::UiLoadingSpinner _spinner;
    shell::EAdId _id = shell::EAdId::Interstitial;
    EAdButtonState _state = EAdButtonState::RV;
    ERVState _rvState = ERVState::None;
    const shell::IContextForSystems* _contextForSystems = nullptr;
    AdSkipTicketService* _adSkipTicketService = nullptr;
    // The loading-end callback outlives a destroyed button; it reads this first.
    std::shared_ptr<UiAdButton*> _self = std::make_shared<UiAdButton*>(this);
};

}  // namespace tapcast::features
