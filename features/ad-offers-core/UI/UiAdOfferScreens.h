#pragma once
// The three simple ad offers' screens: money and gold show the amount the offer pays now;
// the supply offer shows none (its supply is drawn when the reward is made).

#include "features/ad-offers-core/UI/UiAdOfferScreenBase.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"

namespace tapcast::features {

class UiAdMoneyScreen final : public UiAdOfferScreenBase {
public:
    // Scene field.
    platform::scene::Ref<platform::scene::Label> _moneyText;

    // "+" and the idle-number form with one fraction digit.
    void SetReward(float amount);

protected:
    shell::EAdId AdId() const override { return shell::EAdId::AdMoney; }
    shell::EOfferId DeniedOfferId() const override { return shell::EOfferId::AdMoney; }
    shell::ScreenType OwnScreenType() const override { return shell::ScreenType::Of<UiAdMoneyScreen>(); }
};

class UiAdGoldScreen final : public UiAdOfferScreenBase {
public:
    // Scene field.
    platform::scene::Ref<platform::scene::Label> _goldText;

    // "+" and the plain number within -999..999, else the idle-number form.
    void SetReward(int amount);

protected:
    shell::EAdId AdId() const override { return shell::EAdId::AdGold; }
    shell::EOfferId DeniedOfferId() const override { return shell::EOfferId::AdGold; }
    shell::ScreenType OwnScreenType() const override { return shell::ScreenType::Of<UiAdGoldScreen>(); }
};

class UiAdSupplyScreen final : public UiAdOfferScreenBase {
protected:
    shell::EAdId AdId() const override { return shell::EAdId::AdSupply; }
    shell::EOfferId DeniedOfferId() const override { return shell::EOfferId::AdSupply; }
    shell::ScreenType OwnScreenType() const override { return shell::ScreenType::Of<UiAdSupplyScreen>(); }
};

}  // namespace tapcast::features
