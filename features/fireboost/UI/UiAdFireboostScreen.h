#pragma once
// The fireboost offer: its multiplier and seconds, a video button and, for the free first
// showing and for owners of the no-ads-full product, a take-free button. Either way the
// fireboost comes through the ad offers' reward of the placement; the screen only adds
// commands.

#include "features/ad-offers-core/UI/UiAdOfferScreenBase.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Object.h"

namespace tapcast::features {

class UiAdFireboostScreen final : public UiAdOfferScreenBase {
public:
    // Scene field.
    platform::scene::Ref<platform::LocalizedTextComponent> _textLocalize;  // variables "MULT" and "SECS"

    // Both with no decimals.
    void SetReward(float mult, float duration);

protected:
    shell::EAdId AdId() const override { return shell::EAdId::AdFireboost; }
    shell::EOfferId DeniedOfferId() const override { return shell::EOfferId::AdFireboost; }
    shell::ScreenType OwnScreenType() const override { return shell::ScreenType::Of<UiAdFireboostScreen>(); }
};

}  // namespace tapcast::features
