// The ad button: its look chosen from the ticket balance, a video tap that spins until the
// request is over, a ticket tap, and the request withdrawn when its screen closes.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "features/ad-skip-tickets/RegisterAdSkipTickets.h"
#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "game/shell/models/ModelGame.h"
#include "tests/features/OfflineIncomeWorld.h"

namespace tapcast::features::test {
namespace {

using shell::EAdId;

// Builds one button with its four child objects and a listener that counts loading ends. No ad or
// ticket system runs here: each test reads the commands the button added and calls their callbacks
// itself, in the place of the system that would answer.
class AdButtonTest : public ::testing::Test {
protected:
    // The scene keeps to the host's frames, so host must stay declared before scene: members are
    // built in the order of declaration, not in the order of this list.
    AdButtonTest() : host(Frames()), scene(host) {
        engine.Attach(host);
        // The services are built from the registry, so the ticket feature is registered first; the
        // tests below fetch AdSkipTicketService from them.
        RegisterAdSkipTickets(registry);
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, contexts.Configs(),
                                                            contexts.Models());
        context.services = services.get();
        context.signals = &signals;
        platform::scene::SceneObject& object = scene.CreateUiObject("ad");
        button = &object.AddComponent<UiAdButton>();
        body = &scene.CreateUiObject("body", &object);
        loading = &scene.CreateUiObject("loading", &object);
        video = &scene.CreateUiObject("video", &object);
        ticket = &scene.CreateUiObject("ticket", &object);
        button->_bodyGO = body;
        button->_loadingGO = loading;
        button->_btnStateRegular = video;
        button->_btnStateAdSkipTicket = ticket;
        button->_onRVLoaded.AddListener([this] { ++loaded; });
    }
    // The body of the destructor runs before the members are destroyed, so the engine lets go of
    // the host while both still exist.
    ~AdButtonTest() override { engine.Detach(); }

    static platform::FrameHostSettings Frames() {
        platform::FrameHostSettings s;
        s.simulatedDelta = 0.05;
        return s;
    }

    // Invokes the click event directly, with no pointer input or frame step, so its effects can be
    // checked on the next line.
    void Tap() { button->OnClick().Invoke(); }
    plix::PlixSignal<AdRewardedStartCmd>& Starts() { return signals.Get<AdRewardedStartCmd>(); }

    platform::FrameHost host;
    platform::TweenEngine engine;
    platform::scene::Scene scene;
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    OfflineTestContext context;
    UiAdButton* button = nullptr;
    platform::scene::SceneObject* body = nullptr;
    platform::scene::SceneObject* loading = nullptr;
    platform::scene::SceneObject* video = nullptr;
    platform::scene::SceneObject* ticket = nullptr;
    int loaded = 0;
};

TEST_F(AdButtonTest, AVideoTapSpinsUntilTheRequestIsOverAndASecondTapMeanwhileDoesNothing) {
    button->Init(context, EAdId::AdOfflineIncome);
    button->UpdateButtonState();
    Tap();
    Tap();
    // Two taps, one command: the second tap found the button loading and added nothing.
    ASSERT_EQ(Starts().Count(), 1);
    EXPECT_EQ(Starts().GetAny().Id, EAdId::AdOfflineIncome);
    EXPECT_TRUE(button->IsLoading());
    EXPECT_TRUE(loading->ActiveSelf());
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_EQ(button->RvState(), UiAdButton::ERVState::RvLoadingInitiator);

    // Stands for the end of the request. The callback alone must bring the body back, clear the
    // request state and fire the loaded event once.
    Starts().GetAny().CbVisualLoadingEnd();
    EXPECT_FALSE(button->IsLoading());
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_TRUE(body->ActiveSelf());
    EXPECT_EQ(button->RvState(), UiAdButton::ERVState::None);
    EXPECT_EQ(loaded, 1);
}

TEST_F(AdButtonTest, TheLookFollowsTheTicketBalanceOnlyWhenRefreshed) {
    button->Init(context, EAdId::AdOfflineDynamicIncome);
    // Both conditions for the ticket look are met from here, spending switched on and a balance of
    // 2, yet the state below stays RV until UpdateButtonState runs.
    services->Get<AdSkipTicketService>().SetSpendingOn(true);
    contexts.Models().Game->AdSkipTicket = 2;
    EXPECT_EQ(button->State(), UiAdButton::EAdButtonState::RV);  // not refreshed yet
    button->UpdateButtonState();
    EXPECT_EQ(button->State(), UiAdButton::EAdButtonState::AdSkipTicket);
    EXPECT_TRUE(ticket->ActiveSelf());
    EXPECT_FALSE(video->ActiveSelf());

    Tap();
    auto& clicked = signals.Get<AdSkipTicketClickedCmd>();
    ASSERT_EQ(clicked.Count(), 1);
    EXPECT_EQ(clicked.GetAny().Id, EAdId::AdOfflineDynamicIncome);
    // A ticket tap must not request a video as well, or the player would pay with a ticket and
    // still be shown an ad.
    EXPECT_EQ(Starts().Count(), 0);
    // The ticket system spends the last ticket and asks the button to refresh.
    contexts.Models().Game->AdSkipTicket = 0;
    // The callback refreshes the look by itself: with the balance at 0 the state returns to RV
    // without a direct call to UpdateButtonState.
    clicked.GetAny().CbVisualUpdateButtonState();
    EXPECT_EQ(button->State(), UiAdButton::EAdButtonState::RV);
    EXPECT_TRUE(video->ActiveSelf());
}

// With the ticket shop off nothing answers a ticket tap: tickets from a reward leave the video look.
TEST_F(AdButtonTest, WithoutTheTicketSystemTicketsLeaveTheVideoLook) {
    button->Init(context, EAdId::AdMoney);
    // SetSpendingOn is not called in this test, so even a balance of 4 must not select the ticket
    // look, and the tap below goes to the video request.
    contexts.Models().Game->AdSkipTicket = 4;
    button->UpdateButtonState();
    EXPECT_EQ(button->State(), UiAdButton::EAdButtonState::RV);
    EXPECT_TRUE(video->ActiveSelf());
    Tap();
    EXPECT_EQ(Starts().Count(), 1);
    EXPECT_EQ(signals.Get<AdSkipTicketClickedCmd>().Count(), 0);
}

TEST_F(AdButtonTest, WithoutBothLookObjectsTheButtonStaysInTheVideoLook) {
    services->Get<AdSkipTicketService>().SetSpendingOn(true);
    // Cleared before Init. Spending is on and the balance is 3, so the missing look object is the
    // one thing left that can keep the button in the video look.
    button->_btnStateAdSkipTicket = nullptr;
    button->Init(context, EAdId::AdOfflineIncome);
    contexts.Models().Game->AdSkipTicket = 3;
    button->UpdateButtonState();
    EXPECT_EQ(button->State(), UiAdButton::EAdButtonState::RV);
    Tap();
    EXPECT_EQ(Starts().Count(), 1);
}

TEST_F(AdButtonTest, ClosingTheScreenWithdrawsOnlyARequestThisButtonStarted) {
    button->Init(context, EAdId::AdOfflineIncome);
    button->OnScreenClosed();
    // Nothing was tapped yet, so closing must not send a stop: a request for the same placement
    // could belong to another button.
    EXPECT_EQ(signals.Get<AdRewardedStopCmd>().Count(), 0);

    Tap();
    button->OnScreenClosed();
    EXPECT_FALSE(button->IsLoading());
    // Screens hide after the rewarded-video system has run: the stop is for the next frame.
    EXPECT_EQ(signals.Get<AdRewardedStopCmd>().Count(), 0);
    // Ending the frame brings the delayed stop into view, where the next frame's systems can read
    // it.
    signals.OnFrameEnd();
    ASSERT_EQ(signals.Get<AdRewardedStopCmd>().Count(), 1);
    EXPECT_EQ(signals.Get<AdRewardedStopCmd>().GetAny().Id, EAdId::AdOfflineIncome);
    // The request stays this button's until its loading end arrives.
    EXPECT_EQ(button->RvState(), UiAdButton::ERVState::RvLoadingInitiator);
}

TEST_F(AdButtonTest, ALoadingEndAfterTheButtonIsGoneIsHarmless) {
    button->Init(context, EAdId::AdOfflineIncome);
    Tap();
    // A copy of the callback, taken while the button still exists, so that it can be called after
    // the button is gone.
    const auto callback = Starts().GetAny().CbVisualLoadingEnd;
    scene.Destroy(button->Owner());
    // Destroy alone may leave the object in memory until the scene frees it; freeing it here makes
    // the callback run with the button really gone.
    scene.FreeDestroyed();
    callback();
    EXPECT_EQ(loaded, 0);
}

TEST_F(AdButtonTest, AContextThatIsNotTheSystemsViewIsRefused) {
    // Implements the UI interface and nothing more. The getters that throw logic_error would make
    // the test fail if Init used one of them before refusing the context, because bad_cast is the
    // exception expected.
    class UiOnly final : public shell::IContextForUi {
    public:
        plix::PlixSignalsContext& PlixSignals() const override { return signals; }
        shell::AssetsContext& Assets() const override { throw std::logic_error("not used"); }
        ui::IScreenHelper& ScreenHelper() const override { throw std::logic_error("not used"); }
        modules::PaymentsManager& PaymentsManager() const override { throw std::logic_error("not used"); }
        features::LocalizationNarrative& LocalizationNarrative() const override { throw std::logic_error("not used"); }
        // Mutable because the const getter above returns a non-const reference to it.
        mutable plix::PlixSignalsContext signals;
    } uiOnly;
    EXPECT_THROW(button->Init(uiOnly, EAdId::AdOfflineIncome), std::bad_cast);
}

}  // namespace
}  // namespace tapcast::features::test
