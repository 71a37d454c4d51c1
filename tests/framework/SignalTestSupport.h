#pragma once
// Helpers shared by the signal, systems and scenario tests.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace plixtest {

// Runs `action` and checks that it throws std::logic_error carrying exactly `message`.
template <class F>
void ExpectLogicError(F&& action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "no exception; expected \"" << message << "\"";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
}

// The Id of every live entry, in live order, read through a loop over the pool.
template <class TPool>
std::vector<int> Ids(TPool& pool) {
    std::vector<int> ids;
    for (auto& entry : pool) ids.push_back(entry.Id);
    return ids;
}

}  // namespace plixtest
