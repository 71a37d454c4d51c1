#pragma once
// The area settings of an A/B mode (ConfigsContext::Area). Remote tuning forces postponed
// relocation on and then lets its key decide. The feature's other fields join this one in
// the asset's order.

namespace tapcast::features {

class ConfigArea {
public:
    bool IsPostponedAreaRelocateEnabled = false;  // relocation waits on a timer
};

}  // namespace tapcast::features
