#pragma once
// The configuration of all ad offers of an A/B mode.

#include <memory>

namespace tapcast::features {

class ConfigAdMultiRv;  // the multi-reward video offer's own configuration

class ConfigAdOffers {
public:
    // Empty when the multi-reward video offer is not configured.
    std::shared_ptr<ConfigAdMultiRv> AdMultiRv;
};

}  // namespace tapcast::features
