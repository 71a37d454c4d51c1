#pragma once
// Fills the fireboost offer screen when it shows: the first showing ever is the free gift (the
// flag is saved then, and the screen offers the take-free button even without no-ads), later
// ones offer the video unless no-ads-full is owned; the multiplier and seconds are the ad
// reward's of this moment. The screen closes as soon as the fireboost is going.

#include <functional>
#include <utility>

#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/signals/FireboostStateChangedEvent.h"
#include "ui/screens/IScreensLookup.h"

namespace tapcast::shell {
class IContextForSystems;
class RewardBase;
}  // namespace tapcast::shell

namespace tapcast::features {

class ConfigAdOffers;
class FireboostService;
class NoAdsFullService;
class RewardsService;
class UiAdFireboostScreen;

class UiFireboostScreenSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    // How the system reaches the screens, which live above the features; without one, or in
    // a scene without the screen, the system does nothing.
    using ScreensAccess = std::function<ui::IScreensLookup&(shell::IContextForSystems&)>;

    UiFireboostScreenSystem() = default;
    explicit UiFireboostScreenSystem(ScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

private:
    void OnShown();

    plix::Pool<shell::ScreenShownEvent, plix::Consume> _screenShownEvent{this};
    plix::Pool<shell::FireboostStateChangedEvent, plix::Consume> _stateChangedEvent{this};
    plix::Pool<shell::ScreenHideCmd, plix::Produce> _screenHideCmd{this};

    ScreensAccess _screensAccess;
    UiAdFireboostScreen* _screen = nullptr;
    FireboostService* _fireboost = nullptr;
    NoAdsFullService* _noAdsFull = nullptr;
    RewardsService* _rewards = nullptr;
    const ConfigAdOffers* _config = nullptr;
};

}  // namespace tapcast::features
