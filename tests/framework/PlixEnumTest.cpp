/*
 * Checks the name tables that the enum macros build, and the conversions between text and value
 * that rely on them.
 */
#include "framework/values/PlixEnum.h"

#include <gtest/gtest.h>

namespace enumtest {
// Blue has no number of its own and follows Green, so the table must give it 5.
PLIX_ENUM(EColour, int32_t, Red, Green = 4, Blue)
PLIX_ENUM(EFlags, uint8_t, None = 0, A = 1, B = 2, C = 4)

enum class ELegacy : int { X = 7, Y = 9 };
PLIX_ENUM_NAMES(ELegacy, X = 7, Y = 9)
}  // namespace enumtest

using namespace enumtest;

TEST(PlixEnum, MembersKeepDeclarationOrderNamesAndValues) {
    const auto& entries = plix::EnumEntries<EColour>();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "Red");
    EXPECT_EQ(static_cast<int>(entries[1].value), 4);
    EXPECT_EQ(entries[2].name, "Blue");
    EXPECT_EQ(static_cast<int>(entries[2].value), 5);
    EXPECT_EQ(plix::EnumTypeName<EColour>(), "EColour");
    EXPECT_EQ(plix::EnumToString(ELegacy::Y), "Y");
}

TEST(PlixEnum, ToStringFallsBackToTheNumber) {
    EXPECT_EQ(plix::EnumToString(EColour::Green), "Green");
    EXPECT_EQ(plix::EnumToString(static_cast<EColour>(-3)), "-3");
}

TEST(PlixEnum, ParseFollowsTheStandardTextRules) {
    struct Case { const char* text; bool ok; int value; };
    const Case cases[] = {
        {"Green", true, 4}, {"  Blue ", true, 5}, {"green", false, 0}, {"", false, 0},
        {"12", true, 12},   {"-1", true, -1},     {"+4", true, 4},     {"4x", false, 0},
        {"Purple", false, 0},
    };
    for (const auto& c : cases) {
        EColour v{};
        EXPECT_EQ(plix::EnumTryParse(c.text, v), c.ok) << c.text;
        // After a failed parse the output must be zero. "12" succeeds although no member has that
        // value, since numbers are not checked against the members here.
        EXPECT_EQ(static_cast<int>(v), c.value) << c.text;
    }
    EFlags f{};
    ASSERT_TRUE(plix::EnumTryParse("A, C", f));
    // Names in a list are combined by bits: A is 1 and C is 4, giving 5. One unknown name makes
    // the whole list fail.
    EXPECT_EQ(static_cast<int>(f), 5);
    EXPECT_FALSE(plix::EnumTryParse("A, D", f));
}
