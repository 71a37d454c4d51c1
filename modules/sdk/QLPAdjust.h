#pragma once
// Attribution events of the publisher SDK (no revenue); parameters as JSON text.

#include <string_view>

#include "modules/sdk/QLPTypes.h"

namespace tapcast::modules {

class QLPAdjust {
public:
    // `token` may be empty (the game's table lacks one); the event is still sent.
    static void LogEvent(std::string_view token, const QLPParams& params = {});
};

}  // namespace tapcast::modules
