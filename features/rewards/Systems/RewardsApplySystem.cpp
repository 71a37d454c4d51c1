/*
 * Drains the reward commands and turns each reward into its effects. Gold, money, subscribers,
 * tickets and stocked supplies change at once through their services, while boosts, supply use and
 * equipment are passed on as commands. Init must come before Run, since Apply uses the service
 * pointers unchecked. Each reward tree is walked twice, by RequireSupported and then by Apply, so
 * an unsupported part is found before another part has taken effect.
 */
#include "features/rewards/Systems/RewardsApplySystem.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "features/ad-skip-tickets/Services/AdSkipTicketService.h"
#include "features/gold/Services/GoldService.h"
#include "features/money/Services/MoneyService.h"
#include "features/subscribers/Services/SubsService.h"
#include "features/supplies/Services/SuppliesService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/RewardCombined.h"
#include "game/shell/models/RewardKinds.h"
#include "game/shell/services/ServicesContext.h"

namespace tapcast::features {

namespace {

using shell::IRewardFixed;

// Gives null when the class does not match, so it can serve as a condition. It also matches
// derived classes, which makes the order of tests matter if one reward class ever derives from
// another.
template <class T>
const T* As(const IRewardFixed& reward) {
    return dynamic_cast<const T*>(&reward);
}

// Names the object's actual class for error lines, without namespaces:
// "tapcast::shell::RewardStuff" becomes "RewardStuff". If demangling fails, the raw type name is
// used.
std::string ClassName(const IRewardFixed& reward) {
    const char* mangled = typeid(reward).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free and not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

// Keep this list in step with the branches of Apply. A class missing here is refused even if Apply
// handles it; a class missing there passes this check and throws after earlier parts were applied.
bool IsLeafSupported(const IRewardFixed& r) {
    return As<shell::RewardAdBoostFixed>(r) || As<shell::RewardFireboostFixed>(r) || As<shell::RewardGoldFixed>(r) ||
           As<shell::RewardMoneyFixed>(r) || As<shell::RewardSubsFixed>(r) || As<shell::RewardSupplyFixed>(r) ||
           As<shell::RewardStuff>(r) || As<shell::RewardAdSkipTicketFixed>(r) || As<shell::RewardNoAds>(r) ||
           As<shell::RewardNoAdsFull>(r);
}

}  // namespace

void RewardsApplySystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::ServicesContext& services = shell::AsContextForSystems(initData).Services();
    // The pointers are borrowed, so the services must outlive this system.
    _money = &services.Get<MoneyService>();
    _gold = &services.Get<GoldService>();
    _subs = &services.Get<SubsService>();
    _supplies = &services.Get<SuppliesService>();
    _adSkipTickets = &services.Get<AdSkipTicketService>();
}

void RewardsApplySystem::Run() {
    if (_applyCmd->IsEmpty()) return;
    for (RewardApplyCmd& cmd : *_applyCmd) {
        // Deleted whatever happens below: a command that failed once would fail again.
        _applyCmd->DelCurrentInIteration();
        try {
            if (!cmd.Reward) throw std::invalid_argument("a reward command without its reward");
            RequireSupported(*cmd.Reward);
            Apply(*cmd.Reward, cmd.Source);
            // Reached only when Apply returned normally, so a command that threw raises no event.
            RewardAppliedEvent& applied = _appliedEvent->Add();
            applied.Reward = cmd.Reward;
            applied.Source = cmd.Source;
            applied.SourceOfferId = cmd.SourceOfferId;
            applied.SourceAdId = cmd.SourceAdId;
            applied.SourceDonateId = cmd.SourceDonateId;
        } catch (const std::exception& e) {
            // Caught inside the loop, so one dropped command does not hold back those after it.
            plix::PlixLogger::Err(plix::ELogTag::Mixed, "Reward of source {} dropped: {}",
                                  plix::EnumToString(cmd.Source), e.what());
        }
    }
}

void RewardsApplySystem::RequireSupported(const IRewardFixed& reward) {
    if (const auto* combined = As<shell::RewardCombinedFixed>(reward)) {
        // Null parts pass, as Apply skips them. A combined reward with no parts is therefore
        // accepted and still raises its event.
        for (const auto& nested : combined->Nesteds())
            if (nested) RequireSupported(*nested);
        return;
    }
    if (!IsLeafSupported(reward)) throw std::invalid_argument(ClassName(reward) + " is not supported");
}

// Parts are applied in list order, each with the source of the whole command.
void RewardsApplySystem::Apply(const IRewardFixed& reward, shell::ESource source) {
    if (const auto* r = As<shell::RewardCombinedFixed>(reward)) {
        // Empty slots stand for missing rewards and give nothing.
        for (const auto& nested : r->Nesteds())
            if (nested) Apply(*nested, source);
    } else if (const auto* r = As<shell::RewardAdBoostFixed>(reward)) {
        AdBoostStartCmd& cmd = _adBoostStartCmd->Add();
        cmd.IsTapBoost = r->IsTapIncomeBoost;
        cmd.Duration = r->Duration;
    } else if (const auto* r = As<shell::RewardFireboostFixed>(reward)) {
        FireboostStartCmd& cmd = _fireboostStartCmd->Add();
        cmd.Mult = r->Mult;
        cmd.Duration = r->Duration;
    } else if (const auto* r = As<shell::RewardGoldFixed>(reward)) {
        _gold->Change(r->Amount, source, *_goldChangedEvent);
    } else if (const auto* r = As<shell::RewardMoneyFixed>(reward)) {
        _money->Change(r->Amount, true, source, *_moneyChangedEvent);
    } else if (const auto* r = As<shell::RewardSubsFixed>(reward)) {
        _subs->Change(r->Amount, true, *_subsChangedEvent);
    } else if (const auto* r = As<shell::RewardSupplyFixed>(reward)) {
        // The flags are tested in order: AddToInventory wins over IsActivate, and IsActivate over
        // IsUse. With none set, the supply gives nothing.
        if (r->AddToInventory) {
            _supplies->AddCount(r->Id, r->Count);
        } else if (r->IsActivate) {
            // The stock is added before its use is requested. A count of 3 adds three but requests
            // a single use.
            _supplies->AddCount(r->Id, r->Count);
            _supplyUseCmd->Add().Id = r->Id;
        } else if (r->IsUse) {
            // Bypasses the inventory: the value and duration travel in the command, and Count is
            // not read.
            SupplyApplyCmd& cmd = _supplyApplyCmd->Add();
            cmd.Id = r->Id;
            cmd.Value = r->Value;
            cmd.Duration = r->Duration;
        }
    } else if (const auto* r = As<shell::RewardStuff>(reward)) {
        StuffPurchaseCmd& cmd = _stuffPurchaseCmd->Add();
        cmd.Id = GetStuffId(r->Id);
        cmd.LvlCount = r->Count;
        cmd.isIAPPurchase = true;
    } else if (const auto* r = As<shell::RewardAdSkipTicketFixed>(reward)) {
        _adSkipTickets->Change(r->TicketCount, source, *_adSkipTicketChangedEvent);
    } else if (As<shell::RewardNoAds>(reward) || As<shell::RewardNoAdsFull>(reward)) {
        // The purchase feature grants the no-ads products itself.
    } else {
        throw std::invalid_argument(ClassName(reward) + " is not supported");
    }
}

shell::EStuffId RewardsApplySystem::GetStuffId(shell::EStuffSpecialOfferId id) {
    const auto number = static_cast<int>(id);
    // Numbers 0 to 16 are cast unchanged, so both enums must number the same items alike; -1 and
    // 17 log an error and give House.
    if (number < 0 || number > 16) {
        plix::PlixLogger::Err(plix::ELogTag::Mixed, "Unknown StuffId type: {0}", number);
        return shell::EStuffId::House;
    }
    return static_cast<shell::EStuffId>(number);
}

}  // namespace tapcast::features
