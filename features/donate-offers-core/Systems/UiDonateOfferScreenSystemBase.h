#pragma once
// The screen of one offer kind. The life cycle's show command opens it only over an empty
// screen; once shown it is filled for its offer, timed, and reported shown, and its hide is
// reported; the removal of its offer hides it; its countdown refreshes once a second of frame
// time while its offer is active. After a purchase's reward is applied the kind may start
// its reward animations, still before the removal hides the screen.
//
// A kind whose screen is not in the scene leaves the system idle.

#include <optional>

#include "features/donate-offers-core/Commands/DonateOfferScreenShowCmd.h"
#include "features/donate-offers-core/Events/DonateOfferRemovedEvent.h"
#include "features/donate-offers-core/Events/DonateOfferScreenHiddenEvent.h"
#include "features/donate-offers-core/Events/DonateOfferScreenShownEvent.h"
#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "features/rewards/Events/RewardAppliedEvent.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/types/EDonateId.h"
#include "game/shell/types/EOfferId.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::platform {
class FrameHost;
}

namespace tapcast::shell {
class IContextForSystems;
}

namespace tapcast::ui {
class IScreensLookup;
class UiScreenBase;
}  // namespace tapcast::ui

namespace tapcast::features {

class ConfigDonates;
class DonateOffersService;
class RewardsService;

class UiDonateOfferScreenSystemBase : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr double kTimerRefreshSecs = 1;

    void Init(plix::IPlixSystemsInitData& initData) final;
    void Run() final;

protected:
    explicit UiDonateOfferScreenSystemBase(ui::UiPanelsAccess::ScreensAccess screens);

    // The kind's screen, null when the scene has none.
    virtual ui::UiScreenBase* UiScreen() const = 0;
    // The type of UiScreen.
    virtual shell::ScreenType ScreenType() const = 0;
    // The offer the screen was last filled with.
    virtual DonateOfferDesc ScreenCurrentOffer() const = 0;
    virtual void InitImpl(shell::IContextForSystems& context) = 0;
    // Fills the screen for an active offer, setting the screen's offer.
    virtual void UpdateScreen(const DonateOfferDesc& desc) = 0;
    // The screen's countdown from the seconds left of ScreenCurrentOffer.
    virtual void UpdateScreenTimer() = 0;
    virtual bool IsTargetOffer(const DonateOfferDesc& desc) const = 0;
    // A purchase's reward was applied this frame.
    virtual void CollectRewardAnimationData(std::optional<shell::EOfferId> offerId,
                                            std::optional<shell::EDonateId> donateId) = 0;

    // The game's screens, for InitImpl; null without them.
    ui::IScreensLookup* Screens(shell::IContextForSystems& context) const;

    const ConfigDonates* _configDonates = nullptr;
    DonateOffersService* _donateOffersService = nullptr;
    RewardsService* _rewardsService = nullptr;

private:
    plix::Pool<DonateOfferRemovedEvent, plix::Consume> _offerRemovedEvent{this};
    plix::Pool<DonateOfferScreenShowCmd, plix::Consume> _offerScreenShowCmd{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::ScreenHiddenEvent, plix::Consume> _screenHiddenEvent{this};
    plix::Pool<RewardAppliedEvent, plix::Consume> _appliedEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};
    plix::Pool<DonateOfferScreenShownEvent, plix::Produce> _offerScreenShownEvent{this};
    plix::Pool<DonateOfferScreenHiddenEvent, plix::Produce> _offerScreenHiddenEvent{this};

    ui::UiPanelsAccess::ScreensAccess _screens;
    const platform::FrameHost* _frameHost = nullptr;
    bool _hasScreen = false;
    double _nextTimerUpdateTime = 0;
};

}  // namespace tapcast::features
