#pragma once
// Who tells the cultures module the player's country: the publisher SDK's geo code. The SDK
// facade implements it; tests script it.

#include <functional>
#include <string_view>

namespace tapcast::modules {

class IGeoCodeSource {
public:
    using GeoCodeCallback = std::function<void(std::string_view code)>;

    virtual ~IGeoCodeSource() = default;
    // Calls `onCode` once, on the main thread, when the geo code is known ("US"; "" or "NONE"
    // when the service has none). It may never call it.
    virtual void GetGeoCodeWhenReady(GeoCodeCallback onCode) = 0;
};

}  // namespace tapcast::modules
