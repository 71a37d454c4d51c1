#pragma once
// The offline income settings of an A/B mode (ConfigsContext::Offline). Remote tuning may
// override the field below. The feature's other fields join it in the asset's order.

namespace tapcast::features {

class ConfigOffline {
public:
    bool EnableOfflineSubs = false;  // also pay subscribers for the seconds away
};

}  // namespace tapcast::features
