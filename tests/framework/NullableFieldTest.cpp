/*
 * Checks that the flag alone decides whether a NullableField can be read, both in memory and after
 * being stored as JSON.
 */
#include "framework/values/NullableField.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

using plix::NullableField;

TEST(NullableField, ReadingWithoutAValueThrows) {
    const NullableField<int> empty;
    EXPECT_FALSE(empty.HasValue());
    try {
        (void)empty.Value();
        // Without this line a call that returns normally would skip the catch block and the test
        // would pass.
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "_hasValue is false");
    }
}

TEST(NullableField, SettingAValueMakesItReadable) {
    NullableField<std::string> field;
    field.SetValue("x");
    EXPECT_TRUE(field.HasValue());
    EXPECT_EQ(field.Value(), "x");
    EXPECT_EQ(NullableField<int>(4).Value(), 4);
}

TEST(NullableField, JsonKeepsTheFlagAndTheValue) {
    const nlohmann::json full = NullableField<float>(1.5f);
    // 1.5 is exact in both float and double, so the trees compare equal. A value such as 0.1f
    // would not match the parsed 0.1.
    EXPECT_EQ(full, nlohmann::json::parse(R"({"_hasValue": true, "_value": 1.5})"));
    EXPECT_EQ(full.get<NullableField<float>>(), NullableField<float>(1.5f));

    const nlohmann::json none = NullableField<float>();
    EXPECT_EQ(none, nlohmann::json::parse(R"({"_hasValue": false, "_value": 0.0})"));
    EXPECT_FALSE(none.get<NullableField<float>>().HasValue());

    // The stored flag decides: a value stored beside a false flag still cannot be read.
    const auto flagOff = nlohmann::json::parse(R"({"_hasValue": false, "_value": 7})").get<NullableField<int>>();
    EXPECT_THROW((void)flagOff.Value(), std::logic_error);

    // A missing flag is an error and is not read as false.
    EXPECT_THROW(nlohmann::json::parse(R"({"_value": 7})").get<NullableField<int>>(), nlohmann::json::exception);
}
