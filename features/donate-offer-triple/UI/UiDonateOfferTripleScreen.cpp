/*
 * Runs the triple offer's screen: three tracks of fixed reward places with a buy button each, plus
 * one button for buying all. Tracks are numbered from 1, and TrackPlaces and Button turn a number
 * into the scene's fields, so the other methods can loop over them. InitScreen prepares the
 * widgets and keeps the icon table, Set then fills the buttons and places, and showing or hiding
 * starts or stops the effects. GetFlyingRewardItems reads back what Set left in the places, so it
 * describes the offer last set.
 */
#include "features/donate-offer-triple/UI/UiDonateOfferTripleScreen.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/signals/PlixSignalsContext.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/assets/SpriteLookupAssets.h"
#include "game/shell/configs/AssetsContext.h"
#include "game/shell/contexts/IContextForUi.h"
#include "game/shell/helpers/LocalizationExtensions.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/helpers/SceneObjectExtensions.h"
#include "game/shell/screens/ScreenType.h"
#include "game/shell/texts/DiscountText.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {

using plix::ELogTag;
using plix::PlixLogger;

std::string UiDonateOfferTripleScreen::BuyAllPrefix() {
    std::string text = shell::LocalizationHelper::GetString(kBuyAllPrefixKey);
    // The localized text holds a backslash and an "n" as two characters, and each such pair
    // becomes one real line break. In ab\nc the pair is found at 2, the five characters shrink to
    // four, and the search goes on at 3, just past the new break.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
    return text;
}

// Unlike Button, this throws for a number outside 1 to 3, so loops over places must stop at
// kTracksCount.
const UiDonateOfferTripleScreen::Places& UiDonateOfferTripleScreen::TrackPlaces(int track) const {
    switch (track) {
        case 1: return _track1Rewards;
        case 2: return _track2Rewards;
        case 3: return _track3Rewards;
        default: throw std::out_of_range(fmt::format("no triple track {}", track));
    }
}

// Any number other than 1 to 3 gives the buy-all button. The loops that run to kTracksCount + 1
// rely on this to reach it as number 4. The result is null when the scene has no such button.
UiDonateButton* UiDonateOfferTripleScreen::Button(int track) const {
    switch (track) {
        case 1: return _donateButtonTrack1.Get();
        case 2: return _donateButtonTrack2.Get();
        case 3: return _donateButtonTrack3.Get();
        default: return _donateButtonAll.Get();
    }
}

void UiDonateOfferTripleScreen::InitScreen(shell::IContextForUi& context) {
    _hideCmd = &context.PlixSignals().Get<shell::ScreenHideCmd>();
    _rewardsSimpleAssets = context.Assets().RewardsSprites.get();
    for (int i = 1; i <= kTracksCount + 1; ++i)
        if (UiDonateButton* button = Button(i)) button->Init(context);
    // Done before any reward is shown, so each place records its icon where the layout put it.
    for (int track = 1; track <= kTracksCount; ++track)
        for (const auto& place : TrackPlaces(track))
            if (UiDonateOfferTripleItem* item = place.Get()) item->Init();
    if (ui::UiTimer* timer = _timer.Get())
        timer->Init(context.Assets().UseAnimatedTimers, shell::LocalizationHelper::GetString(kTimerPrefixKey));
    if (ui::UiButton* close = _closeButton.Get()) {
        close->Init(context);
        // Adds a hide command for this screen's type rather than hiding it on the spot.
        close->UpdateOnClick([this] { _hideCmd->Add().ScreenType = shell::ScreenType::Of<UiDonateOfferTripleScreen>(); });
    }
}

void UiDonateOfferTripleScreen::OnPreShow() {
    for (int i = 1; i <= kTracksCount + 1; ++i)
        if (UiDonateButton* button = Button(i)) button->OnScreenShown();
    if (ui::FallingIconsManager* icons = _fallingIconsManager.Get()) icons->StartEffect();
    if (platform::scene::Animator* anim = animator.Get()) anim->Play(kAnimState);
}

// Undoes OnPreShow step by step: the four buttons are told of the hide, the falling icons stop and
// the animator goes to its idle state.
void UiDonateOfferTripleScreen::OnPreHide() {
    for (int i = 1; i <= kTracksCount + 1; ++i)
        if (UiDonateButton* button = Button(i)) button->OnScreenHidden();
    if (ui::FallingIconsManager* icons = _fallingIconsManager.Get()) icons->StopEffect();
    if (platform::scene::Animator* anim = animator.Get()) anim->Play(kIdleState);
}

void UiDonateOfferTripleScreen::Set(const DonateOfferDesc& desc, shell::EDonateId buyAllId, float discount,
                                    shell::EDonateId track1Id, shell::EDonateId track2Id, shell::EDonateId track3Id,
                                    const std::vector<SimpleRewardItem>& track1Items,
                                    const std::vector<SimpleRewardItem>& track2Items,
                                    const std::vector<SimpleRewardItem>& track3Items) {
    // Stored first because SetRewardItems names this offer in its warning.
    Desc = desc;
    if (platform::LocalizedTextComponent* text = _discountLocalize.Get())
        shell::LocalizationExtensions::SetString(*text, "VAL", shell::DiscountText::Percent(discount));
    // The offer's discount shows in its badge only: every product sells at its store price.
    if (UiDonateButton* all = _donateButtonAll.Get()) all->SetId(buyAllId, 0, BuyAllPrefix());
    // The array starts at 0 and the tracks at 1, so track 2 takes trackIds[1].
    const shell::EDonateId trackIds[kTracksCount] = {track1Id, track2Id, track3Id};
    for (int track = 1; track <= kTracksCount; ++track)
        if (UiDonateButton* button = Button(track)) button->SetId(trackIds[track - 1], 0, {});
    SetRewardItems(1, track1Items);
    SetRewardItems(2, track2Items);
    SetRewardItems(3, track3Items);
}

// Pairs items with places by index. Two items for three places fill the first two and hide the
// third; four items for three places leave the fourth item unshown. Both cases log a warning, and
// neither stops the screen from being filled.
void UiDonateOfferTripleScreen::SetRewardItems(int track, const std::vector<SimpleRewardItem>& items) {
    const Places& places = TrackPlaces(track);
    if (items.size() != places.size())
        PlixLogger::Warn(ELogTag::DonateOffer, "{} track {}: {} reward items for {} places; the places without one are hidden",
                         Desc.ToString(), track, items.size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        UiDonateOfferTripleItem* place = places[i].Get();
        // A missing place still uses up its index, so its item is left out and not moved to the
        // next place.
        if (place == nullptr) continue;
        const bool has = i < items.size();
        // Set both ways at each fill, so a place hidden by a shorter offer comes back for a longer
        // one. GetFlyingRewardItems later reads this flag.
        shell::SceneObjectExtensions::SetActiveSafe(place->Owner(), has);
        if (!has) continue;
        const SimpleRewardItem& item = items[i];
        const std::string* sprite = _rewardsSimpleAssets != nullptr ? &_rewardsSimpleAssets->GetIcon(item.RewardType) : nullptr;
        const bool iconOnly = item.RewardType == shell::ESimpleRewardItemType::NoAds ||
                              item.RewardType == shell::ESimpleRewardItemType::NoAdsFull;
        place->Configure(item, sprite, iconOnly);
    }
}

void UiDonateOfferTripleScreen::SetTimer(float secs) {
    if (ui::UiTimer* timer = _timer.Get()) timer->ChangeTo(secs, true, kPrefixColor, kTimeColor);
}

// Picks the track by the ending of the product's enum name: one ending in "_B" gives the places of
// track 2, and "_All" gives those of all three in track order. Renaming an enum value can
// therefore change the result or make this throw. Hidden places are included, and the returned
// list is refilled by the next call.
const std::vector<UiDonateOfferTripleItem*>& UiDonateOfferTripleScreen::GetSelectedRewards(shell::EDonateId donateId) {
    _selected.clear();
    const std::string name = plix::EnumToString(donateId);
    const auto add = [this](int track) {
        for (const auto& place : TrackPlaces(track))
            if (UiDonateOfferTripleItem* item = place.Get()) _selected.push_back(item);
    };
    // The order of these checks does not matter, since a name ending in "_All" does not also end
    // in "_A".
    if (name.ends_with("_All")) {
        for (int track = 1; track <= kTracksCount; ++track) add(track);
    } else if (name.ends_with("_A")) {
        add(1);
    } else if (name.ends_with("_B")) {
        add(2);
    } else if (name.ends_with("_C")) {
        add(3);
    } else {
        throw std::invalid_argument(
            fmt::format("Invalid donateId suffix id = {}. Expected '_A', '_B', '_C' or '_All'", name));
    }
    return _selected;
}

const std::vector<ui::FlyingRewardItem>& UiDonateOfferTripleScreen::GetFlyingRewardItems(
    std::optional<shell::EDonateId> donateId) {
    _flyingItems.clear();
    // Without a product there is no track to choose, so the list stays empty and nothing throws.
    if (!donateId) return _flyingItems;
    for (UiDonateOfferTripleItem* place : GetSelectedRewards(*donateId)) {
        // A hidden place holds no reward of this offer.
        if (!place->Owner().ActiveSelf()) continue;
        ui::FlyingRewardItem& item = _flyingItems.emplace_back();
        // Without an icon SourcePos keeps its default value, and the item is still added.
        if (platform::scene::Image* icon = place->_icon.Get()) item.SourcePos = icon->Owner().GetTransform().Position();
        item.SourceCorners = place->GetIconWorldCorners();
        item.Sprite = place->IconSprite();
        item.Type = place->RewardItem().RewardType;
    }
    return _flyingItems;
}

}  // namespace tapcast::features
