/*
 * Drains the seconds queued by the offline manager and publishes their sum as one event, unless
 * the batch belongs to an ad. The ad handlers and Run share one flag: an ad start sets it, and an
 * unpaused close or the next measured absence clears it. Init must come before Run, since it
 * fetches the manager and takes the starting count.
 */
#include "game/shell/time/OfflineSystem.h"

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "modules/ads/AdsManager.h"
#include "modules/time/OfflineManager.h"

namespace tapcast::shell {

using plix::ELogTag;
using plix::PlixLogger;

OfflineSystem::~OfflineSystem() {
    // The pointer stays null until Init has reached its end, so a system that was never
    // initialised has no events to leave.
    if (_adsManager == nullptr) return;
    _adsManager->EvAdBeforeStart().Unsubscribe(_adBeforeStartHandler);
    _adsManager->EvAdClosed().Unsubscribe(_adClosedHandler);
}

void OfflineSystem::Init(plix::IPlixSystemsInitData& initData) {
    IContextForSystems& context = AsContextForSystems(initData);
    _offlineManager = &context.OfflineManager();
    // Starting from the current count keeps absences measured before Init from looking new on the
    // first Run.
    _measuredAbsences = _offlineManager->MeasuredAbsencesCount();
    modules::AdsManager& ads = context.AdsManager();
    _adBeforeStartHandler = ads.EvAdBeforeStart().Subscribe([this](modules::EAdFormat format) { OnAdBeforeStart(format); });
    _adClosedHandler = ads.EvAdClosed().Subscribe([this](const modules::AdClosedInfo& info) { OnAdClosed(info); });
    _adsManager = &ads;
}

void OfflineSystem::OnAdBeforeStart(modules::EAdFormat format) {
    PlixLogger::Verb(ELogTag::Offline, "next offline will be skipped due to ad {}", plix::EnumToString(format));
    _skipNextOffline = true;
}

void OfflineSystem::OnAdClosed(const modules::AdClosedInfo& info) {
    // A paused ad leaves the skip to the absence on its way (it may already have come).
    if (info.WasPaused || !_skipNextOffline) return;
    PlixLogger::Verb(ELogTag::Offline, "ad {} closed with no pause, next offline will be counted",
                     plix::EnumToString(info.AdFormat));
    _skipNextOffline = false;
}

void OfflineSystem::Run() {
    const std::uint64_t measured = _offlineManager->MeasuredAbsencesCount();
    // The count tells an absence of zero length from a frame with no measurement: going from 3 to
    // 4 with nothing to pop still uses up the skip.
    const bool isNewMeasure = measured != _measuredAbsences;
    _measuredAbsences = measured;
    if (!_offlineManager->IsAnyOfflinePassedSecs()) {
        if (isNewMeasure && _skipNextOffline) {
            PlixLogger::Info(ELogTag::Offline, "0 ignored since offline is from ad");
            _skipNextOffline = false;
        }
        return;
    }

    // Several absences may be queued; 30 and 12.5 seconds become one event of 42.5.
    float sum = 0;
    double secs = 0;
    while (_offlineManager->TryPopOfflinePassedSecs(secs)) sum += static_cast<float>(secs);

    // One skip drops the whole batch, which the loop above has already emptied from the queue.
    if (_skipNextOffline) {
        PlixLogger::Info(ELogTag::Offline, "{} ignored since offline is from ad", sum);
        _skipNextOffline = false;
        return;
    }
    PlixLogger::Info(ELogTag::Offline, "+{} at offline", sum);
    _offlineTimePassedEvent->Add().Secs = sum;
}

}  // namespace tapcast::shell
