#pragma once
// The subscriber count (saved ModelGame.Subs) and its stage (saved ModelGame.SubsStage): the
// bounds of the current stage, the gain of one tick, the gain over time away, and the one way
// to change the count. The bounds are derived from the stage at start and at every stage
// change; past the stage table every stage is FinalStagesCount wide.

#include <string_view>

#include "features/subscribers/Events/SubsChangedEvent.h"
#include "framework/signals/PlixSignal.h"
#include "game/shell/services/ServiceBase.h"
#include "platform/random/Random.h"

namespace tapcast::shell {
struct ModelGame;
}

namespace tapcast::features {

class AreaService;
class ConfigArea;
class ConfigSubs;
class UpgradesService;

class SubsService : public shell::ServiceBase {
public:
    static constexpr std::string_view ServiceName = "SubsService";

    // The gains past the stage table draw from the engine's shared stream.
    SubsService() : SubsService(platform::Random::Shared()) {}
    // A test or a replay hands in its own seeded stream.
    explicit SubsService(platform::Random& random) : _random(&random) {}

    float Subs() const;
    int Stage() const;
    float StageStart() const { return _stageStart; }
    float StageEnd() const { return _stageEnd; }
    // The filled share of the stage, 0..1.
    float StageRatio() const;
    bool IsStageFull() const;

    // The gain of one tick: the raw gain times the SubsSpeed upgrade.
    float GetDeltaPerTick();
    // The raw gain of one tick, for the competition's bots.
    float GetBaseSubsGainForBots();
    // Subscribers earned over `secs` seconds away, by the area's offline segments; seconds
    // past the last segment earn nothing.
    float GetOfflineSubs(float secs);

    // Adds delta to the count and announces it in `changed`, reward or tick alike.
    void Change(float delta, bool isReward, plix::PlixSignal<SubsChangedEvent>& changed);
    // The next stage; with SkipFilledStages, the first stage the count does not fill.
    void NextStage();
    // QA: the count just past the stage's end, announced with the change.
    void ForceCompleteStage(plix::PlixSignal<SubsChangedEvent>& changed);
    void UpdateStage();

protected:
    void InitImpl(shell::ConfigsContext& configs, shell::ModelsContext& models, shell::ServicesContext& services) override;

private:
    float RawDeltaPerTick();
    // Where the stages past the table begin: the end of its last stage.
    float TableEnd() const;

    const ConfigSubs* _config = nullptr;
    const ConfigArea* _configArea = nullptr;
    shell::ModelGame* _game = nullptr;
    Lazy<UpgradesService> _upgrades;
    Lazy<AreaService> _area;
    platform::Random* _random;
    float _stageStart = 0;
    float _stageEnd = 0;
    float _cachedRawLDelta = 0;
    int _cachedRawLDeltaArea = -1;
};

}  // namespace tapcast::features
