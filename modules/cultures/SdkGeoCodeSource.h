#pragma once
// The country as the publisher SDK reports it (its analytics facade's geo code).

#include "modules/cultures/IGeoCodeSource.h"

namespace tapcast::modules {

class SdkGeoCodeSource final : public IGeoCodeSource {
public:
    // Holds no state: one instance serves every caller.
    static SdkGeoCodeSource& Instance();
    void GetGeoCodeWhenReady(GeoCodeCallback onCode) override;
};

}  // namespace tapcast::modules
