/*
 * Binds the welcome offer's widgets once in InitScreen and refills them at every Set, while
 * SetTimer moves only the countdown between fillings. InitScreen has to run before Set, because it
 * fetches the reward and area assets that Set draws from. Widget references are tested before they
 * are used directly, so a scene without one of those widgets just leaves that part out.
 */
#include "features/donate-offer-welcome/UI/UiDonateOfferWelcomeScreen.h"

#include "framework/signals/PlixSignalsContext.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/texts/AreaNames.h"
#include "game/shell/texts/DiscountText.h"
#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::features {

namespace {

std::string WholeAmount(float amount) { return shell::StrNumbExtension::StrNumb(amount, 0, true); }

}  // namespace

void UiDonateOfferWelcomeScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    _resourcesAsset = context.Assets().Resources.get();
    _areasAssets = context.Assets().Areas.get();
    if (UiDonateButton* button = _donateButton.Get()) button->Init(context);
    // The countdown shows every second as it is, whatever the assets' timer setting.
    if (ui::UiTimer* timer = _timer.Get()) timer->Init(false, shell::LocalizationHelper::GetString(kTimerPrefixKey));
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        // A click only adds a hide command naming this screen's type; nothing is hidden here. The
        // handler reads _hideCmd through this, so the screen has to outlive it.
        close->UpdateOnClick([this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiDonateOfferWelcomeScreen>(); });
    }
}

void UiDonateOfferWelcomeScreen::Set(const DonateOfferDesc& desc, float discount,
                                     std::span<const RewardsService::DisplayData> displays, bool adsEnabled,
                                     int currentArea, int areasCount) {
    // Kept for the screen system, which computes the countdown from this descriptor.
    Desc = desc;
    if (UiDonateButton* button = _donateButton.Get()) button->SetId(desc.DonateId, discount, {});
    UiRewardLineView::Fill<UiWelcomeRewardView>(_rewardViews, displays, _resourcesAsset, &WholeAmount);
    // The discount arrives as a fraction, 0.3 meaning 30 % off, and is turned into text before it
    // replaces VAL.
    if (platform::LocalizedTextComponent* text = _discountLocalize.Get())
        shell::LocalizationExtensions::SetString(*text, "VAL", shell::DiscountText::Percent(discount));
    // Set in both directions, so a call-out left from an earlier show disappears once ads cannot
    // be shown.
    shell::SceneObjectExtensions::SetActiveSafe(_adsCloud.Get(), adsEnabled);
    if (platform::scene::Label* name = _areaText.Get())
        name->SetText(shell::LocalizationHelper::GetString(shell::AreaNames::Key(currentArea, areasCount)));
    // Needs both the image and the area assets; if either is absent, the picture already in the
    // scene stays.
    if (platform::scene::Image* back = _backImage.Get(); back != nullptr && _areasAssets != nullptr)
        back->SetSprite(_areasAssets->GetFullPic(currentArea));
}

void UiDonateOfferWelcomeScreen::SetTimer(float secs) {
    if (ui::UiTimer* timer = _timer.Get()) timer->ChangeTo(secs);
}

}  // namespace tapcast::features
