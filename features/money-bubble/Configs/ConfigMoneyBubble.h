#pragma once
// The money bubble settings of an A/B mode (ConfigsContext::MoneyBubble). Remote tuning
// forces golden bubbles on and then lets its key decide. The feature's other fields join
// this one in the asset's order.

namespace tapcast::features {

class ConfigMoneyBubble {
public:
    bool IsGoldenBubbleEnabled = false;  // golden bubbles may appear
};

}  // namespace tapcast::features
