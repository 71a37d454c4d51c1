#pragma once

#include <vector>

#include "modules/payments/GameProduct.h"

namespace tapcast::modules {

class PaymentsManagerConfig {
public:
    std::vector<GameProduct> Products;
    bool IsProduction = false;  // true: the store provider; false: the dummy provider
    float DummyProcessTimeSec = 0.0f;
    bool ShouldIgnoreRestoredPurchases = false;  // only reported by the store provider
};

}  // namespace tapcast::modules
