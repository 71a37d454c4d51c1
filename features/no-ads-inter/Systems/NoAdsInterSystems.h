#pragma once
// The no-interstitials product's systems:
// - UiNoAdsInterScreenSystem fills its screen once at start (the product and its discount).
// - UiNoAdsInterIconSystem, while the product is on sale and not owned, puts its icon up on
//   the right column when the interstitial pacing asks for it, and takes it down when the
//   product's screen shows, whoever opened it.
// - NoAdsInterSystem, while the product is not owned: a purchase or restore of it (or of a
//   bundle holding it) sets the saved flag once and turns the no-ads parts of the offers'
//   rewards into gold, whether or not the product is on sale, so nothing paid for is lost;
//   while it is on sale a tap on its icon opens its screen.

#include "features/donate/Events/DonateNoAdsRewardAppliedEvent.h"
#include "features/short-offers/Commands/AdShowOfferIconCmd.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/panels/UiPanelsAccess.h"

namespace tapcast::ui {
class UiIconsPanel;
}

namespace tapcast::features {

class DonateOffersService;
class NoAdsInterService;

class UiNoAdsInterScreenSystem final : public plix::IPlixInitSystem {
public:
    explicit UiNoAdsInterScreenSystem(ui::UiPanelsAccess::ScreensAccess screens) : _screens(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;

private:
    ui::UiPanelsAccess::ScreensAccess _screens;
};

class UiNoAdsInterIconSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    explicit UiNoAdsInterIconSystem(ui::UiPanelsAccess::MainPanelsAccess mainPanels) : _mainPanels(std::move(mainPanels)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    plix::Pool<AdShowOfferIconCmd, plix::Consume> _showOfferIconCmd{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};

    ui::UiPanelsAccess::MainPanelsAccess _mainPanels;
    ui::UiIconsPanel* _column = nullptr;
};

class NoAdsInterSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    bool IsRunning() const { return _isRunning; }

private:
    plix::Pool<DonateNoAdsRewardAppliedEvent, plix::Consume> _rewardAppliedEvent{this};
    plix::Pool<ui::IconTappedEvent, plix::Consume> _iconTappedEvent{this};
    plix::Pool<shell::ScreenShowCmd, plix::Produce> _screenShowCmd{this};

    NoAdsInterService* _service = nullptr;
    DonateOffersService* _offers = nullptr;
    bool _isRunning = false;
    bool _isOffered = false;  // on sale: the icon opens the screen
};

}  // namespace tapcast::features
