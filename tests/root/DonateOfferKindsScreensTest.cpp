// The welcome, starter pack and triple offers' screens in the game's own scene with the shipped
// assets and texts: their reward lines and places, badges, prices, countdowns, the welcome
// screen's area and call-out, and the triple screen's falling icons, animation and the places
// a purchase flies from.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "features/donate-offer-starterpack/UI/UiDonateOfferStarterPackScreen.h"
#include "features/donate-offer-triple/UI/UiDonateOfferTripleScreen.h"
#include "features/donate-offer-welcome/UI/UiDonateOfferWelcomeScreen.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/rewards/Services/SimpleRewardHelper.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/SceneObject.h"
#include "tests/root/ShippedSceneTest.h"

namespace tapcast::root::test {
namespace {

using features::DonateOfferDesc;
using features::RewardsService;
using features::SimpleRewardItem;
using shell::EDonateId;
using shell::EOfferId;
using shell::ERewardDisplayId;
using shell::ESimpleRewardItemType;
using Display = RewardsService::DisplayData;

// Gives a reference, not a copy, so a caller that keeps it should compare it before the label is
// written again.
const std::string& Text(const platform::scene::Ref<platform::scene::Label>& label) { return label.Require().Text(); }
// Asks for the owner's own flag. Most tests here fill a screen without showing it, and the flag
// still tells whether the fill switched a line on or off.
bool Active(const platform::scene::Component& c) { return c.Owner().ActiveSelf(); }

// The tests take a screen from the launched scene and fill it directly through Set with rewards
// made up on the spot, so no offer has to run and nothing is bought. The falling icons test is the
// one that shows its screen, through Show, and the last test compares the shipped offers with the
// places the screens really have.
class DonateOfferKindsScreensTest : public ShippedSceneTest {
protected:
    void SetUp() override { Launch(); }

    template <class TScreen>
    void Show() {
        // The command names just the screen type and carries no offer. Its field is written after
        // Add and before the frames are stepped, as the command is handled during a step.
        auto& cmd = Signals().Get<shell::ScreenShowCmd>().Add();
        cmd.ScreenType = shell::ScreenType::Of<TScreen>();
        Step(2);
        // A fatal failure here leaves Show but not the test that called it, which goes on with its
        // next line.
        ASSERT_TRUE(Screen<TScreen>().IsShown());
    }
};

TEST_F(DonateOfferKindsScreensTest, WelcomeLinesBadgePriceAreaAndCallOut) {
    auto& screen = Screen<features::UiDonateOfferWelcomeScreen>();
    // Fatal, since the loops below index four views.
    ASSERT_EQ(screen._rewardViews.size(), 4u);
    const DonateOfferDesc desc{EOfferId::DonateWelcome, EDonateId::Welcome};
    // One display more than the screen has lines, so the longest case must drop the last one.
    const std::vector<Display> five = {{ERewardDisplayId::Gold, 1500},
                                       {ERewardDisplayId::Money, 750},
                                       {ERewardDisplayId::Subs, 3},
                                       {ERewardDisplayId::Fireboost, 2},
                                       {ERewardDisplayId::UnlimitedHold, 1}};
    // The expected count is the smaller of the displays given and the four lines: 3 gives 3, while
    // 5 gives 4.
    struct Case {
        std::size_t displays;
        std::size_t shown;
    };
    // A view hidden by a shorter reward comes back for a longer one.
    for (const Case c : {Case{3, 3}, Case{5, 4}, Case{1, 1}, Case{4, 4}}) {
        SCOPED_TRACE(c.displays);
        // The span passes the first displays without copying them. The last three arguments are
        // the call-out switch, the area and the number of areas.
        screen.Set(desc, 0.5f, std::span(five).first(c.displays), true, 1, 9);
        for (std::size_t i = 0; i < 4; ++i) {
            const auto& view = screen._rewardViews[i].Require();
            EXPECT_EQ(Active(view), i < c.shown) << "view " << i + 1;
            if (i < c.shown) {
                // The sprite name is a fixed prefix followed by the display id's name, so the
                // first view shows "icon_reward_display_Gold".
                EXPECT_EQ(view._icon.Require().Sprite(), "icon_reward_display_" + plix::EnumToString(five[i].Id));
            }
        }
    }
    // The last case filled four lines, so the first two views still hold the 1500 and the 750.
    const std::string& rank = Text(screen._rewardViews[0].Require()._countText);
    EXPECT_EQ(rank, shell::StrNumbExtension::StrNumb(1500.f, 0, true));
    // The line above uses the same formatter as its expected value, so this one pins the form
    // itself: 1500 must be shortened to thousands with no decimal point.
    EXPECT_TRUE(rank.ends_with("K") && rank.find('.') == std::string::npos) << rank;
    EXPECT_EQ(Text(screen._rewardViews[1].Require()._countText), "750");
    EXPECT_EQ(screen._discountLocalize.Require().LastText(), "-50%");
    EXPECT_EQ(screen._donateButton.Require().Id(), EDonateId::Welcome);
    EXPECT_TRUE(screen.Desc == desc);

    // The area's name by the areas' key rule (area 1 of nine is the extra one) and picture.
    EXPECT_EQ(Text(screen._areaText), shell::LocalizationHelper::GetString("area_name_extra"));
    EXPECT_EQ(screen._backImage.Require().Sprite(), "area_1_full");
    // Area 1 took the extra name, so the later areas are numbered one lower: area 8 is called by
    // the key "area_name_7".
    screen.Set(desc, 0.5f, five, true, 8, 9);
    EXPECT_EQ(Text(screen._areaText), shell::LocalizationHelper::GetString("area_name_7"));
    EXPECT_TRUE(screen._adsCloud.Require().ActiveSelf());
    // The same fill with just the switch changed, so the call-out must be hidden again after
    // having been shown.
    screen.Set(desc, 0.5f, five, false, 8, 9);
    EXPECT_FALSE(screen._adsCloud.Require().ActiveSelf());

    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, shown as 01:02:05 behind the
    // localized prefix.
    screen.SetTimer(3725);
    EXPECT_EQ(Text(screen._timer.Require()._text), shell::LocalizationHelper::GetString("ends_in_time") + "01:02:05");
}

TEST_F(DonateOfferKindsScreensTest, StarterPackLinesAndPrice) {
    auto& screen = Screen<features::UiDonateOfferStarterPackScreen>();
    ASSERT_EQ(screen._rewardViews.size(), 3u);
    // The count alone is enlarged to 135%, not the x before it. A small number stays as it is,
    // while 2500 goes through the short number form first.
    EXPECT_EQ(features::UiDonateOfferStarterPackScreen::CountText(3), "x<size=135%>3</size>");
    EXPECT_EQ(features::UiDonateOfferStarterPackScreen::CountText(2500),
              "x<size=135%>" + shell::StrNumbExtension::StrNumb(2500.f, 0, true) + "</size>");
    const DonateOfferDesc desc{EOfferId::DonateStarterPack, EDonateId::StarterPack};
    // Four displays for three lines: the fourth, gold 9, has no line, and the third line must show
    // the 5.
    const std::vector<Display> four = {
        {ERewardDisplayId::Gold, 3}, {ERewardDisplayId::Money, 40}, {ERewardDisplayId::Subs, 5}, {ERewardDisplayId::Gold, 9}};
    screen.Set(desc, 0.4f, four);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Active(screen._rewardViews[static_cast<std::size_t>(i)].Require()));
    EXPECT_EQ(Text(screen._rewardViews[0].Require()._countText), "x<size=135%>3</size>");
    EXPECT_EQ(Text(screen._rewardViews[2].Require()._countText), "x<size=135%>5</size>");
    EXPECT_EQ(screen._discountLocalize.Require().LastText(), "-40%");
    // A refill with one display must switch off the two lines which the longer fill had left on.
    screen.Set(desc, 0.4f, std::span(four).first(1));
    EXPECT_TRUE(Active(screen._rewardViews[0].Require()));
    EXPECT_FALSE(Active(screen._rewardViews[1].Require()));
    EXPECT_FALSE(Active(screen._rewardViews[2].Require()));
    EXPECT_EQ(screen._donateButton.Require().Id(), EDonateId::StarterPack);
    // Set is given no price, so the test checks that the button has one and not which.
    EXPECT_FALSE(Text(screen._donateButton.Require()._priceText).empty());
}

// The amounts run 10, 20, 30 and so on, so neighbouring places carry different texts. A count of
// zero gives an empty list.
std::vector<SimpleRewardItem> Items(int count, ESimpleRewardItemType type = ESimpleRewardItemType::Gold) {
    std::vector<SimpleRewardItem> items;
    for (int i = 0; i < count; ++i) items.push_back({type, std::to_string(10 * (i + 1))});
    return items;
}

TEST_F(DonateOfferKindsScreensTest, TriplePlacesButtonsTimerAndSelections) {
    using features::UiDonateOfferTripleScreen;
    auto& screen = Screen<UiDonateOfferTripleScreen>();
    // The tracks have 2, 3 and 4 places, nine together; the selections checked further down rest
    // on these numbers.
    ASSERT_EQ(screen._track1Rewards.size(), 2u);
    ASSERT_EQ(screen._track2Rewards.size(), 3u);
    ASSERT_EQ(screen._track3Rewards.size(), 4u);
    const DonateOfferDesc desc{EOfferId::DonateTriple, EDonateId::Triple1_All};
    // Track 3 becomes Money 10, NoAds without text, Subs without text and Money 40. The two middle
    // items tell apart an icon centred for its kind from one that merely lacks a text.
    std::vector<SimpleRewardItem> third = Items(4, ESimpleRewardItemType::Money);
    third[1] = {ESimpleRewardItemType::NoAds, ""};
    third[2] = {ESimpleRewardItemType::Subs, ""};
    // After the discount come the ids of tracks 1 to 3 and then their items in the same order. The
    // buy-all id is passed separately from the offer's own descriptor.
    screen.Set(desc, EDonateId::Triple1_All, 0.3f, EDonateId::Triple1_A, EDonateId::Triple1_B, EDonateId::Triple1_C,
               Items(2), Items(3), third);
    EXPECT_EQ(screen._discountLocalize.Require().LastText(), "-30%");
    EXPECT_EQ(screen._donateButtonTrack2.Require().Id(), EDonateId::Triple1_B);
    EXPECT_EQ(screen._donateButtonAll.Require().Id(), EDonateId::Triple1_All);
    // The buy-all prefix's "\n" is a line break.
    EXPECT_EQ(UiDonateOfferTripleScreen::BuyAllPrefix().find("\\n"), std::string::npos);
    EXPECT_TRUE(Text(screen._donateButtonAll.Require()._priceText).starts_with("Buy all\n"))
        << Text(screen._donateButtonAll.Require()._priceText);
    for (int track = 1; track <= 3; ++track)
        for (const auto& place : screen.TrackPlaces(track)) EXPECT_TRUE(Active(place.Require())) << track;
    const auto& places = screen._track3Rewards;
    const auto& money = places[0].Require();
    EXPECT_EQ(Text(money._text), "10");
    EXPECT_EQ(money.IconSprite(), "icon_reward_Money");
    const auto& noAds = places[1].Require();
    EXPECT_FALSE(noAds._text.Require().Owner().ActiveSelf());
    // A no-ads item has its text hidden and its icon moved to the centred position.
    EXPECT_EQ(noAds.IconRectTransform()->AnchoredPosition(), noAds._centeredIconPosition);
    const auto& emptyText = places[2].Require();
    EXPECT_FALSE(emptyText._text.Require().Owner().ActiveSelf());
    // An empty text on another kind hides the text too, but the icon stays at its default
    // position.
    EXPECT_EQ(emptyText.IconRectTransform()->AnchoredPosition(), emptyText.DefaultIconPosition());
    // If the two positions were equal, the two checks above could not tell the cases apart.
    EXPECT_NE(emptyText.DefaultIconPosition(), emptyText._centeredIconPosition);

    // A track with fewer items than places hides the rest, with one warning naming the track.
    const int warnedBefore = launch->LoggedCount("DonateTriple-Triple1_All track 2");
    // Track 2 gets two items for its three places, so the third place must be hidden and must not
    // fly.
    screen.Set(desc, EDonateId::Triple1_All, 0.3f, EDonateId::Triple1_A, EDonateId::Triple1_B, EDonateId::Triple1_C,
               Items(2), Items(2), Items(4));
    EXPECT_TRUE(Active(screen._track2Rewards[1].Require()));
    EXPECT_FALSE(Active(screen._track2Rewards[2].Require()));
    EXPECT_EQ(launch->LoggedCount("DonateTriple-Triple1_All track 2") - warnedBefore, 1);
    EXPECT_EQ(screen.GetFlyingRewardItems(EDonateId::Triple1_B).size(), 2u) << "a hidden place flies nothing";

    // 65 seconds give 01:05: under an hour the hours are left out, unlike the 01:02:05 on the
    // welcome screen. Prefix and time have a colour each.
    screen.SetTimer(65);
    EXPECT_EQ(Text(screen._timer.Require()._text),
              "<color=#000000>" + shell::LocalizationHelper::GetString("donate_offer_timer_prefix") +
                  "</color><color=#EB1F26>01:05</color>");

    // Filled again with full tracks, since the short fill above left a place of track 2 hidden and
    // the selections below count the places.
    screen.Set(desc, EDonateId::Triple1_All, 0.3f, EDonateId::Triple1_A, EDonateId::Triple1_B, EDonateId::Triple1_C,
               Items(2), Items(3), Items(4));
    // The track is chosen by the id's suffix alone: an id of the second triple offer still selects
    // track 2 of the one now shown.
    EXPECT_EQ(screen.GetSelectedRewards(EDonateId::Triple2_B).size(), 3u);
    const auto& all = screen.GetSelectedRewards(EDonateId::Triple1_All);
    // The places come in track order: 0 and 1 are track 1, 2 to 4 track 2, and 5 to 8 track 3,
    // which is why 2 and 8 are looked at below.
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all[0], screen._track1Rewards[0].Get());
    EXPECT_EQ(all[2], screen._track2Rewards[0].Get());
    EXPECT_EQ(all[8], screen._track3Rewards[3].Get());
    EXPECT_TRUE(screen.GetFlyingRewardItems(std::nullopt).empty());
    const auto& flying = screen.GetFlyingRewardItems(EDonateId::Triple1_A);
    ASSERT_EQ(flying.size(), 2u);
    EXPECT_EQ(flying[0].Sprite, "icon_reward_Gold");
    EXPECT_EQ(flying[0].Type, ESimpleRewardItemType::Gold);
    // Two different corners mean the source rectangle has not collapsed into a point.
    EXPECT_NE(flying[0].SourceCorners[0], flying[0].SourceCorners[2]);
    try {
        // ShopGoldA ends in A but has no underscore before it, so it must be refused. The
        // exception is caught by hand so that its message can be compared too.
        screen.GetSelectedRewards(EDonateId::ShopGoldA);
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid donateId suffix id = ShopGoldA. Expected '_A', '_B', '_C' or '_All'");
    }
}

TEST_F(DonateOfferKindsScreensTest, TripleIconsFallAndTheAnimatorPlaysOnlyWhileShown) {
    using features::UiDonateOfferTripleScreen;
    auto& screen = Screen<UiDonateOfferTripleScreen>();
    ui::FallingIconsManager& rain = screen._fallingIconsManager.Require();
    const ui::FallingIconSpawner& spawner = rain.Values().fallingIconSpawner.Require();
    // Checked before the show, so that the effect seen running afterwards is known to have been
    // started by it.
    EXPECT_FALSE(rain.IsEffectRunning());
    Show<UiDonateOfferTripleScreen>();
    EXPECT_TRUE(rain.IsEffectRunning());
    EXPECT_TRUE(screen.animator.Require().GetCurrentAnimatorStateInfo(0).IsName(UiDonateOfferTripleScreen::kAnimState));
    // 300 frames give the spawner time to drop several icons; the check asks for a minimum of two
    // and not for an exact number.
    Step(60 * 5);
    EXPECT_GE(spawner.ActiveIconsCount(), 2u);
    CloseAnyScreen();
    EXPECT_FALSE(screen.IsShown());
    EXPECT_FALSE(rain.IsEffectRunning());
    // Closing must clear the icons already falling, not just stop new ones, and the animator must
    // be back in its idle state.
    EXPECT_EQ(spawner.ActiveIconsCount(), 0u);
    EXPECT_TRUE(screen.animator.Require().GetCurrentAnimatorStateInfo(0).IsName(UiDonateOfferTripleScreen::kIdleState));
    Step(60 * 3);
    EXPECT_EQ(spawner.ActiveIconsCount(), 0u) << "no icon falls while hidden";
}

// The shipped offers fit their screens: welcome and starter pack rewards within their lines,
// each triple track exactly its places, the buy-all reward the tracks' parts in track order.
TEST_F(DonateOfferKindsScreensTest, TheShippedOffersFitTheirScreens) {
    auto& rewards = Service<features::RewardsService>();
    // The limits are read from the screens themselves, so a line added to a screen is taken into
    // account without an edit here.
    const std::size_t welcomeLines = Screen<features::UiDonateOfferWelcomeScreen>()._rewardViews.size();
    const std::size_t starterLines = Screen<features::UiDonateOfferStarterPackScreen>()._rewardViews.size();
    const auto& triple = Screen<features::UiDonateOfferTripleScreen>();
    int triples = 0;
    std::vector<Display> displays;
    for (const auto& offer : Context().Configs().Donates->Offers()) {
        SCOPED_TRACE(plix::EnumToString(offer->DonateId.Val()));
        if (offer->OfferId == EOfferId::DonateWelcome || offer->OfferId == EOfferId::DonateStarterPack) {
            rewards.ExtractDisplays(offer->Reward().get(), displays);
            EXPECT_GE(displays.size(), 1u);
            EXPECT_LE(displays.size(), offer->OfferId == EOfferId::DonateWelcome ? welcomeLines : starterLines);
        }
        if (offer->OfferId != EOfferId::DonateTriple) continue;
        ++triples;
        const auto& config = dynamic_cast<const features::ConfigDonateOfferTriple&>(*offer);
        std::vector<SimpleRewardItem> tracks;
        // Holds the shared pointers for the whole loop, as the helper below is given raw pointers
        // taken from them.
        const std::shared_ptr<shell::RewardBase> trackRewards[] = {config.RewardTrack1(), config.RewardTrack2(),
                                                                   config.RewardTrack3()};
        for (int track = 1; track <= 3; ++track) {
            // A reward that yields no item list counts as an empty one, so it fails the size check
            // below instead of stopping the test.
            const auto items =
                features::SimpleRewardHelper::ExtractSimpleRewardItemsFromRewardBase(rewards, trackRewards[track - 1].get())
                    .value_or(std::vector<SimpleRewardItem>{});
            // The match must be exact: with too few items a place is hidden and a warning logged,
            // and with too many an item has no place of its own.
            EXPECT_EQ(items.size(), triple.TrackPlaces(track).size()) << "track " << track;
            tracks.insert(tracks.end(), items.begin(), items.end());
            // No shipped track may hold a no-ads part, in either of its two kinds.
            for (const auto& item : items)
                EXPECT_TRUE(item.RewardType != ESimpleRewardItemType::NoAds && item.RewardType != ESimpleRewardItemType::NoAdsFull);
        }
        const auto all = features::SimpleRewardHelper::ExtractSimpleRewardItemsFromRewardBase(rewards, offer->Reward().get())
                             .value_or(std::vector<SimpleRewardItem>{});
        // Compares the items in order, so the same parts in another track order fail as well.
        EXPECT_EQ(all, tracks) << "the buy-all gives the tracks' parts in order";
    }
    // Guards against the loop passing because it met no triple offer. A triple offer added to or
    // taken from the shipped configuration needs this number changed.
    EXPECT_EQ(triples, 4);
}

}  // namespace
}  // namespace tapcast::root::test
