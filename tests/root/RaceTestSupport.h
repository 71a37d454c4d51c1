#pragma once
// The race in the real Main group over the shipped content (IdleLoopHarness), seeded, with
// what each frame raised of the race: a recorder stands at the race screen system's place,
// after the state machine and the bot, so it sees every race event of its frame. Analytics go
// to a publisher SDK stand-in of the test's own.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/race/Configs/ConfigRace.h"
#include "features/race/Events/RaceStateChangedEvent.h"
#include "features/race/Events/RaceUpgradesChangedEvent.h"
#include "features/race/Services/RaceService.h"
#include "features/race/Systems/RaceSystem.h"
#include "features/race/UI/UiRaceScreen.h"
#include "features/rewards/Commands/RewardApplyCmd.h"
#include "features/triggers/Configs/TriggerAreaProgress.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/models/ModelRace.h"
#include "game/shell/screens/ScreenShowCmd.h"
#include "game/shell/screens/ScreenShownEvent.h"
#include "game/shell/time/OfflineTimePassedEvent.h"
#include "modules/sdk/SdkFacades.h"
#include "platform/random/Random.h"
#include "platform/sdk/SdkStandIn.h"
#include "tests/root/IdleLoopHarness.h"

namespace tapcast::root::test {

// What one frame raised of the race.
struct RaceFrame {
    std::vector<features::RaceStateChangedEvent> states;
    std::vector<features::RaceUpgradesChangedEvent> upgrades;
    int raceRewards = 0;             // RewardApplyCmd entries from the race added this frame
    std::vector<int> racePopupsShown;  // the race id of each race popup shown
    void Clear() {
        states.clear();
        upgrades.clear();
        raceRewards = 0;
        racePopupsShown.clear();
    }
};

class RaceRecorder final : public plix::IPlixRunSystem {
public:
    explicit RaceRecorder(RaceFrame& frame) : _frame(frame) {}
    void Run() override {
        _frame.Clear();
        for (const auto& e : _states) _frame.states.push_back(e);
        for (const auto& e : _upgrades) _frame.upgrades.push_back(e);
        // Kept until the rewards system, first of the next frame: those here were added in this one.
        for (const auto& c : _rewards)
            if (c.Source == shell::ESource::Race) ++_frame.raceRewards;
        for (const auto& e : _shown)
            if (e.ScreenType == shell::ScreenType::Of<features::UiRaceScreen>()) _frame.racePopupsShown.push_back(e.Data.Int);
    }

private:
    RaceFrame& _frame;
    plix::Pool<features::RaceStateChangedEvent, plix::Consume> _states{this};
    plix::Pool<features::RaceUpgradesChangedEvent, plix::Consume> _upgrades{this};
    plix::Pool<features::RewardApplyCmd, plix::Consume> _rewards{this};
    plix::Pool<shell::ScreenShownEvent, plix::Consume> _shown{this};
};

class RaceRun {
public:
    // Short countdowns and an unlock at once in area 0 unless `tune` says otherwise.
    explicit RaceRun(const std::function<void(features::ConfigRace&)>& tune = {}, double frameDelta = 1.0 / 8,
                     std::uint64_t seed = 7)
        : random(seed), game(frameDelta) {
        platform::SdkStandIn::Install(&sdk);
        modules::SdkFacades::ResetForTests();
        features::ConfigRace& race = *game.Configs().Race;
        race.RaceTriggerArea = 0;
        if (auto* trigger = dynamic_cast<features::TriggerAreaProgress*>(race.Trigger())) trigger->Progress = 0;
        race.SecsUntilStart = 30;
        race.RaceDurationSeconds = 60;
        race.RaceCooldownSeconds = 90;
        race.BotUpgradeMultipliersPerArea.clear();  // the bots' base counts, a handful of upgrades
        if (tune) tune(race);
        game.Systems().Replace("RaceSystem", [this] {
            return std::unique_ptr<plix::IPlixSystem>(std::make_unique<features::RaceSystem>(random));
        });
        const auto recorder = [this] { return std::unique_ptr<plix::IPlixSystem>(std::make_unique<RaceRecorder>(frame)); };
        if (game.Systems().IsRegistered("UiRaceScreenSystem")) game.Systems().Replace("UiRaceScreenSystem", recorder);
        else game.Systems().Register("UiRaceScreenSystem", recorder);
    }
    ~RaceRun() {
        platform::SdkStandIn::Install(nullptr);
        modules::SdkFacades::ResetForTests();
    }

    void Start() {
        game.Start();
        game.RunUntilStartupSwitchEnded();
        sdk.ClearRecords();
    }
    const RaceFrame& Step() {
        game.Step();
        return frame;
    }
    // Frames until `done` (asked after each), at most `secs` of game time; false when it never held.
    bool StepUntil(const std::function<bool()>& done, double secs) { return game.StepUntil(done, secs); }
    bool UntilState(shell::ERaceState state, double secs) {
        return StepUntil([&] { return Race().GetState() == state; }, secs);
    }

    features::RaceService& Race() { return game.Service<features::RaceService>(); }
    shell::ModelRace& Model() { return *game.Game().ModelRace; }
    bool IsPopupShown() { return game.Screens().ShownScreenType() == shell::ScreenType::Of<features::UiRaceScreen>(); }

    template <class Cmd>
    void Add(int times = 1) {
        game.Add([times](plix::PlixSignalsContext& s) {
            for (int i = 0; i < times; ++i) s.Get<Cmd>().Add();
        });
    }
    void Away(float secs) {
        game.Add([secs](plix::PlixSignalsContext& s) { s.Get<shell::OfflineTimePassedEvent>().Add().Secs = secs; });
    }
    // Another screen, shown ahead of the race popup (it waits for a free screen).
    void ShowOtherScreen() {
        game.Add([](plix::PlixSignalsContext& s) { s.Get<shell::ScreenShowCmd>().Add().ScreenType = shell::ScreenType::Of<RaceRun>(); });
    }

    // The race analytics since the last call, as "name {params}".
    std::vector<std::string> Analytics() {
        std::vector<std::string> out;
        for (const platform::SdkRecord& record : sdk.Records("event")) {
            const nlohmann::ordered_json line = nlohmann::ordered_json::parse(record.line);
            const std::string name = line.at("name").get<std::string>();
            if (name.starts_with("race")) out.push_back(name + " " + line.at("params").dump());
        }
        sdk.ClearRecords();
        return out;
    }

    platform::Random random;
    platform::SdkStandIn sdk;
    IdleLoopHarness game;
    RaceFrame frame;
};

}  // namespace tapcast::root::test
