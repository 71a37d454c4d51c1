#pragma once
// Fault tables for the config readers: one field of a valid file replaced by a wrong value,
// and the text its error must hold.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace tapcast::features::test {

inline std::string ErrorOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

struct FaultCase {
    const char* field;
    nlohmann::json value;
    const char* expected;
};

inline void ExpectFaults(const nlohmann::json& valid, std::initializer_list<FaultCase> cases, const char* file,
                         const std::function<void(const nlohmann::json&)>& load) {
    for (const FaultCase& c : cases) {
        nlohmann::json j = valid;
        j[c.field] = c.value;
        const std::string error = ErrorOf([&] { load(j); });
        EXPECT_NE(error.find(file), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.field << ": " << error;
    }
}

// A file of the default A/B mode as shipped.
inline nlohmann::json ReadShippedConfig(const std::string& name) {
    const char* root = std::getenv("TAPCAST_SOURCE_DIR");
    const std::string path = std::string(root != nullptr ? root : ".") + "/data/configs/Ab18Main/" + name;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace tapcast::features::test
