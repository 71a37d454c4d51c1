/*
 * Runs one rewarded request at a time and keeps its placement and callback until it is over.
 * _processingId serves as the lock: Run sets it once the manager accepts a start, and
 * EndProcessing, reached from OnResult or an accepted stop, clears it.
 */
#include "features/ads-rewarded/Systems/AdsRewardedSystem.h"

#include <string>
#include <utility>

#include "framework/values/PlixEnum.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "modules/ads/AdsManager.h"

namespace tapcast::features {

void AdsRewardedSystem::Init(plix::IPlixSystemsInitData& initData) {
    _adsManager = &shell::AsContextForSystems(initData).AdsManager();
}

void AdsRewardedSystem::Run() {
    for (AdRewardedStartCmd& cmd : _requestStartCmd) {
        if (cmd.Id == shell::EAdId::Interstitial) continue;
        if (_processingId) {
            if (cmd.CbVisualLoadingEnd) cmd.CbVisualLoadingEnd();
            continue;
        }
        // The lambda shares ownership of the pointer cell, not of the system, so the cell can
        // still be read after the system is destroyed.
        if (_adsManager->TryStartRewarded(std::string(plix::EnumToString(cmd.Id)), [self = _self](bool shouldReward) {
                if (*self != nullptr) (*self)->OnResult(shouldReward);
            })) {
            _processingId = cmd.Id;
            _processingCbVisualLoadingEnd = cmd.CbVisualLoadingEnd;
        } else if (cmd.CbVisualLoadingEnd) {
            cmd.CbVisualLoadingEnd();
        }
    }
    // Stops come after starts, so a start and a stop of one placement in the same frame cancel
    // out.
    for (const AdRewardedStopCmd& cmd : _requestStopCmd) {
        if (_processingId && *_processingId == cmd.Id && _adsManager->TryStopRewarded()) EndProcessing();
    }
}

void AdsRewardedSystem::OnResult(bool shouldReward) {
    if (!_processingId) return;
    // The placement is read before EndProcessing clears it.
    if (shouldReward) _adWatchedEvent->Add().Id = *_processingId;
    EndProcessing();
}

void AdsRewardedSystem::EndProcessing() {
    // Cleared before the call: the callback may start another request.
    std::function<void()> callback = std::move(_processingCbVisualLoadingEnd);
    _processingCbVisualLoadingEnd = nullptr;
    _processingId.reset();
    if (callback) callback();
}

}  // namespace tapcast::features
