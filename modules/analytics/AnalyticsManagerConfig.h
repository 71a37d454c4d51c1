#pragma once

namespace tapcast::modules {

// Start-up copies the game context's tester flag into it; the analytics base does not read it.
struct AnalyticsManagerConfig {
    bool IsTester = false;
};

}  // namespace tapcast::modules
