#pragma once
// The streamer competition in the real Main group over the shipped content (IdleLoopHarness),
// seeded, with what each frame raised of it: a recorder stands at the competition screen
// system's place, after the life cycle, so it sees every competition event of its frame.
// Analytics go to a publisher SDK stand-in of the test's own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/rewards/Services/RewardsService.h"
#include "features/streamer-competition/Configs/ConfigStreamerCompetition.h"
#include "features/streamer-competition/Events/CompetitionPlayerPositionChangedEvent.h"
#include "features/streamer-competition/Events/CompetitionStateChangedEvent.h"
#include "features/streamer-competition/Events/CompetitionUpdateLeaderboardDataEvent.h"
#include "features/streamer-competition/Services/StreamerCompetitionService.h"
#include "features/streamer-competition/UI/UiStreamerCompetitionScreen.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/triggers/Configs/TriggerAreaProgress.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "modules/sdk/SdkFacades.h"
#include "platform/random/Random.h"
#include "platform/sdk/SdkStandIn.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root::test {

// What one frame raised of the competition.
struct CompetitionFrame {
    std::vector<features::CompetitionStateChangedEvent> states;
    std::vector<int> positions;
    int leaderboards = 0;
    std::vector<features::RewardApplyCmd> rewards;  // the competition's RewardApplyCmd entries added this frame
    std::vector<int> popupsShown;                    // the competition id of each popup shown
    void Clear() {
        states.clear();
        positions.clear();
        leaderboards = 0;
        rewards.clear();
        popupsShown.clear();
    }
};

class CompetitionRecorder final : public plix::IPlixRunSystem {
public:
    explicit CompetitionRecorder(CompetitionFrame& frame) : _frame(frame) {}
    void Run() override {
        _frame.Clear();
        for (const auto& e : _states) _frame.states.push_back(e);
        for (const auto& e : _positions) _frame.positions.push_back(e.PlayerPosition);
        _frame.leaderboards = _leaderboards->Count();
        // Kept until the rewards system, first of the next frame: those here were added in this one.
        for (const auto& c : _rewards)
            if (c.Source == shell::ESource::StreamerCompetition) _frame.rewards.push_back(c);
        for (const auto& e : _shown)
            if (e.ScreenType == shell::ScreenType::Of<features::UiStreamerCompetitionScreen>())
                _frame.popupsShown.push_back(e.Data.Int);
    }

private:
    CompetitionFrame& _frame;
    plix::Pool<features::CompetitionStateChangedEvent, plix::Consume> _states{this};
    plix::Pool<features::CompetitionPlayerPositionChangedEvent, plix::Consume> _positions{this};
    plix::Pool<features::CompetitionUpdateLeaderboardDataEvent, plix::Consume> _leaderboards{this};
    plix::Pool<features::RewardApplyCmd, plix::Consume> _rewards{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _shown{this};
};

class CompetitionRun {
public:
    static constexpr const char* kRecorderPlace = "UiStreamerCompetitionScreenSystem";

    // Short countdowns and an unlock at once in area 0 unless `tune` says otherwise.
    explicit CompetitionRun(const std::function<void(features::ConfigStreamerCompetition&)>& tune = {},
                            double frameDelta = 1.0 / 8, std::uint64_t seed = 7, bool recorder = true)
        : random(seed), game(frameDelta) {
        platform::SdkStandIn::Install(&sdk);
        modules::SdkFacades::ResetForTests();
        features::ConfigStreamerCompetition& c = Config();
        c.CompetitionTriggerArea = 0;
        if (auto* trigger = dynamic_cast<features::TriggerAreaProgress*>(c.Trigger())) trigger->Progress = 0;
        c.CompetitionDurationSeconds = 60;
        c.CompetitionCooldownSeconds = 90;
        if (tune) tune(c);
        if (!recorder) return;
        const auto make = [this] { return std::unique_ptr<plix::IPlixSystem>(std::make_unique<CompetitionRecorder>(frame)); };
        if (game.Systems().IsRegistered(kRecorderPlace)) game.Systems().Replace(kRecorderPlace, make);
        else game.Systems().Register(kRecorderPlace, make);
    }
    ~CompetitionRun() {
        platform::SdkStandIn::Install(nullptr);
        modules::SdkFacades::ResetForTests();
    }

    features::ConfigStreamerCompetition& Config() { return *game.Configs().StreamerCompetition; }

    void Start() {
        game.Start();
        Service().SetRandom(random);
        game.RunUntilStartupSwitchEnded();
        sdk.ClearRecords();
    }
    const CompetitionFrame& Step() {
        game.Step();
        return frame;
    }
    bool StepUntil(const std::function<bool()>& done, double secs) { return game.StepUntil(done, secs); }
    bool UntilState(shell::ECompetitionState state, double secs) {
        return StepUntil([&] { return Service().GetState() == state; }, secs);
    }
    // From the unlock to the shown first popup, closed, and the start pressed.
    void StartFirst() {
        Start();
        if (!UntilState(shell::ECompetitionState::Start, 30)) throw std::runtime_error("the first competition was not offered");
        game.CloseShownScreen();
        Add<features::StartCompetitionCmd>();
        Step();
        sdk.ClearRecords();
    }

    features::StreamerCompetitionService& Service() { return game.Service<features::StreamerCompetitionService>(); }
    shell::ModelStreamerCompetition& Model() { return *game.Game().ModelStreamerCompetition; }
    features::SubsService& Subs() { return game.Service<features::SubsService>(); }
    bool IsPopupShown() {
        return game.Screens().ShownScreenType() == shell::ScreenType::Of<features::UiStreamerCompetitionScreen>();
    }

    template <class Cmd>
    void Add(int times = 1) {
        game.Add([times](plix::PlixSignalsContext& s) {
            for (int i = 0; i < times; ++i) s.Get<Cmd>().Add();
        });
    }
    void Away(float secs) {
        game.Add([secs](plix::PlixSignalsContext& s) { s.Get<shell::OfflineTimePassedEvent>().Add().Secs = secs; });
    }
    // Another screen, shown ahead of the competition popup (it waits for a free screen).
    void ShowOtherScreen() {
        game.Add([](plix::PlixSignalsContext& s) {
            s.Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<CompetitionRun>();
        });
    }
    // Subscribers gained now, announced like any change.
    void GainSubs(float subs) {
        game.Add([this, subs](plix::PlixSignalsContext& s) { Subs().Change(subs, true, s.Get<features::SubsChangedEvent>()); });
    }

    // The competition analytics since the last call, as "name {params}".
    std::vector<std::string> Analytics() {
        std::vector<std::string> out;
        for (const platform::SdkRecord& record : sdk.Records("event")) {
            const nlohmann::ordered_json line = nlohmann::ordered_json::parse(record.line);
            const std::string name = line.at("name").get<std::string>();
            if (name.starts_with("leaderboard") || name.starts_with("competition"))
                out.push_back(name + " " + line.at("params").dump());
        }
        sdk.ClearRecords();
        return out;
    }

    platform::Random random;
    platform::SdkStandIn sdk;
    IdleLoopHarness game;
    CompetitionFrame frame;
};

}  // namespace tapcast::root::test
