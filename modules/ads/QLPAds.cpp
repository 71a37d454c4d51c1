/*
 * Forwards ad calls for two formats to the current SimulatedAdNetwork, which is looked up again on
 * each call and never stored. The public classes fix the AdFormat and adapt the close callback,
 * while the helpers above them deal with an absent network. Subscriptions and shows then log an
 * error, whereas removals and readiness checks quietly answer false. An id is only meaningful to
 * the network that issued it, so it must go back through the remove method of the same format and
 * kind.
 */
#include "modules/ads/QLPAds.h"

#include <string>

#include "modules/logger/ModulesLogger.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace tapcast::modules {

namespace {

using platform::AdFormat;
using platform::SimulatedAdNetwork;

// Still returns null after logging, so callers must test the result; the operation text only names
// the failed call in the error line.
SimulatedAdNetwork* Network(std::string_view operation) {
    SimulatedAdNetwork* network = SimulatedAdNetwork::Current();
    if (network == nullptr) ModulesLogger::Error(ELogTag::Ads, std::string("No ad network: ") + std::string(operation));
    return network;
}

std::uint64_t AddRevenuePaid(AdFormat format, QLPRevenuePaidHandler handler) {
    SimulatedAdNetwork* network = Network("revenue-paid subscription");
    return network != nullptr ? network->SubscribeRevenuePaid(format, std::move(handler)) : 0;
}

// Asks Current() directly and not through Network, so unsubscribing after the network is gone
// returns false without an error line.
bool RemoveRevenuePaid(AdFormat format, std::uint64_t id) {
    SimulatedAdNetwork* network = SimulatedAdNetwork::Current();
    return network != nullptr && network->UnsubscribeRevenuePaid(format, id);
}

std::uint64_t AddLoadedRevenue(AdFormat format, QLPAdRevenueReceivedHandler handler) {
    SimulatedAdNetwork* network = Network("loaded-revenue subscription");
    return network != nullptr ? network->SubscribeLoadedRevenue(format, std::move(handler)) : 0;
}

bool RemoveLoadedRevenue(AdFormat format, std::uint64_t id) {
    SimulatedAdNetwork* network = SimulatedAdNetwork::Current();
    return network != nullptr && network->UnsubscribeLoadedRevenue(format, id);
}

bool Ready(AdFormat format) {
    SimulatedAdNetwork* network = SimulatedAdNetwork::Current();
    return network != nullptr && network->IsReady(format);
}

bool Show(AdFormat format, std::string_view location, SimulatedAdNetwork::CloseHandler onClose) {
    SimulatedAdNetwork* network = Network("show");
    if (network == nullptr) {
        // The close handler runs before the return, so a caller gets its result while still inside
        // the show call; AdsManager::ShowAd relies on its inCall flag to hold that result back.
        // The handler is called untested, which holds because both ShowWithILRD methods pass a
        // lambda.
        onClose(false, std::nullopt);
        return false;
    }
    return network->Show(format, location, std::move(onClose));
}

}  // namespace

std::uint64_t QLPInterstitials::AddOnRevenuePaidEvent(QLPRevenuePaidHandler handler) {
    return AddRevenuePaid(AdFormat::Interstitial, std::move(handler));
}
bool QLPInterstitials::RemoveOnRevenuePaidEvent(std::uint64_t id) { return RemoveRevenuePaid(AdFormat::Interstitial, id); }
std::uint64_t QLPInterstitials::AddOnAdRevenueReceivedCallback(QLPAdRevenueReceivedHandler handler) {
    return AddLoadedRevenue(AdFormat::Interstitial, std::move(handler));
}
bool QLPInterstitials::RemoveOnAdRevenueReceivedCallback(std::uint64_t id) { return RemoveLoadedRevenue(AdFormat::Interstitial, id); }
bool QLPInterstitials::ShowWithILRD(std::string_view location, ContinueHandler onContinue) {
    // The network reports a reward flag and revenue data for both formats. The interstitial
    // wrapper drops the flag and passes on only the data, whose presence is then the one sign of
    // success its caller gets.
    return Show(AdFormat::Interstitial, location,
                [onContinue = std::move(onContinue)](bool, const std::optional<QLPILRDData>& data) {
                    // Calling an empty std::function throws std::bad_function_call, so a caller
                    // may pass none and simply hear nothing.
                    if (onContinue) onContinue(data);
                });
}
bool QLPInterstitials::IsReady() { return Ready(AdFormat::Interstitial); }

std::uint64_t QLPRewardedAds::AddOnRevenuePaidEvent(QLPRevenuePaidHandler handler) {
    return AddRevenuePaid(AdFormat::Rewarded, std::move(handler));
}
bool QLPRewardedAds::RemoveOnRevenuePaidEvent(std::uint64_t id) { return RemoveRevenuePaid(AdFormat::Rewarded, id); }
std::uint64_t QLPRewardedAds::AddOnAdRevenueReceivedCallback(QLPAdRevenueReceivedHandler handler) {
    return AddLoadedRevenue(AdFormat::Rewarded, std::move(handler));
}
bool QLPRewardedAds::RemoveOnAdRevenueReceivedCallback(std::uint64_t id) { return RemoveLoadedRevenue(AdFormat::Rewarded, id); }
bool QLPRewardedAds::ShowWithILRD(std::string_view location, ResultHandler onResult) {
    return Show(AdFormat::Rewarded, location,
                [onResult = std::move(onResult)](bool shouldReward, const std::optional<QLPILRDData>& data) {
                    // Both values go through unchanged, so a reward can be granted even when the
                    // revenue data is empty.
                    if (onResult) onResult(shouldReward, data);
                });
}
bool QLPRewardedAds::IsReady() { return Ready(AdFormat::Rewarded); }

}  // namespace tapcast::modules
