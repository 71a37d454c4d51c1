#pragma once
// The welcome offer's screen: the offer's reward lines over the name and picture of the area
// the player is in, its discount, its buy button and its countdown, and the call-out on ads
// shown while interstitials can be shown. It is filled anew at every show.
//
// The screen passes neither its show nor its hide to its buy button; the button's price is
// refreshed by SetId at every filling instead.

#include <span>
#include <vector>

#include "features/donate-offer-welcome/UI/UiWelcomeRewardView.h"
#include "features/donate-offers-core/Services/DonateOfferDesc.h"
#include "features/donate/UI/UiDonateButton.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/widgets/UiButton.h"
#include "ui/widgets/UiTimer.h"

namespace tapcast::features {

class AreasAssets;
class RewardsDisplaysAsset;

class UiDonateOfferWelcomeScreen final : public ui::UiScreenBase {
public:
    static constexpr const char* kTimerPrefixKey = "ends_in_time";

    // Scene fields.
    std::vector<platform::scene::Ref<UiWelcomeRewardView>> _rewardViews;
    platform::scene::Ref<platform::LocalizedTextComponent> _discountLocalize;
    platform::scene::Ref<UiDonateButton> _donateButton;
    platform::scene::Ref<ui::UiTimer> _timer;
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<platform::scene::Label> _areaText;
    platform::scene::Ref<platform::scene::Image> _backImage;
    platform::scene::Ref<platform::scene::SceneObject> _adsCloud;

    // The offer the screen was last filled with.
    DonateOfferDesc Desc;

    // `areasCount` picks the key rule of the area's name.
    void Set(const DonateOfferDesc& desc, float discount, std::span<const RewardsService::DisplayData> displays,
             bool adsEnabled, int currentArea, int areasCount);
    void SetTimer(float secs);

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    void OnPreShow() override {}
    void OnPreHide() override {}

private:
    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    const RewardsDisplaysAsset* _resourcesAsset = nullptr;
    const AreasAssets* _areasAssets = nullptr;
};

}  // namespace tapcast::features
