/*
 * Binds the flow of UiAdOfferSystemBase to three offers by supplying ids, a screen type and the
 * two hooks. The base calls InitImpl once from its Init and UpdateScreen from its Run.
 */
#pragma once
// The money, gold and supply offers' screen systems. Money and gold show the amount their
// offer would pay at the moment the screen shows.

#include "features/ad-offers-core/Systems/UiAdOfferSystemBase.h"

namespace tapcast::features {

// Forward declarations are enough for the pointers below; ScreenType is defined in the .cpp, where
// the full screen types are included.
class UiAdMoneyScreen;
class UiAdGoldScreen;
class UiAdSupplyScreen;

// The ids must belong to the same offer: IconId picks the tap that opens the screen, OfferId the
// timed offer that is removed and AdId the reward that closes the screen.
class UiAdMoneySystem final : public UiAdOfferSystemBase {
public:
    explicit UiAdMoneySystem(ui::UiPanelsAccess::ScreensAccess screens = {}) : UiAdOfferSystemBase(std::move(screens)) {}

protected:
    void InitImpl(shell::IContextForSystems& context) override;
    shell::EOfferId OfferId() const override { return shell::EOfferId::AdMoney; }
    shell::EAdId AdId() const override { return shell::EAdId::AdMoney; }
    shell::EIconId IconId() const override { return shell::EIconId::AdMoney; }
    shell::ScreenType ScreenType() const override;
    void UpdateScreen() override;

private:
    // Not owned, and null when no screen was found.
    UiAdMoneyScreen* _uiScreen = nullptr;
};

class UiAdGoldSystem final : public UiAdOfferSystemBase {
public:
    explicit UiAdGoldSystem(ui::UiPanelsAccess::ScreensAccess screens = {}) : UiAdOfferSystemBase(std::move(screens)) {}

protected:
    void InitImpl(shell::IContextForSystems& context) override;
    shell::EOfferId OfferId() const override { return shell::EOfferId::AdGold; }
    shell::EAdId AdId() const override { return shell::EAdId::AdGold; }
    shell::EIconId IconId() const override { return shell::EIconId::AdGold; }
    shell::ScreenType ScreenType() const override;
    void UpdateScreen() override;

private:
    UiAdGoldScreen* _uiScreen = nullptr;
};

// No amount is shown for supply, so both hooks are empty and no screen pointer is kept.
class UiAdSupplySystem final : public UiAdOfferSystemBase {
public:
    explicit UiAdSupplySystem(ui::UiPanelsAccess::ScreensAccess screens = {}) : UiAdOfferSystemBase(std::move(screens)) {}

protected:
    void InitImpl(shell::IContextForSystems&) override {}
    shell::EOfferId OfferId() const override { return shell::EOfferId::AdSupply; }
    shell::EAdId AdId() const override { return shell::EAdId::AdSupply; }
    shell::EIconId IconId() const override { return shell::EIconId::AdSupply; }
    shell::ScreenType ScreenType() const override;
    void UpdateScreen() override {}
};

}  // namespace tapcast::features
