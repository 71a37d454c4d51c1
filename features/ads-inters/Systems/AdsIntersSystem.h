#pragma once
// Shows an interstitial when one of the eight busy screens closes and the pacing allows it:
// one try a frame, however many of them closed. A shown interstitial is counted, may be
// followed by the no-interstitials offer's screen and side icon (every so many, the earned
// cumulative offer before the product) and is announced as a watched ad, which restarts the
// cool-down. A refused or failed show changes nothing.

#include <array>
#include <string_view>

#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/short-offers/Commands/AdShowOfferIconCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHiddenEvent.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenType.h"

namespace tapcast::modules {
class AdsManager;
}

namespace tapcast::features {

class AdNoAdsInterService;
class AdsIntersService;
class ConfigDonates;
class NoAdsInterService;
class UiAreaScreen;
class UiBoostersShopScreen;
class UiStuffsPropertiesScreen;
class UiStuffsEquipmentsScreen;
class UiStuffsStyleScreen;
class UiStuffsSkillsScreen;
class UiTasksScreen;
class UiDonateShopScreen;

class AdsIntersSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    static constexpr std::string_view kLocation = "screenChange";
    // Closing one of these may show an interstitial.
    static constexpr std::array kTriggerScreens = {
        shell::ScreenType::Of<UiAreaScreen>(),          shell::ScreenType::Of<UiBoostersShopScreen>(),
        shell::ScreenType::Of<UiStuffsPropertiesScreen>(), shell::ScreenType::Of<UiStuffsEquipmentsScreen>(),
        shell::ScreenType::Of<UiStuffsStyleScreen>(),   shell::ScreenType::Of<UiStuffsSkillsScreen>(),
        shell::ScreenType::Of<UiTasksScreen>(),         shell::ScreenType::Of<UiDonateShopScreen>(),
    };

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    static bool IsTriggerScreen(shell::ScreenType type);

private:
    void ShowInter();
    void ShowInterHandler();
    // 0: every time; N: every N-th.
    static bool IsTurn(int count, int every) { return every <= 0 || count % every == 0; }

    plix::Pool<shell::ScreenHiddenEvent, plix::Consume> _screenHiddenEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};
    plix::Pool<AdShowOfferIconCmd, plix::Produce> _showOfferIconCmd{this};
    plix::Pool<AdWatchedEvent, plix::Produce> _adWatchedEvent{this};

    const ConfigDonates* _configDonates = nullptr;
    AdsIntersService* _adsIntersService = nullptr;
    const AdNoAdsInterService* _adNoAdsInterService = nullptr;
    const NoAdsInterService* _noAdsInterService = nullptr;
    modules::AdsManager* _adsManager = nullptr;
};

}  // namespace tapcast::features
