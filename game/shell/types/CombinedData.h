#pragma once

#include <cstdint>

namespace tapcast::shell {

// The one-int payload that screen commands carry to the systems that fill the screen.
struct CombinedData {
    int32_t Int = 0;

    friend bool operator==(const CombinedData&, const CombinedData&) = default;
};

}  // namespace tapcast::shell
