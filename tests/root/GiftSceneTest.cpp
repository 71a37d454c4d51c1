// The free gift over the game's own scene and shipped data: the gift offer that comes before
// the notification permission stands as a side icon; its screen shows the unmultiplied money,
// pays it plainly on collect or close, or times the video multiplier after a watched video or
// a spent ticket, and exactly once per showing, also when another screen takes its place; the
// permission request follows the gift.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/ad-offers-core/Configs/ConfigAdOffers.h"
#include "features/ads-rewarded/Events/AdWatchedEvent.h"
#include "features/donate-shop/UI/UiDonateShopScreen.h"
#include "features/gift/UI/UiGiftScreen.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/rewards/Services/RewardsService.h"
#include "game/root/notifications/ConfigNotifs.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/models/ConfigReward.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/texts/StrNumbExtension.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/root/ShippedSceneTest.h"
#include "ui/icons/IconTappedEvent.h"
#include "ui/icons/UiIconsPanel.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::root::test {
namespace {

using features::UiGiftScreen;
constexpr shell::ScreenType kGift = shell::ScreenType::Of<UiGiftScreen>();

class GiftSceneTest : public ShippedSceneTest {
protected:
    ui::UiIconsPanel& Column() const { return launch->game->MainPanels().OffersRightPanel.Require(); }
    UiGiftScreen& Gift() const { return Screen<UiGiftScreen>(); }
    features::ConfigAdOffers& Config() const { return *Context().Configs().AdOffers; }
    shell::ScreenType Shown() const { return Service<shell::ScreensService>().ShownScreenType(); }
    // The gift's money now, without the multiplier.
    float PlainMoney() const {
        return Service<features::RewardsService>().ExtractMoney(Config().GiftReward->GetInst().get());
    }

    // Plays until the gift's icon stands in the column (the permission flow's gift offer).
    ::testing::AssertionResult WaitForGiftIcon() {
        const auto& notifs = *Context().Configs().Notifs;
        Game().RealSecsFromGameStart = 10 * notifs.SecsBeforeGiftWithRequest;
        if (!StepUntil([&] { return Column().IsShown(shell::EIconId::Gift); }, 60 * (notifs.SecsBeforeGiftWithRequest + 5)))
            return ::testing::AssertionFailure() << "no gift icon";
        if (Secs() < notifs.SecsBeforeGiftWithRequest - 1e-6)
            return ::testing::AssertionFailure() << "the icon came at " << Secs() << " s";
        return ::testing::AssertionSuccess();
    }
    // The gift icon's tap, and the frames until the screen shows.
    ::testing::AssertionResult OpenGift() {
        Signals().Get<ui::IconTappedEvent>().Add().Id = shell::EIconId::Gift;
        if (!StepUntil([&] { return Gift().IsShown(); }, 30)) return ::testing::AssertionFailure() << "the screen did not show";
        return ::testing::AssertionSuccess();
    }
    // The gift money queued for the reward application over `frames` frames (each command
    // lives from its frame to the next one's first system, so it is counted once).
    std::vector<float> GiftsOver(int frames) {
        std::vector<float> all;
        for (int i = 0; i < frames; ++i) {
            Step(1);
            for (const features::RewardApplyCmd& cmd : Signals().Get<features::RewardApplyCmd>()) {
                if (cmd.Source != shell::ESource::Gift) continue;
                EXPECT_EQ(cmd.SourceOfferId, shell::EOfferId::Gift);
                EXPECT_FALSE(cmd.SourceAdId.has_value());
                EXPECT_FALSE(cmd.SourceDonateId.has_value());
                const auto* money = dynamic_cast<const shell::RewardMoneyFixed*>(cmd.Reward.get());
                all.push_back(money != nullptr ? money->Amount : -1);
            }
        }
        return all;
    }
};

TEST_F(GiftSceneTest, TheGiftIconOpensTheScreenAndCollectPaysThePlainMoneyThenThePermissionIsAsked) {
    Launch();
    const auto& notifs = *Context().Configs().Notifs;
    EXPECT_FALSE(Column().IsShown(shell::EIconId::Gift));
    ASSERT_TRUE(WaitForGiftIcon());
    Config().IsActiveRvMultiplierGiftReward = false;  // the plain layout: collect
    ASSERT_TRUE(OpenGift());
    EXPECT_FALSE(Column().IsShown(shell::EIconId::Gift)) << "the icon stays while its gift is open";
    const float money = PlainMoney();
    ASSERT_GT(money, 0);
    EXPECT_EQ(Gift()._moneyText.Require().Text(), "+" + shell::StrNumbExtension::StrNumb(money, 1, true));
    EXPECT_TRUE(Gift()._collectButton.Require().Owner().ActiveSelf());
    EXPECT_FALSE(Gift()._watchGroup.Require().ActiveSelf());

    const double collectedAt = Secs();
    Gift()._collectButton.Require().OnClick().Invoke();
    EXPECT_EQ(GiftsOver(1), std::vector<float>{});
    std::vector<float> paid = GiftsOver(1);
    ASSERT_EQ(paid.size(), 1u) << "two frames after the tap";
    EXPECT_FLOAT_EQ(paid[0], money);
    EXPECT_FALSE(Gift().IsShown());
    EXPECT_EQ(GiftsOver(60), std::vector<float>{});

    // The request, once, SecsAfterGiftWithRequest later with no screen shown.
    const int before = launch->device.PermissionRequestCount();
    ASSERT_TRUE(StepUntil([&] { return launch->device.PermissionRequestCount() > before; },
                          static_cast<std::uint64_t>(60 * (notifs.SecsAfterGiftWithRequest + 5))));
    EXPECT_GE(Secs() - collectedAt, notifs.SecsAfterGiftWithRequest - 0.1);
    Step(600);
    EXPECT_EQ(launch->device.PermissionRequestCount(), before + 1);
    EXPECT_FALSE(Column().IsShown(shell::EIconId::Gift)) << "a second gift";
}

// The screen's layouts and each way a showing ends.
TEST_F(GiftSceneTest, EachShowingPaysOnceByItsWayOfEnding) {
    enum class End { Collect, Close, Video, Ticket, OtherVideo, UnfinishedVideo, Replaced, CollectAfterVideo, QaAction };
    const struct Case {
        const char* name;
        bool multiplier;
        bool noAdsFull;
        End end;
        std::vector<int> mults;  // the gifts paid, as multiples of the plain money
    } cases[] = {
        {"collect, multiplier off", false, false, End::Collect, {1}},
        {"close, multiplier on", true, false, End::Close, {1}},
        {"collect, multiplier on and no-ads-full owned", true, true, End::Collect, {1}},
        {"a watched video", true, false, End::Video, {-1}},
        {"a spent ticket", true, false, End::Ticket, {-1}},
        {"a video of another placement", true, false, End::OtherVideo, {}},
        {"a video ended without its reward, then close", true, false, End::UnfinishedVideo, {1}},
        {"replaced by another screen", true, false, End::Replaced, {1}},
        {"collect after the video's command", true, false, End::CollectAfterVideo, {-1}},
        {"opened by the QA action, then closed", false, false, End::QaAction, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tapcast::testing::TempDir caseDir;
        Launch(LaunchOptions{.preset = ESettingsPreset::Debug, .folder = caseDir.path()});
        Game().IsNoAdsFullPurchased = c.noAdsFull;
        if (c.end == End::Ticket) Game().AdSkipTicket = 1;
        ASSERT_TRUE(WaitForGiftIcon());
        Config().IsActiveRvMultiplierGiftReward = c.multiplier;
        if (c.end == End::QaAction) {
            ClickConsole("Offers", "Show gift offer");
            ASSERT_TRUE(StepUntil([&] { return Gift().IsShown(); }, 30)) << "the QA action did not open the screen";
        } else {
            ASSERT_TRUE(OpenGift());
        }
        const bool watch = c.multiplier && !c.noAdsFull;
        EXPECT_EQ(Gift()._watchGroup.Require().ActiveSelf(), watch);
        EXPECT_EQ(Gift()._collectButton.Require().Owner().ActiveSelf(), !watch);
        const float money = PlainMoney();
        const int rvMult = Config().RvMultiForGiftReward;
        ASSERT_GT(rvMult, 1);

        features::UiAdButton& ad = Gift()._adButton.Require();
        switch (c.end) {
            case End::Collect:
                Gift()._collectButton.Require().OnClick().Invoke();
                break;
            case End::Close:
            case End::QaAction:
                Gift()._closeButton.Require().OnClick().Invoke();
                break;
            case End::Video:
            case End::Ticket:
                ad.OnClick().Invoke();
                break;
            case End::OtherVideo:
                Signals().Get<features::AdWatchedEvent>().Add().Id = shell::EAdId::AdMoney;
                break;
            case End::UnfinishedVideo:
                ads->ScriptShow(platform::AdFormat::Rewarded, {.outcome = platform::AdShowOutcome::Skipped});
                ad.OnClick().Invoke();
                break;
            case End::Replaced:
                Signals().Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<features::UiDonateShopScreen>();
                break;
            case End::CollectAfterVideo:
                // The video's reward seen by the screen's system: its command is in, the hide
                // comes in the next frame; a collect in between adds nothing.
                Signals().Get<features::AdWatchedEvent>().Add().Id = shell::EAdId::AdGiftMoney;
                Step(1);
                Gift()._collectButton.Require().OnClick().Invoke();
                Gift()._closeButton.Require().OnClick().Invoke();
                break;
        }
        std::vector<float> paid = GiftsOver(60 * 20);
        if (c.end == End::UnfinishedVideo) {
            EXPECT_TRUE(paid.empty());
            EXPECT_TRUE(Gift().IsShown()) << "the screen closed without its gift";
            Gift()._closeButton.Require().OnClick().Invoke();
            paid = GiftsOver(60);
        }
        if (c.end == End::OtherVideo) {
            EXPECT_TRUE(Gift().IsShown());
            EXPECT_FALSE(Gift().IsRewardGiven());
        } else {
            EXPECT_FALSE(Gift().IsShown());
        }
        ASSERT_EQ(paid.size(), c.mults.size());
        for (std::size_t i = 0; i < paid.size(); ++i)
            EXPECT_FLOAT_EQ(paid[i], money * static_cast<float>(c.mults[i] < 0 ? rvMult : c.mults[i]));
        if (c.end == End::Ticket) {
            EXPECT_EQ(Game().AdSkipTicket, 0);
        }
        TearDown();
    }
}

}  // namespace
}  // namespace tapcast::root::test
