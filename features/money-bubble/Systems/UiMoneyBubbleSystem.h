#pragma once
// Drives the bubble widgets from the cycle's events: shows the spawned kind, fills its bar
// with the time left, bursts it on a catch or a miss, rises the reward popup of a regular
// catch, opens the golden bubble screen on a golden catch and fills it when it shows, and
// closes it when a golden payout comes. In a scene without the widgets or the screen it logs
// once and does nothing.

#include <vector>

#include "features/ad-offers-core/Commands/AdOfferAcceptWithoutAdCmd.h"
#include "features/ad-skip-tickets/Events/AdSkipTicketUsedEvent.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/money-bubble/Events/MoneyBubbleCatchEvent.h"
#include "features/money-bubble/Events/MoneyBubbleInteractEvent.h"
#include "features/money-bubble/Events/MoneyBubbleMissEvent.h"
#include "features/money-bubble/Events/MoneyBubbleSpawnEvent.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::features {

class ConfigSupplies;
class MoneyBubbleService;
class SuppliesService;
class UiMoneyBubbleBase;
class UiMoneyBubbleGoldScreen;
class UiMoneyBubbleReward;

class UiMoneyBubbleSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    UiMoneyBubbleSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels, ui::UiPanelsAccess::ScreensAccess screens)
        : _mainPanels(std::move(mainPanels)), _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    // The one display of a golden reward. A combined one (the config refuses them) shows its
    // first part, and a reward that cannot be shown before it is paid shows (Money, 0); both
    // are logged.
    static RewardsService::DisplayData GoldenDisplay(RewardsService& rewards, const shell::RewardBase* reward);

private:
    bool IsGoldenPayout();

    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<MoneyBubbleSpawnEvent, plix::Consume> _spawnEvent{this};
    plix::Pool<MoneyBubbleCatchEvent, plix::Consume> _catchEvent{this};
    plix::Pool<MoneyBubbleMissEvent, plix::Consume> _missEvent{this};
    plix::Pool<MoneyBubbleInteractEvent, plix::Consume> _interactEvent{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<AdWatchedEvent, plix::Consume> _adWatchedEvent{this};
    plix::Pool<AdSkipTicketUsedEvent, plix::Consume> _adSkipTicketUsedEvent{this};
    plix::Pool<AdOfferAcceptWithoutAdCmd, plix::Consume> _acceptWithoutAdCmd{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    ui::UiPanelsAccess::ScreensAccess _screensAccess;
    MoneyBubbleService* _service = nullptr;
    RewardsService* _rewards = nullptr;
    SuppliesService* _supplies = nullptr;
    const ConfigSupplies* _configSupplies = nullptr;
    UiMoneyBubbleBase* _regular = nullptr;
    UiMoneyBubbleBase* _gold = nullptr;
    UiMoneyBubbleReward* _reward = nullptr;
    UiMoneyBubbleGoldScreen* _screen = nullptr;
    UiMoneyBubbleBase* _currentBubble = nullptr;
    bool _isOn = false;
};

}  // namespace tapcast::features
