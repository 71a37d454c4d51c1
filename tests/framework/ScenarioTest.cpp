// Two systems groups exchanging commands and events through pools over several frames of the
// frame host, with a switch to the other group and back in the middle. Every frame's journal
// of what each system saw is checked.

#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/signals/PlixSignalsContext.h"
#include "framework/systems/PlixInjector.h"
#include "framework/systems/PlixSystemsGroupsContext.h"
#include "framework/systems/Pool.h"
#include "platform/frame/FrameHost.h"

namespace scenariotest {
PLIX_ENUM(EScenarioGroup, int32_t, Main = 0, Restart = 1)
}  // namespace scenariotest

namespace {

using scenariotest::EScenarioGroup;
using Lines = std::vector<std::string>;

struct TapCmd : plix::IPlixSignal {
    int Id;
};
struct PurchaseCmd : plix::IPlixSignal {
    int Id;
    int Levels;
};
struct PurchasedEvent : plix::IPlixSignal {
    int Id;
    int Before;
    int After;
};
struct IncomeRecountCmd : plix::IPlixSignal {
    int Id;
};
struct ScreenShowCmd : plix::IPlixSignal, plix::IPlixNotOneFrame {
    int Id;
};
struct RestartCmd : plix::IPlixSignal {};
struct RestartedEvent : plix::IPlixSignal {};

// What the systems share: the model, the groups (for switch requests) and the journal.
struct ScenarioData : plix::IPlixSystemsInitData {
    std::map<int, int> levels;
    plix::PlixSystemsGroupsContext<EScenarioGroup>* groups = nullptr;
    Lines journal;
    void Write(std::string line) { journal.push_back(std::move(line)); }
};

// Shared by every system: keeps the init data its Init received.
class ScenarioSystem : public plix::IPlixInitSystem {
public:
    void Init(plix::IPlixSystemsInitData& initData) override {
        _data = &dynamic_cast<ScenarioData&>(initData);
        OnInit();
    }

protected:
    virtual void OnInit() {}
    ScenarioData& Data() const { return *_data; }

private:
    ScenarioData* _data = nullptr;
};

// Runs first in Main: it must never see this frame's purchases, which are added later.
class ObserverSystem final : public ScenarioSystem, public plix::IPlixRunSystem, public plix::IPlixResumePauseSystem {
public:
    void OnInit() override { Data().Write("Observer.Init"); }
    void Resume() override { Data().Write("Observer.Resume"); }
    void Pause() override { Data().Write("Observer.Pause"); }
    void Run() override {
        if (!_purchased->IsEmpty()) Data().Write("Observer saw a purchase");
        if (!_restarted->IsEmpty()) Data().Write("Observer: restarted");
    }

private:
    plix::Pool<PurchasedEvent, plix::Consume> _purchased{this};
    plix::Pool<RestartedEvent, plix::Consume> _restarted{this};
};

class TapSystem final : public ScenarioSystem, public plix::IPlixRunSystem {
public:
    void Run() override {
        for (auto& tap : _taps) {
            auto& purchase = _purchases->Add();
            purchase.Id = tap.Id;
            purchase.Levels = tap.Id == 8 ? 2 : 1;
        }
    }

private:
    plix::Pool<TapCmd, plix::Consume> _taps{this};
    plix::Pool<PurchaseCmd, plix::Produce> _purchases{this};
};

class PurchaseSystem final : public ScenarioSystem, public plix::IPlixRunSystem {
public:
    void Run() override {
        for (auto& cmd : _purchases) {
            int& level = Data().levels[cmd.Id];
            auto& event = _purchased->Add();
            event.Id = cmd.Id;
            event.Before = level;
            level += cmd.Levels;
            event.After = level;
            _recount->AddNextFrame().Id = cmd.Id;
        }
    }

private:
    plix::Pool<PurchaseCmd, plix::Consume> _purchases{this};
    plix::Pool<PurchasedEvent, plix::Produce> _purchased{this};
    plix::Pool<IncomeRecountCmd, plix::ProduceNextFrame> _recount{this};
};

class IncomeSystem final : public ScenarioSystem, public plix::IPlixRunSystem {
public:
    void Run() override {
        for (auto& e : _purchased) Data().Write(fmt::format("Income: purchase {} {}->{}", e.Id, e.Before, e.After));
        for (auto& r : _recount) Data().Write(fmt::format("Income: recount {}", r.Id));
    }

private:
    plix::Pool<PurchasedEvent, plix::Consume> _purchased{this};
    plix::Pool<IncomeRecountCmd, plix::Consume> _recount{this};
};

// Shows one queued screen per frame; the rest wait in the kept pool.
class ScreenSystem final : public ScenarioSystem, public plix::IPlixRunSystem {
public:
    void Run() override {
        for (auto& show : _show) {
            Data().Write(fmt::format("Screen: show {}", show.Id));
            _show->DelCurrentInIteration();
            break;
        }
    }

private:
    plix::Pool<ScreenShowCmd, plix::Consume> _show{this};
};

class RestartRequestSystem final : public ScenarioSystem, public plix::IPlixRunSystem {
public:
    void Run() override {
        if (_restart->IsEmpty()) return;
        Data().Write("Restart requested");
        Data().groups->SwitchToGroup(EScenarioGroup::Restart, plix::EGroupSwitchMode::SwitchBeforeNextRun);
    }

private:
    plix::Pool<RestartCmd, plix::Consume> _restart{this};
};

class RestartSystem final : public ScenarioSystem, public plix::IPlixRunSystem, public plix::IPlixResumePauseSystem {
public:
    void OnInit() override { Data().Write("Restart.Init"); }
    void Resume() override { Data().Write("Restart.Resume"); }
    void Pause() override { Data().Write("Restart.Pause"); }
    void Run() override {
        Data().Write(fmt::format("Restart.Run taps={}", _taps->Count()));
        Data().levels.clear();
        _restarted->AddNextFrame();
        Data().groups->SwitchToGroup(EScenarioGroup::Main, plix::EGroupSwitchMode::SwitchBeforeNextRun);
    }

private:
    plix::Pool<TapCmd, plix::Consume> _taps{this};
    plix::Pool<RestartedEvent, plix::ProduceNextFrame> _restarted{this};
};

// The start-up component: runs the active group, then ends the frame of every pool.
class StartupComponent final : public tapcast::platform::IFrameComponent {
public:
    StartupComponent(plix::PlixSystemsGroupsContext<EScenarioGroup>& groups, plix::PlixSignalsContext& signals)
        : _groups(&groups), _signals(&signals) {}
    void Update() override {
        if (!_groups->IsAnyGroupActive()) return;
        _groups->Run();
        _signals->OnFrameEnd();
    }

private:
    plix::PlixSystemsGroupsContext<EScenarioGroup>* _groups;
    plix::PlixSignalsContext* _signals;
};

struct FrameInput {
    std::vector<int> taps;
    std::vector<int> screens;
    bool restart = false;
};

struct FrameExpectation {
    FrameInput input;
    Lines journal;
};

TEST(Scenario, GroupsExchangeSignalsFrameByFrameAcrossASwitch) {
    ScenarioData data;
    plix::PlixSignalsContext signals;
    plix::PlixSystemsGroupsContext<EScenarioGroup> groups(data);
    data.groups = &groups;

    groups.AddGroup(EScenarioGroup::Main)
        .AddSystem(std::make_unique<ObserverSystem>())
        .AddSystem(std::make_unique<TapSystem>())
        .AddSystem(std::make_unique<PurchaseSystem>())
        .AddSystem(std::make_unique<IncomeSystem>())
        .AddSystem(std::make_unique<ScreenSystem>())
        .AddSystem(std::make_unique<RestartRequestSystem>());
    groups.AddGroup(EScenarioGroup::Restart).AddSystem(std::make_unique<RestartSystem>());
    plix::PlixInjector injector(signals);
    injector.Inject(groups.GetGroup(EScenarioGroup::Main).GetAllSystems());
    injector.Inject(groups.GetGroup(EScenarioGroup::Restart).GetAllSystems());

    StartupComponent startup(groups, signals);
    tapcast::platform::FrameHost host;
    std::vector<std::string> errors;
    host.SetExceptionHandler([&](std::exception_ptr error, std::string_view where) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            errors.push_back(std::string(where) + ": " + e.what());
        }
    });
    host.SetStartupComponent(&startup);

    // Widgets' input: signals added between two runs reach every system of the next run.
    const FrameInput noInput;
    const FrameInput* input = &noInput;
    host.AddHook(tapcast::platform::FrameHook::Input, [&] {
        for (int id : input->taps) signals.Get<TapCmd>().Add().Id = id;
        for (int id : input->screens) signals.Get<ScreenShowCmd>().Add().Id = id;
        if (input->restart) signals.Get<RestartCmd>().Add();
    });

    host.StepFrames(2);  // no group active: nothing runs, nothing ends
    EXPECT_TRUE(data.journal.empty());

    groups.SwitchToGroup(EScenarioGroup::Main, plix::EGroupSwitchMode::SwitchNow);
    EXPECT_EQ(std::exchange(data.journal, {}), (Lines{"Observer.Init", "Observer.Resume"}));

    const std::vector<FrameExpectation> frames{
        {{{7}, {1, 2}, false}, {"Income: purchase 7 0->1", "Screen: show 1"}},
        {{{7, 8}, {}, false}, {"Income: purchase 7 1->2", "Income: purchase 8 0->2", "Income: recount 7", "Screen: show 2"}},
        {{{}, {3}, false}, {"Income: recount 7", "Income: recount 8", "Screen: show 3"}},
        // The restart is requested mid-frame; the rest of Main still runs this frame.
        {{{9}, {4}, true}, {"Income: purchase 9 0->1", "Screen: show 4", "Restart requested"}},
        // The switch happens before any system runs. Main does not run: this frame's tap and
        // the recount of 9 that went live at the last frame end end with the frame unseen by it.
        {{{5}, {5}, false}, {"Observer.Pause", "Restart.Init", "Restart.Resume", "Restart.Run taps=1"}},
        // Back to Main: resumed, not initialised again; the kept screen waited for it.
        {{{7}, {}, false},
         {"Restart.Pause", "Observer.Resume", "Observer: restarted", "Income: purchase 7 0->1", "Screen: show 5"}},
        {{{}, {}, false}, {"Income: recount 7"}},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("scenario frame " + std::to_string(i + 1));
        input = &frames[i].input;
        ASSERT_TRUE(host.Step());
        EXPECT_EQ(std::exchange(data.journal, {}), frames[i].journal);
    }
    EXPECT_EQ(groups.ActiveGroupId(), EScenarioGroup::Main);
    EXPECT_EQ(data.levels, (std::map<int, int>{{7, 1}}));
    EXPECT_TRUE(errors.empty()) << errors.front();
    host.SetStartupComponent(nullptr);
}

}  // namespace
