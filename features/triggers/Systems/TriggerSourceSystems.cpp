/*
 * Turns ads, purchases, shown offers, area progress and item levels into rule progress. In each
 * system OnAfterCreated sets the target of a fresh rule, RunImpl writes CurrProgress, and the
 * base's Evaluate compares the two later in the same Run. RunImpl is skipped while the kind has no
 * live rule, and nothing here replays earlier events. The last system also sweeps the save once.
 */
#include "features/triggers/Systems/TriggerSourceSystems.h"

#include "features/area/Services/AreaService.h"
#include "features/donate/Services/DonateService.h"

namespace tapcast::features {

void TriggerAdWatchedCountSystem::OnAfterCreated(Data& data, bool isLoaded) {
    // A loaded rule keeps its saved target, so a changed Count reaches new rules only.
    if (!isLoaded) data.TargetProgress = data.Trigger->Count;
}

void TriggerAdWatchedCountSystem::RunImpl() {
    const int watched = _adWatchedEvent->Count();
    if (watched == 0) return;
    // Added, not assigned, because the events carry no running total: a restored 3 and two ads in
    // this frame give 5.
    for (Data& data : Datas) data.CurrProgress += watched;
}

void TriggerDonatePurchasedSystem::OnAfterCreated(Data& data, bool isLoaded) {
    // Progress is a flag here, 0 or 1, so the target is the 1 that RunImpl writes on a match.
    if (!isLoaded) data.TargetProgress = 1;
}

void TriggerDonatePurchasedSystem::RunImpl() {
    for (const shell::DonateDoneEvent& done : _donateDoneEvent)
        for (Data& data : Datas)
            if (data.Trigger->Id == done.Id) data.CurrProgress = 1;
}

void TriggerDonatedSumSystem::InitImpl(shell::IContextForSystems& context) {
    _donateService = &context.Services().Get<DonateService>();
}

void TriggerDonatedSumSystem::OnAfterCreated(Data& data, bool isLoaded) {
    if (!isLoaded) data.TargetProgress = data.Trigger->UsdSum;
}

void TriggerDonatedSumSystem::RunImpl() {
    // The total is read only beside a purchase event, so a new rule stays at 0 until the next
    // purchase, which then brings in the earlier ones too.
    if (_donateDoneEvent->IsEmpty()) return;
    const double total = _donateService->DonatedUsdTotal();
    for (Data& data : Datas) data.CurrProgress = total;
}

void TriggerOfferShownSystem::OnAfterCreated(Data& data, bool isLoaded) {
    if (!isLoaded) data.TargetProgress = 1;
}

void TriggerOfferShownSystem::RunImpl() {
    for (const DonateOfferFirstShownEvent& shown : _donateOfferShownEvent)
        for (Data& data : Datas)
            if (data.Trigger->Id == shown.Desc.OfferId) data.CurrProgress = 1;
}

void TriggerAreaProgressSystem::InitImpl(shell::IContextForSystems& context) {
    _areaService = &context.Services().Get<AreaService>();
}

void TriggerAreaProgressSystem::OnAfterCreated(Data& data, bool isLoaded) {
    if (!isLoaded) data.TargetProgress = data.Trigger->Progress;
}

void TriggerAreaProgressSystem::RunImpl() {
    if (_moneyChangedEvent->IsEmpty()) return;
    const double progress = _areaService->CachedProgress();
    for (Data& data : Datas) data.CurrProgress = progress;
}

void TriggerItemUpgradeSystem::OnAfterCreated(Data& data, bool isLoaded) {
    if (!isLoaded) data.TargetProgress = data.Trigger->ItemUnlockLevel;
}

void TriggerItemUpgradeSystem::RunImpl() {
    for (const StuffPurchasedEvent& purchased : _stuffPurchasedEvent)
        for (Data& data : Datas)
            if (data.Trigger->StuffId == purchased.Id) data.CurrProgress = purchased.LvlAfter;
}

void TriggerItemUpgradeSystem::Run() {
    // The base goes first so that this kind's own create commands are taken before the sweep; it
    // may return early without rules, and the sweep still runs.
    TriggerBaseSystem::Run();
    if (_isSavedSwept) return;
    _isSavedSwept = true;
    // Every client has made its rules by now (in its init step or earlier in this frame); an
    // entry none of them took up belongs to a rule that is gone for good.
    const int dropped = _triggersService->DropUnclaimedSaved([this](std::int32_t token) { return IsCreatePending(token); });
    if (dropped > 0)
        plix::PlixLogger::Info(plix::ELogTag::Triggers, "{} saved trigger entries no trigger took up were dropped", dropped);
}

}  // namespace tapcast::features
