#pragma once
// The offline income screen: how long the player was away, the money waiting, and the ways to
// take it (plainly, with the ad multiplier, with the gold multiplier for gold, or through the
// dynamic ad button whose multiplier the scene sweeps while the screen is open). It only adds
// commands; the payout is the offline income system's. Closing it by any means pays with the
// multiplier chosen before the close.

#include <cstdint>
#include <vector>

#include "features/ad-offers-core/Commands/AdOfferAcceptWithoutAdCmd.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/no-ads-full/UI/UiNoAdsFullBanner.h"
#include "features/offline-income/Commands/OfflineRewardTakeForGoldCmd.h"
#include "framework/signals/PlixSignal.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/screens/ScreenHideCmd.h"
#include "platform/localization/LocalizedTextComponent.h"
#include "platform/scene/Label.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"
#include "ui/states/StateGroup.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::features {

PLIX_ENUM(EOfflineButtonsState, int32_t, Base = 0, Gold = 1, NoAds = 2, DynamicRv = 3)

class UiOfflineIncomeScreen : public ui::UiScreenBase {
public:
    using EButtonsState = EOfflineButtonsState;

    static constexpr std::string_view kHeadHoursKey = "offline_income_head_hours";
    static constexpr std::string_view kHeadMinsKey = "offline_income_head_mins";

    // Scene fields.
    std::vector<platform::scene::Ref<platform::scene::Label>> _headTexts;
    platform::scene::Ref<platform::scene::Label> _moneyText;
    std::vector<platform::scene::Ref<platform::LocalizedTextComponent>> _adButtonTextLocalizes;
    platform::scene::Ref<platform::LocalizedTextComponent> _goldMultTextLocalize;
    platform::scene::Ref<ui::UiButton> _closeButton;
    platform::scene::Ref<ui::UiButton> _collectButton;
    platform::scene::Ref<ui::UiButton> _freeButton;
    std::vector<platform::scene::Ref<UiAdButton>> _uiAdButtons;
    platform::scene::Ref<ui::UiButton> _goldButton;
    platform::scene::Ref<ui::StateGroup> _buttonsStateGroup;
    // The no-ads-full banner: shown only while that product is on sale and not owned.
    platform::scene::Ref<UiNoAdsFullBanner> _noAdsFullBanner;
    platform::scene::Ref<ui::UiButton> _dynamicRv_collectBtn;
    platform::scene::Ref<UiAdButton> _dynamicRv_RvBtn;
    platform::scene::Ref<platform::scene::Label> _dynamicRv_RvBtnText;

    void SetData(float offlineIncome, float offlineSecs, float adMult, float goldMult, bool isGoldMult, int goldCost,
                 bool isNoAdsAvailable, bool isNoAdsPurchased, bool isDynamicRvMult);
    // The multiplier the dynamic button offers now; only while the dynamic layout is in use.
    void SetReward(int val);
    // The multiplier in force when the dynamic ad button was last tapped.
    int GetMoneyMultForDynamicAd() const { return dynamicRvMultBtnClicked; }
    // Back to 1, so a payout without a new tap of the dynamic button is not multiplied.
    void ResetDynamicMult();

    bool IsDynamicRvMult() const { return _isDynamicRvMult; }
    float OfflineIncome() const { return _offlineIncome; }

    int dynamicRvMult = 1;
    int dynamicRvMultBtnClicked = 1;

protected:
    void InitScreen(shell::IContextForUi& context) override;
    void FreeScreen() override {}
    // Each ad button chooses its look; the dynamic multiplier starts at 1 for this showing.
    void OnPreShow() override;
    void OnPreHide() override;

private:
    void OnDynamicRvTap();

    plix::PlixSignal<shell::ScreenHideCmd>* _hideCmd = nullptr;
    plix::PlixSignal<OfflineRewardTakeForGoldCmd>* _takeForGoldCmd = nullptr;
    plix::PlixSignal<AdOfferAcceptWithoutAdCmd>* _acceptWithoutAdCmd = nullptr;
    bool _isDynamicRvMult = false;
    float _offlineIncome = 0;
};

}  // namespace tapcast::features
