/*
 * Turns the enum fields of a paid impression into names and builds its log line from them,
 * refusing numbers that have no name.
 */
#include "modules/ads/AdInfoPaid.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/text/Numbers.h"

namespace tapcast::modules {

namespace {
[[noreturn]] void Unmatched(const char* type, std::int32_t value) {
    throw std::out_of_range(fmt::format("Unmatched {} value: {}", type, value));
}
}  // namespace

std::string AdInfoPaid::GetPlatformName() const {
    switch (Platform) {
        case EPlatform::Max: return "AppLovin";
        case EPlatform::PlayOn: return "PlayOn";
    }
    // Reached when Platform holds a number outside its enumerators, such as a cast 2. With no
    // default label in the switch, compilers can warn when a new enumerator is not handled.
    Unmatched("AdInfoPaid.EPlatform", static_cast<std::int32_t>(Platform));
}

std::string AdInfoPaid::GetFormatName() const {
    switch (AdFormat) {
        case EAdFormat::Rewarded: return "Rewarded";
        case EAdFormat::Interstitial: return "Interstitial";
    }
    Unmatched("EAdFormat", static_cast<std::int32_t>(AdFormat));
}

// Calls both name getters, so an unmatched Platform or AdFormat makes this throw std::out_of_range
// too.
std::string AdInfoPaid::ToString() const {
    // The labels are the log format's own: "Provider" carries the platform, "Platform" the format.
    return fmt::format("AdInfoPaid. AdIdentifier: {}. Network: {}. Placement: {}, Provider: {}, Platform: {}, Revenue: {}",
                       AdIdentifier, Network, Placement, GetPlatformName(), GetFormatName(),
                       platform::Numbers::ToString(Revenue));
}

}  // namespace tapcast::modules
