/*
 * Gives each test its own loaded tables and makes them the current ones for as long as the fixture
 * lives, then puts the former ones back.
 */
#pragma once
// The localisation tables of the test data (tests/data/u/localization), as the current ones.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/localization/Localization.h"

namespace tapcast::testing {

// Without TAPCAST_SOURCE_DIR the path is relative, so the tests must then run from the source
// root.
inline std::filesystem::path LocalizationFixtureFolder() {
    const char* source = std::getenv("TAPCAST_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "tests" / "data" / "u" / "localization";
}

class LocalizationFixture : public ::testing::Test {
protected:
    LocalizationFixture() {
        // Read before MakeCurrent, or it would point at this fixture's own tables and nothing
        // would be restored.
        previous = platform::Localization::Current();
        tables.MakeCurrent();
        const std::string error = tables.LoadFrom(LocalizationFixtureFolder());
        EXPECT_EQ(error, "");
    }
    ~LocalizationFixture() override {
        if (previous != nullptr) previous->MakeCurrent();
    }

    platform::Localization* previous = nullptr;
    platform::Localization tables;
};

}  // namespace tapcast::testing
