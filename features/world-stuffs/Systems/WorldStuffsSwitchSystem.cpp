/*
 * Turns tier changes into timed swaps of the visuals. Run first marks candidates in
 * _stuffsToCheck, then advances the state: No goes to IsWaitingNext when there are candidates,
 * IsGoing lasts for one step, and control returns to IsWaitingNext until the set is empty. A step
 * moves the outdated items of the lowest order into _switchingStuffs, hides them, and shows their
 * best visuals at its middle. Init must come before Run, which relies on the stored pointers.
 */
#include "features/world-stuffs/Systems/WorldStuffsSwitchSystem.h"

#include <algorithm>
#include <stdexcept>

#include "features/area/Services/AreaService.h"
#include "features/fireboost/Services/FireboostService.h"
#include "features/stuffs/Configs/ConfigArea.h"
#include "features/stuffs/Services/StuffsService.h"
#include "fmt/format.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/screens/ScreensService.h"
#include "game/shell/services/ServicesContext.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/configs/AssetsContext.h"
#include "platform/frame/FrameHost.h"
#include "world/WorldContext.h"
#include "world/assets/WorldAssets.h"
#include "world/stuffs/WorldStuffsHolder.h"

namespace tapcast::features {

namespace {

using shell::EStuffId;

// Frame time as of the start of the frame: every read in one run gives the same value.
double Now() { return platform::FrameHost::Require().Time(); }

}  // namespace

template <class Call>
bool WorldStuffsSwitchSystem::Guarded(EStuffId id, Call&& call) const {
    // Catches only what derives from std::exception; anything else thrown still leaves the caller.
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        plix::PlixLogger::Err(plix::ELogTag::Stuffs, "WorldStuffsSwitchSystem: {}: {}", plix::EnumToString(id), e.what());
        return false;
    }
}

void WorldStuffsSwitchSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    shell::ServicesContext& services = context.Services();
    _configArea = context.Configs().Area.get();
    _stuffsService = &services.Get<StuffsService>();
    _screensService = &services.Get<shell::ScreensService>();
    _areaService = &services.Get<AreaService>();
    _fireboostService = &services.Get<FireboostService>();
    _worldAssets = context.Assets().World.get();
    if (_worldAssets == nullptr) throw std::logic_error("WorldStuffsSwitchSystem: the assets have no world set");
    _worldStuffs = &context.World().Stuffs.Require();

    // The road, the clothes and the hair are in place from the first frame. One that cannot
    // show (a damaged save at level 0) shows once it is unlocked.
    for (EStuffId id : {EStuffId::Road, EStuffId::Clothes, EStuffId::Hair})
        Guarded(id, [&] { _worldStuffs->Show(BuildBestDesc(id), false); });
    Guarded(EStuffId::House, [&] { _worldStuffs->ShowAreaBack(_stuffsService->GetStuffArea(EStuffId::House)); });
    // Since every item is marked, the first Run raises the started event even if all visuals turn
    // out to be up to date.
    FillStuffsToCheck();
}

void WorldStuffsSwitchSystem::Run() {
    if (!_areaRelocatedEvent->IsEmpty()) {
        const int area = _areaService->Area();
        Guarded(EStuffId::House, [&] {
            _worldStuffs->HideOthersAllExcept(area);
            _worldStuffs->ShowAreaBack(area);
        });
    }

    for (const StuffPurchasedEvent& e : _purchasedEvent) {
        if (shell::StuffIdAndTypeExt::ToType(e.Id) == shell::EStuffType::Skill) continue;
        const int tierLvls = _configArea->LvlsInTier;
        // Integer division gives the tier, so LvlsInTier must not be 0. With 25 levels in a tier,
        // 24 to 25 goes from 0 to 1 and counts; 25 to 49 stays at 1 and does not.
        if (e.LvlBefore / tierLvls != e.LvlAfter / tierLvls) {
            // All items are marked, not just the bought one, because other items' variants can
            // depend on its tier. One crossing is therefore enough and the loop can stop.
            FillStuffsToCheck();
            break;
        }
    }

    const double now = Now();
    if (_state == ESwitchState::No) {
        if (_stuffsToCheck.IsEmpty()) return;
        _switchStartedEvent->Add();
        _lastSwitchedStuffWithReact.reset();
        _state = ESwitchState::IsWaitingNext;
    }
    // Separate ifs, not an else chain, let a sequence and its first step start in the same run.
    if (_state == ESwitchState::IsWaitingNext) {
        if (_stuffsToCheck.IsEmpty()) {
            _switchEndedEvent->Add().LastIdWithReact = _lastSwitchedStuffWithReact;
            _state = ESwitchState::No;
            return;
        }
        // Tested only here, so a step already going runs to its end. The empty check above comes
        // first, so a held sequence with nothing left can still end.
        if (IsHeld()) return;
        MoveStuffsToCheckIntoSwitchingStuffs();
        // Nothing was outdated, so the set to check is empty too; the next run raises the ended
        // event unless a purchase refills the set first.
        if (_switchingStuffs.IsEmpty()) return;
        StartStep(now);
    }
    if (_state == ESwitchState::IsGoing) RunStep(now);
}

// Lower numbers switch earlier and equal numbers switch in the same step. Clothes and hair fall
// under the default and come last. Values must stay below the 100 that the minimum search starts
// from.
int WorldStuffsSwitchSystem::GetOrder(EStuffId id) {
    switch (id) {
        case EStuffId::Cam:
        case EStuffId::Tripod: return 0;
        case EStuffId::Mic: return 1;
        case EStuffId::House: return 2;
        case EStuffId::Car: return 3;
        case EStuffId::Road:
        case EStuffId::Yard:
        case EStuffId::Statue: return 4;
        case EStuffId::Light: return 5;
        case EStuffId::Watch: return 6;
        default: return 10;
    }
}

// The last item of this group shown in a sequence is what the ended event carries; it stays empty
// if there was none.
bool WorldStuffsSwitchSystem::HasReact(EStuffId id) {
    return id == EStuffId::House || id == EStuffId::Car || id == EStuffId::Clothes || id == EStuffId::Hair;
}

// Relies on the ids running without gaps from 0 to IdsCount - 1.
void WorldStuffsSwitchSystem::FillStuffsToCheck() {
    for (int i = 0; i < shell::StuffIdAndTypeExt::IdsCount; ++i) {
        const auto id = static_cast<EStuffId>(i);
        if (shell::StuffIdAndTypeExt::ToType(id) != shell::EStuffType::Skill) _stuffsToCheck.Add(id);
    }
}

void WorldStuffsSwitchSystem::MoveStuffsToCheckIntoSwitchingStuffs() {
    // Up-to-date items go first, or one of them could set the lowest order and leave the step
    // empty. With Mic (1), House (2) and Car (3) outdated, this step takes only Mic.
    _stuffsToCheck.RemoveIf([this](EStuffId id) { return IsCurrDescBest(id); });
    _switchingStuffs.Clear();
    int order = 100;
    _stuffsToCheck.ForEach([&order](EStuffId id) { order = std::min(order, GetOrder(id)); });
    _stuffsToCheck.ForEach([this, order](EStuffId id) {
        if (GetOrder(id) != order) return;
        if (id == EStuffId::Tripod) {
            // The light and the microphone stand on the tripod: they change with it.
            for (EStuffId pulled : {EStuffId::Light, EStuffId::Mic})
                if (!_switchingStuffs.Contains(pulled) && !IsCurrDescBest(pulled)) _switchingStuffs.Add(pulled);
        }
        _switchingStuffs.Add(id);
    });
    // Removed after the walk, so the set does not change while it is iterated. Pulled items leave
    // it too and get no second step.
    _switchingStuffs.ForEach([this](EStuffId id) { _stuffsToCheck.Remove(id); });
}

bool WorldStuffsSwitchSystem::IsCurrDescBest(EStuffId id) const {
    const std::optional<shell::WorldStuffDesc> shown = _worldStuffs->TryGetShown(id);
    shell::WorldStuffDesc best;
    const bool hasBest = TryBuildBestDesc(id, best);
    // A difference is also an item shown while locked, or unlocked but not shown.
    if (shown.has_value() != hasBest) return false;
    if (!hasBest) return true;
    return shown->IsSame(best);
}

// Returns false with a default desc for a locked item. If variant 2 has one of two votes holding
// and variant 3 its only one, 2 fails with 1 against 2 and 3 wins with 1 against 1.
bool WorldStuffsSwitchSystem::TryBuildBestDesc(EStuffId id, shell::WorldStuffDesc& desc) const {
    desc = {};
    if (_stuffsService->IsStuffLockedByDefaultNow(id)) return false;
    const int area = _stuffsService->GetStuffArea(id);
    const int tier = _stuffsService->GetStuffTier(id);
    // The arrays are shared by all calls, so counts from the previous item must be cleared.
    _tempVariantsPowers.fill(0);
    _tempVariantsMaxPowers.fill(0);
    // Each condition votes for its variant; a variant wins when every vote for it holds.
    for (const world::WorldStuffCondition* c : _worldAssets->EnumerateConditionsForDepended(shell::WorldStuffDesc(area, id, tier, -1))) {
        const int variant = c->DependedPreferedVariant;
        if (variant < 0 || variant >= kVariantsCount) {
            plix::PlixLogger::Warn(plix::ELogTag::Stuffs, "WorldStuffsSwitchSystem: {}: a vote for variant {} is ignored",
                                   plix::EnumToString(id), variant);
            continue;
        }
        const int cur = _stuffsService->GetStuffTier(c->PredicateId);
        const int rel = static_cast<int>(c->PredicateRelation);
        // A relation outside 0..3 is not evaluated and counts as a failed vote, which still raises
        // the maximum below and so rules its variant out.
        const bool holds = rel >= 0 && rel <= 3 && world::RelationHolds(c->PredicateRelation, cur, c->PredicateTier);
        const auto v = static_cast<std::size_t>(variant);
        if (holds) ++_tempVariantsPowers[v];
        ++_tempVariantsMaxPowers[v];
    }
    // Variant 0 is the fallback when no variant has all its votes.
    int best = 0;
    for (int v = 0; v < kVariantsCount; ++v) {
        const auto i = static_cast<std::size_t>(v);
        // The test for more than 0 keeps out variants without conditions, where 0 equals 0. The
        // lowest matching number wins.
        if (_tempVariantsPowers[i] > 0 && _tempVariantsPowers[i] == _tempVariantsMaxPowers[i]) {
            best = v;
            break;
        }
    }
    desc = shell::WorldStuffDesc(area, id, tier, best);
    return true;
}

// Throws for a locked item, so callers build the desc inside Guarded.
shell::WorldStuffDesc WorldStuffsSwitchSystem::BuildBestDesc(EStuffId id) const {
    shell::WorldStuffDesc desc;
    if (!TryBuildBestDesc(id, desc)) throw std::runtime_error(fmt::format("no best desc for {}", plix::EnumToString(id)));
    return desc;
}

bool WorldStuffsSwitchSystem::IsHeld() const {
    const bool otherScreen = _screensService->IsAnyScreenShown() &&
                             _screensService->ShownScreenType() != shell::ScreenType::Of<UiNarrativeScreen>();
    return otherScreen || _fireboostService->IsGoing();
}

void WorldStuffsSwitchSystem::StartStep(double now) {
    _switchStepStartedEvent->Add();
    _state = ESwitchState::IsGoing;
    // A step started at 10.0 shows the new visuals at about 10.35 and ends at 11.0.
    _switchMiddleTime = now + SWITCH_MIDDLE_DELAY;
    _switchEndTime = now + SWITCH_DURATION;
    _isSwitchMiddlePassed = false;
    // Guarded per item, so one failure does not keep the others from hiding.
    _switchingStuffs.ForEach([this](EStuffId id) { Guarded(id, [&] { _worldStuffs->TryHide(id, true); }); });
    _audioSingleSwitchPlayCmd->Add();
}

void WorldStuffsSwitchSystem::RunStep(double now) {
    // The middle is handled before the end, so a frame that jumps past both times still shows the
    // items before the step closes.
    if (!_isSwitchMiddlePassed && now >= _switchMiddleTime) {
        _isSwitchMiddlePassed = true;
        _switchingStuffs.ForEach([this](EStuffId id) {
            _switchStepEvent->Add().Id = id;
            // The best desc is built now rather than at the start of the step, so levels gained in
            // between count. The step event above goes out even if this fails.
            const bool shown = Guarded(id, [&] { _worldStuffs->Show(BuildBestDesc(id), true); });
            if (shown && HasReact(id)) _lastSwitchedStuffWithReact = id;
        });
    }
    if (now >= _switchEndTime) _state = ESwitchState::IsWaitingNext;
}

}  // namespace tapcast::features
