/*
 * Carries a purchase from a request command to its game effects, with _processingId marking the
 * one in progress. HandleRequests starts it at the payments module and keeps the requester's
 * loading callback; HandleResult later pops the answer, records and rewards a new success, and
 * sends the status event. EndProcessing then clears the mark and fires the callback. Restored
 * purchases take a shorter path that skips the record, the status and the reward. Init must come
 * before Run, as it fills the pointers used here.
 */
#include "features/donate/Systems/DonateSystem.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "features/analytics/AnalyticsManager.h"
#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/donate/Services/DonateService.h"
#include "features/rewards/Services/RewardsService.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "framework/values/PlixEnum.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServicesContext.h"
#include "game/shell/types/StuffIdAndTypeExt.h"
#include "modules/payments/PaymentsManager.h"
#include "modules/payments/PurchaseResult.h"

namespace tapcast::features {

namespace {

using plix::ELogTag;
using plix::PlixLogger;
using shell::EDonateId;

void Invoke(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

void DonateSystem::Init(plix::IPlixSystemsInitData& initData) {
    shell::IContextForSystems& context = shell::AsContextForSystems(initData);
    // Both configs are required, so start-up stops here rather than at a null pointer during the
    // first purchase.
    if (!context.Configs().Donates) throw std::logic_error("DonateSystem needs ConfigDonates");
    if (!context.Configs().DonatesProducts) throw std::logic_error("DonateSystem needs ConfigDonatesProducts");
    _configDonates = context.Configs().Donates.get();
    _configDonatesProducts = context.Configs().DonatesProducts.get();
    _donateService = &context.Services().Get<DonateService>();
    _rewardsService = &context.Services().Get<RewardsService>();
    _modelGame = &*context.Services().Models().Game;
    _paymentsManager = &context.PaymentsManager();
    _analyticsManager = &context.AnalyticsManager();
}

void DonateSystem::Run() {
    // A purchase whose answer never matched it (an unreadable product id, a result for
    // another product) would refuse every later request: once the module is free and holds
    // no result, it is over.
    if (_processingId && _paymentsManager->IsPurchaseCanBeStarted() && !_paymentsManager->IsAnyPurchaseFinished()) {
        PlixLogger::Warn(ELogTag::Donates, "the purchase of {} ended without its result; another may start",
                         plix::EnumToString(*_processingId));
        EndProcessing();
    }
    // Requests go before results, so a request arriving in the same frame as the answer to a
    // running purchase is still turned away; _processingId is cleared only afterwards.
    HandleRequests();
    HandleResult();
}

void DonateSystem::HandleRequests() {
    bool isFirst = true;
    for (const DonateRequestCmd& request : _donateRequestCmd) {
        // Only the first request of a frame can start a purchase. With three queued and the module
        // free, the first is tried and the other two just get their callbacks, even if
        // StartPurchase refuses the first.
        if (!isFirst || _processingId || !_paymentsManager->IsPurchaseCanBeStarted()) {
            Invoke(request.CbVisualLoadingEnd);
            isFirst = false;
            continue;
        }
        isFirst = false;
        // A refused start sends no status event; the callback is what lets the requester leave its
        // loading state.
        if (!_paymentsManager->StartPurchase(plix::EnumToString(request.Id))) {
            Invoke(request.CbVisualLoadingEnd);
            continue;
        }
        _processingId = request.Id;
        // Kept until EndProcessing, since the answer comes in a later step than the request.
        _processingCbLoadingEnd = request.CbVisualLoadingEnd;
        DonateStatusEvent& status = _donateStatusEvent->Add();
        status.Id = request.Id;
        status.Status = DonateStatusEvent::EStatus::Begin;
    }
}

void DonateSystem::HandleResult() {
    if (!_paymentsManager->IsAnyPurchaseFinished()) return;
    modules::PurchaseResult result;
    if (!_paymentsManager->TryPopPurchaseResult(result)) return;
    HandleResult(result);
}

void DonateSystem::HandleResult(const modules::PurchaseResult& result) {
    EDonateId id{};
    // An unreadable id returns before EndProcessing, so a running purchase stays marked until the
    // check at the top of Run releases it.
    if (!plix::EnumTryParseMember(std::string_view(result.ProductId), id)) {
        PlixLogger::Err(ELogTag::Donates, "failed to parse " + result.ProductId);
        return;
    }
    const bool isSucceed = result.Status == modules::PurchaseResult::EStatus::Succeed;
    if (!result.IsRestoredPurchase) {
        // Failed is the default, so any status other than Succeed or Canceled is reported as a
        // failure.
        DonateStatusEvent::EStatus status = DonateStatusEvent::EStatus::Failed;
        if (isSucceed) {
            _donateService->AddPurchasedDonate(id);
            ApplyReward(id, false);
            status = DonateStatusEvent::EStatus::Done;
            _donateDoneEvent->Add().Id = id;
            _analyticsManager->LogPayment(result, _modelGame->Area);
        } else if (result.Status == modules::PurchaseResult::EStatus::Canceled) {
            status = DonateStatusEvent::EStatus::Canceled;
        }
        DonateStatusEvent& e = _donateStatusEvent->Add();
        e.Id = id;
        e.Status = status;
    } else if (isSucceed) {
        ApplyReward(id, true);
    }
    // A result for a different product, such as a restored one, leaves the running purchase alone.
    // An empty _processingId equals no id.
    if (_processingId == id) EndProcessing();
}

// The state is cleared before the callback runs, so code called from it already sees IsProcessing
// as false. The member is set to null explicitly because a moved-from std::function has an
// unspecified value.
void DonateSystem::EndProcessing() {
    _processingId.reset();
    std::function<void()> callback = std::move(_processingCbLoadingEnd);
    _processingCbLoadingEnd = nullptr;
    Invoke(callback);
}

// The no-ads events are added before the reward is looked up, so they go out for restored
// purchases, for products without a reward and when the reward cannot be made.
void DonateSystem::ApplyReward(EDonateId id, bool isRestored) {
    DonateProduct product;
    if (!_configDonatesProducts->TryGetProduct(id, product)) {
        PlixLogger::Err(ELogTag::Donates, "Product not found: {}", plix::EnumToString(id));
        return;
    }
    using modules::IAPContentType;
    const IAPContentType content = product.Product.IAPContentType;
    if (content == IAPContentType::NoAds || content == IAPContentType::BundleWithNoAds) _noAdsRewardAppliedEvent->Add();
    if (content == IAPContentType::NoAdsFull || content == IAPContentType::BundleWithNoAdsFull)
        _noAdsFullRewardAppliedEvent->Add();
    if (isRestored) return;

    std::shared_ptr<shell::RewardBase> reward;
    // A missing reward is normal for plain NoAds and NoAdsFull products, whose whole effect is the
    // event above; for other content types it is logged as an error.
    if (!_configDonates->TryGetReward(id, reward) || !reward) {
        if (content == IAPContentType::NoAds || content == IAPContentType::NoAdsFull)
            PlixLogger::Info(ELogTag::Donates, "No standard reward needed for NoAds product: {}", plix::EnumToString(id));
        else
            PlixLogger::Err(ELogTag::Donates, "No config reward found for {}", plix::EnumToString(id));
        return;
    }
    std::shared_ptr<shell::IRewardFixed> fixed;
    // A throw from MakeFixed is caught so that the caller can still send its events and end the
    // processing.
    try {
        fixed = _rewardsService->MakeFixed(reward, 1);
    } catch (const std::exception& e) {
        PlixLogger::Err(ELogTag::Donates, "the reward of {} cannot be granted: {}", plix::EnumToString(id), e.what());
        return;
    }
    RewardApplyCmd& cmd = _rewardApplyCmd->Add();
    cmd.Reward = std::move(fixed);
    cmd.Source = shell::ESource::Donate;
    cmd.SourceOfferId = shell::StuffIdAndTypeExt::ToOfferId(id);
    cmd.SourceAdId.reset();
    cmd.SourceDonateId = id;
}

}  // namespace tapcast::features
