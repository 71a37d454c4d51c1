#pragma once
// Keeps the equipment shown in the scene in step with the levels. A sequence starts when
// items are marked for checking (every item at init, every item again after a purchase that
// crosses a tier) and switches the items whose visual is no longer the best one in steps,
// one step per switch order: hide, show the new visuals SWITCH_MIDDLE_DELAY later, end
// SWITCH_DURATION after the start. Between steps it waits while a screen other than the
// narrative screen is shown or the fireboost is going. Started, step and ended events mark
// the sequence for the start-up switch, the narrative and the main character.
//
// What is shown is the world's: the stuffs holder shows and hides the visuals, and the best
// visual of an item follows the votes of the world's conditions on the other items' tiers.
// A content error of the world (a visual the holder cannot show) is logged under Stuffs and
// skips that item only, so the systems after this one still run their frame.

#include <array>
#include <optional>

#include "features/audio/Commands/AudioSingleSwitchPlayCmd.h"
#include "features/stuffs/Events/StuffPurchasedEvent.h"
#include "features/world-stuffs/Events/WorldStuffSwitchStepEvent.h"
#include "features/world-stuffs/Events/WorldStuffSwitchStepStartedEvent.h"
#include "features/world-stuffs/Systems/StuffPlaceSet.h"
#include "framework/systems/IPlixSystem.h"
#include "framework/systems/Pool.h"
#include "game/shell/signals/AreaRelocatedEvent.h"
#include "game/shell/signals/WorldStuffSwitchEndedEvent.h"
#include "game/shell/signals/WorldStuffSwitchStartedEvent.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "game/shell/types/WorldStuffDesc.h"

namespace tapcast::shell {
class ScreensService;
}

namespace tapcast::world {
class WorldAssets;
class WorldStuffsHolder;
}  // namespace tapcast::world

namespace tapcast::features {

class AreaService;
class ConfigArea;
class FireboostService;
class StuffsService;
class UiNarrativeScreen;

class WorldStuffsSwitchSystem final : public plix::IPlixInitSystem, public plix::IPlixRunSystem {
public:
    enum class ESwitchState { No = 0, IsGoing = 1, IsWaitingNext = 2 };

    static constexpr float SWITCH_MIDDLE_DELAY = 0.35f;
    static constexpr float SWITCH_DURATION = 1.0f;

    void Init(plix::IPlixSystemsInitData& initData) override;
    void Run() override;

    ESwitchState State() const { return _state; }

    static int GetOrder(shell::EStuffId id);
    static bool HasReact(shell::EStuffId id);
    // Variants are numbered 0..kVariantsCount - 1.
    static constexpr int kVariantsCount = 10;

private:
    void FillStuffsToCheck();
    void MoveStuffsToCheckIntoSwitchingStuffs();
    bool IsCurrDescBest(shell::EStuffId id) const;
    bool TryBuildBestDesc(shell::EStuffId id, shell::WorldStuffDesc& desc) const;
    shell::WorldStuffDesc BuildBestDesc(shell::EStuffId id) const;
    // Runs one world call for `id`; an error it raises is logged and the item skipped.
    // False when it raised.
    template <class Call>
    bool Guarded(shell::EStuffId id, Call&& call) const;
    bool IsHeld() const;
    void StartStep(double now);
    void RunStep(double now);

    plix::Pool<StuffPurchasedEvent, plix::Consume> _purchasedEvent{this};
    plix::Pool<shell::AreaRelocatedEvent, plix::Consume> _areaRelocatedEvent{this};
    plix::Pool<shell::WorldStuffSwitchStartedEvent, plix::Produce> _switchStartedEvent{this};
    plix::Pool<WorldStuffSwitchStepEvent, plix::Produce> _switchStepEvent{this};
    plix::Pool<WorldStuffSwitchStepStartedEvent, plix::Produce> _switchStepStartedEvent{this};
    plix::Pool<shell::WorldStuffSwitchEndedEvent, plix::Produce> _switchEndedEvent{this};
    plix::Pool<AudioSingleSwitchPlayCmd, plix::Produce> _audioSingleSwitchPlayCmd{this};

    const ConfigArea* _configArea = nullptr;
    StuffsService* _stuffsService = nullptr;
    shell::ScreensService* _screensService = nullptr;
    AreaService* _areaService = nullptr;
    FireboostService* _fireboostService = nullptr;
    const world::WorldAssets* _worldAssets = nullptr;
    world::WorldStuffsHolder* _worldStuffs = nullptr;

    ESwitchState _state = ESwitchState::No;
    StuffPlaceSet _stuffsToCheck;
    StuffPlaceSet _switchingStuffs;
    std::optional<shell::EStuffId> _lastSwitchedStuffWithReact;
    bool _isSwitchMiddlePassed = false;
    double _switchMiddleTime = 0;
    double _switchEndTime = 0;
    // Scratch of the votes: per variant, its conditions that hold, and all its conditions.
    mutable std::array<int, kVariantsCount> _tempVariantsPowers{};
    mutable std::array<int, kVariantsCount> _tempVariantsMaxPowers{};
};

}  // namespace tapcast::features
