#pragma once
// The shipped configs are read from the source tree when no test environment names it.

#include <cstdlib>
#include <filesystem>

namespace tapcast::bench {

inline void FindSourceData() {
    if (std::getenv("TAPCAST_SOURCE_DIR") != nullptr) return;
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path();
    setenv("TAPCAST_SOURCE_DIR", root.c_str(), 0);
}

}  // namespace tapcast::bench
