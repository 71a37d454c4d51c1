// The video buttons of the postponement panels: one row asks at a time (the others show
// loading meanwhile), the row's item is queued when its request is over or its ticket is
// spent, and a closed screen never leaves the rows blocked.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/ad-skip-tickets/RegisterAdSkipTickets.h"
#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"
#include "features/ads-rewarded/UI/UiAdButton.h"
#include "features/stuffs/Commands/StuffDecreaseUpgradeTimerCmd.h"
#include "features/stuffs/UI/UiStuffDelayedUpgradeDecreaseAdButtonController.h"
#include "game/shell/models/ModelGame.h"
#include "tests/features/OfflineIncomeWorld.h"

namespace tapcast::features::test {
namespace {

using shell::EStuffId;
using Controller = UiStuffDelayedUpgradeDecreaseAdButtonController;

class PostponedAdButtonTest : public ::testing::Test {
protected:
    struct Row {
        UiAdButton* button = nullptr;
        Controller* controller = nullptr;
        platform::scene::SceneObject* loading = nullptr;
        platform::scene::SceneObject* object = nullptr;
        std::function<void()> endRequest;  // the ads system's loading-end callback of its last request
    };

    PostponedAdButtonTest() : host(Frames()), scene(host) {
        engine.Attach(host);
        RegisterAdSkipTickets(registry);
        services = std::make_unique<shell::ServicesContext>(registry, shell::ServiceConstructionArgs{}, contexts.Configs(),
                                                            contexts.Models());
        context.services = services.get();
        context.signals = &signals;
        a = MakeRow("row A", EStuffId::Cam);
        b = MakeRow("row B", EStuffId::Mic);
    }
    ~PostponedAdButtonTest() override {
        scene.Destroy(*a.object);
        scene.Destroy(*b.object);
        engine.Detach();
    }

    static platform::FrameHostSettings Frames() {
        platform::FrameHostSettings s;
        s.simulatedDelta = 0.05;
        return s;
    }

    Row MakeRow(const char* name, EStuffId id) {
        Row row;
        row.object = &scene.CreateUiObject(name);
        row.button = &row.object->AddComponent<UiAdButton>();
        row.button->_bodyGO = &scene.CreateUiObject("body", row.object);
        row.loading = &scene.CreateUiObject("loading", row.object);
        row.button->_loadingGO = row.loading;
        row.button->_btnStateRegular = &scene.CreateUiObject("video", row.object);
        row.button->_btnStateAdSkipTicket = &scene.CreateUiObject("ticket", row.object);
        row.button->Init(context, shell::EAdId::AdStuffDelayedUpgrade);
        row.controller = &row.object->AddComponent<Controller>();
        row.controller->Init(context, id);
        row.controller->UpdateButtonState();
        return row;
    }

    // A tap on the row's button; the request it made, if any, is kept to be ended later.
    void Tap(Row& row) {
        auto& starts = signals.Get<AdRewardedStartCmd>();
        const int before = starts.Count();
        row.button->OnClick().Invoke();
        int index = 0;
        for (AdRewardedStartCmd& cmd : starts)
            if (index++ >= before) row.endRequest = cmd.CbVisualLoadingEnd;
    }

    std::vector<EStuffId> Queued() {
        std::vector<EStuffId> ids;
        for (const StuffDecreaseUpgradeTimerCmd& cmd : signals.Get<StuffDecreaseUpgradeTimerCmd>()) ids.push_back(cmd.Id);
        signals.OnFrameEnd();
        return ids;
    }

    platform::FrameHost host;
    platform::TweenEngine engine;
    platform::scene::Scene scene;
    shell::test::ServicesTestContexts contexts;
    shell::ServicesRegistry registry;
    std::unique_ptr<shell::ServicesContext> services;
    plix::PlixSignalsContext signals;
    OfflineTestContext context;
    Row a;
    Row b;
};

TEST_F(PostponedAdButtonTest, WhileOneRowsVideoLoadsTheOthersWaitAndItsItemIsQueuedWhenItEnds) {
    Tap(a);
    ASSERT_TRUE(a.endRequest);
    EXPECT_EQ(Controller::Initiator(), a.controller);
    EXPECT_TRUE(a.button->IsLoading());
    EXPECT_TRUE(b.button->IsLoading());
    EXPECT_TRUE(Queued().empty());

    // B is loading: its tap asks for nothing.
    Tap(b);
    EXPECT_FALSE(b.endRequest);

    a.endRequest();
    EXPECT_EQ(Controller::Initiator(), nullptr);
    EXPECT_FALSE(a.button->IsLoading());
    EXPECT_FALSE(b.button->IsLoading());
    EXPECT_EQ(Queued(), std::vector{EStuffId::Cam});

    Tap(b);
    ASSERT_TRUE(b.endRequest);
    EXPECT_TRUE(a.button->IsLoading());
    b.endRequest();
    EXPECT_EQ(Queued(), std::vector{EStuffId::Mic});
}

TEST_F(PostponedAdButtonTest, ASpentTicketQueuesTheRowsItemAtOnce) {
    services->Get<AdSkipTicketService>().SetSpendingOn(true);  // the ticket shop is on
    contexts.Models().Game->AdSkipTicket = 1;
    a.controller->UpdateButtonState();
    Tap(a);
    EXPECT_FALSE(a.endRequest);
    EXPECT_EQ(Controller::Initiator(), nullptr);
    EXPECT_FALSE(b.button->IsLoading());
    EXPECT_EQ(Queued(), std::vector{EStuffId::Cam});
}

// The screen closed while A's video was loading: nothing stays blocked, and the closed rows
// no longer mirror another row's loading.
TEST_F(PostponedAdButtonTest, AClosedScreenClearsTheInitiatorAndLeavesTheSharedLoading) {
    Tap(a);
    for (Row* row : {&a, &b}) {
        row->button->OnScreenClosed();
        row->controller->OnScreenClosed();
    }
    EXPECT_EQ(Controller::Initiator(), nullptr);

    Row c = MakeRow("row C", EStuffId::Light);
    Tap(c);
    ASSERT_TRUE(c.endRequest);
    EXPECT_EQ(Controller::Initiator(), c.controller);
    EXPECT_FALSE(b.button->IsLoading());
    c.endRequest();
    EXPECT_EQ(Queued(), std::vector{EStuffId::Light});
    scene.Destroy(*c.object);
}

// A row destroyed while its video loads does not keep the others blocked.
TEST_F(PostponedAdButtonTest, ADestroyedInitiatorReleasesTheOtherRows) {
    Row c = MakeRow("row C", EStuffId::Light);
    Tap(c);
    ASSERT_EQ(Controller::Initiator(), c.controller);
    scene.Destroy(*c.object);
    EXPECT_EQ(Controller::Initiator(), nullptr);
    EXPECT_FALSE(a.button->IsLoading());
    Tap(a);
    EXPECT_TRUE(a.endRequest);
}

}  // namespace
}  // namespace tapcast::features::test
