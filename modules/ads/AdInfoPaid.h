#pragma once
// One paid ad impression, as the ads manager hands it to its EvPaid subscribers.

#include <cstdint>
#include <string>

#include "modules/ads/EAdFormat.h"

namespace tapcast::modules {

class AdInfoPaid {
public:
    enum class EPlatform : std::int32_t { Max = 0, PlayOn = 1 };

    AdInfoPaid() = default;

    std::string AdIdentifier;       // the format's ad unit id
    std::string Network;            // the network that filled the impression
    std::string Placement = "NA";
    double Revenue = 0;
    EPlatform Platform = EPlatform::Max;
    EAdFormat AdFormat = EAdFormat::Rewarded;

    // "AppLovin" / "PlayOn"; std::out_of_range for any other value.
    std::string GetPlatformName() const;
    // "Rewarded" / "Interstitial"; std::out_of_range for any other value.
    std::string GetFormatName() const;
    // The text form for logs.
    std::string ToString() const;

    bool operator==(const AdInfoPaid&) const = default;
};

}  // namespace tapcast::modules
