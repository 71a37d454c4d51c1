/*
 * Checks SafeEnum, which keeps the stored text of an enum value, so a name this build does not
 * know can be loaded and saved again unchanged. IsValid and TryParse test that text silently,
 * while Val and the implicit conversion fall back to the zero member and write a warning when it
 * does not parse. Equality and hashing go by value for valid texts and by the text itself for the
 * others. The console recorders exist to count those warnings, so where one is created or cleared
 * matters.
 */
#include "framework/values/SafeEnum.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/console/Console.h"
#include "platform/serializer/BinarySerializer.h"

namespace safeenumtest {
// The values 3 and 4 are left free, so the tests have numbers that belong to no member. The zero
// member is the one Val falls back to.
PLIX_ENUM(EProduct, int32_t, none = 0, starter_pack = 1, gold_small = 2, gold_big = 5)
PLIX_ENUM(EBits, uint8_t, Zero = 0, A = 1, B = 2, C = 4)
}  // namespace safeenumtest

using namespace safeenumtest;
using plix::SafeEnum;
using tapcast::platform::ConsoleKind;
using tapcast::platform::ConsoleRecorder;

namespace {

// The part in brackets is the stored text, so this constant fits only entries made from
// "removed_pack".
const std::string kWarning = "[plix_editor] parsing failed, backing str: (removed_pack)";

}  // namespace

TEST(SafeEnum, FromValueStoresTheMemberNameOrTheNumber) {
    EXPECT_EQ(SafeEnum<EProduct>(EProduct::gold_big).BackingStr(), "gold_big");
    // A value that is no member is kept as its number and is no more valid than it is once
    // stored and read back.
    const SafeEnum<EProduct> loose(static_cast<EProduct>(3));
    EXPECT_EQ(loose.BackingStr(), "3");
    EXPECT_FALSE(loose.IsValid());
    EXPECT_FALSE(SafeEnum<EProduct>::FromString(loose.BackingStr()).IsValid());
    EXPECT_EQ(loose, SafeEnum<EProduct>::FromString("3"));
    {
        // Val warns for this value, and the recorder catches the warning.
        ConsoleRecorder recorder;
        EXPECT_EQ(loose.Val(), EProduct::none);
    }

    SafeEnum<EProduct> v(EProduct::none);
    v.SetVal(EProduct::starter_pack);
    EXPECT_EQ(v.ToString(), "starter_pack");
    v = EProduct::gold_small;
    EXPECT_EQ(v.BackingStr(), "gold_small");
    EXPECT_EQ(static_cast<EProduct>(v), EProduct::gold_small);
}

TEST(SafeEnum, StoredNamesParseByTheStandardEnumRules) {
    struct Case {
        const char* stored;
        bool valid;
        int value;
    };
    // Spaces around the text and a leading sign are accepted, so " 5 " and "+2" are valid. Letter
    // case counts, and a trailing comma leaves an empty name and fails. "+4" is a well-formed
    // number but no member has it, so it is invalid here, although EnumTryParse alone would accept
    // such a number.
    const Case cases[] = {
        {"gold_big", true, 5},     {" gold_big\t", true, 5}, {"2", true, 2},   {" 5 ", true, 5},
        {"+2", true, 2},           {"Gold_Big", false, 0},   {"", false, 0},   {"removed_pack", false, 0},
        {"+-2", false, 0},         {"2x", false, 0},         {"gold_big,", false, 0},
        // Numbers that no member has: stored by a build that had more members, or damaged.
        {"3", false, 0},           {"-7", false, 0},         {"+4", false, 0}, {"2147483647", false, 0},
    };
    for (const auto& c : cases) {
        const auto v = SafeEnum<EProduct>::FromString(c.stored);
        EXPECT_EQ(v.IsValid(), c.valid) << '"' << c.stored << '"';
        // Created after the IsValid check, so the count below covers Val alone.
        ConsoleRecorder recorder;
        EXPECT_EQ(static_cast<int>(v.Val()), c.value) << '"' << c.stored << '"';
        EXPECT_EQ(recorder.Texts(ConsoleKind::Warning).size(), c.valid ? 0u : 1u) << '"' << c.stored << '"';
    }
    // No single member has the value 5, but it is made of the named members A (1) and C (4), so
    // the combination is valid.
    EXPECT_EQ(SafeEnum<EBits>::FromString("A, C").Val(), static_cast<EBits>(5));
}

TEST(SafeEnum, UnknownStoredNameIsInvalidFromTheFirstCallAndValWarnsEachTime) {
    ConsoleRecorder recorder;
    const auto stale = SafeEnum<EProduct>::FromString("removed_pack");
    EXPECT_FALSE(stale.IsValid());
    EXPECT_FALSE(stale.TryParse());
    EXPECT_TRUE(recorder.Texts(ConsoleKind::Warning).empty()) << "IsValid must not warn";

    EXPECT_EQ(stale.Val(), EProduct::none);
    // The implicit conversion goes through the same path as Val, so it adds the second of the two
    // warnings expected below.
    const EProduct converted = stale;
    EXPECT_EQ(converted, EProduct::none);
    EXPECT_EQ(recorder.Texts(ConsoleKind::Warning), (std::vector<std::string>{kWarning, kWarning}));
    EXPECT_EQ(stale.BackingStr(), "removed_pack");

    // Code that checks IsValid first skips such entries without a warning.
    recorder.Clear();
    // The copy of the stale entry in the middle shows that one unknown name does not disturb its
    // neighbours.
    const std::vector<SafeEnum<EProduct>> bought = {
        SafeEnum<EProduct>::FromString("gold_small"), stale, SafeEnum<EProduct>::FromString("starter_pack")};
    std::vector<EProduct> kept;
    for (const auto& id : bought)
        if (id.IsValid()) kept.push_back(id);
    EXPECT_EQ(kept, (std::vector<EProduct>{EProduct::gold_small, EProduct::starter_pack}));
    EXPECT_TRUE(recorder.Texts(ConsoleKind::Warning).empty());
}

TEST(SafeEnum, AValueReadBackKeepsTheMemberName) {
    const std::vector<SafeEnum<EProduct>> saved = {SafeEnum<EProduct>(EProduct::gold_big),
                                                   SafeEnum<EProduct>::FromString("removed_pack")};
    const nlohmann::json tree = saved;
    // Entries are stored as their bare texts, not as numbers or objects.
    EXPECT_EQ(tree, nlohmann::json::parse(R"(["gold_big", "removed_pack"])"));

    // Through the binary serializer, as the save does.
    const auto bytes = tapcast::platform::Serialize(tree);
    const auto decoded = tapcast::platform::DeserializeBinary(bytes, nullptr);
    ASSERT_TRUE(decoded.has_value());
    const auto loaded = decoded->get<std::vector<SafeEnum<EProduct>>>();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].BackingStr(), "gold_big");
    EXPECT_EQ(loaded[0].Val(), EProduct::gold_big);
    EXPECT_EQ(loaded[1].BackingStr(), "removed_pack");
    EXPECT_FALSE(loaded[1].IsValid());
    EXPECT_EQ(nlohmann::json(loaded), tree) << "a stale name is saved again unchanged";

    SafeEnum<EProduct> target(EProduct::gold_big);
    // Only a JSON string is accepted. A number is a type error, even 5, which is the value of
    // gold_big.
    EXPECT_THROW(nlohmann::json(5).get_to(target), nlohmann::json::type_error);
}

TEST(SafeEnum, DefaultIsAnEmptyInvalidName) {
    const SafeEnum<EProduct> empty;
    EXPECT_EQ(empty.BackingStr(), "");
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty, SafeEnum<EProduct>::FromString(""));
    // An empty name falls back to the zero member when read, but it must not compare equal to it,
    // or an unset entry would look like a stored "none".
    EXPECT_NE(empty, SafeEnum<EProduct>(EProduct::none));
}

TEST(SafeEnum, EqualityAndHashAgree) {
    using S = SafeEnum<EProduct>;
    struct Case {
        S a;
        S b;
        bool equal;
        const char* why;
    };
    // The rows cover valid against valid, invalid against invalid and valid against invalid. The
    // last kind is never equal, even where Val would give the same zero member for both.
    const Case cases[] = {
        {S(EProduct::gold_small), S::FromString("gold_small"), true, "same member"},
        {S(EProduct::gold_small), S::FromString("2"), true, "name and number of one member"},
        {S::FromString(" gold_small"), S::FromString("gold_small"), true, "valid: by value, not by text"},
        {S(EProduct::gold_small), S(EProduct::gold_big), false, "different members"},
        {S::FromString("old_a"), S::FromString("old_b"), false, "two different unknown names"},
        {S::FromString("old_a"), S::FromString("old_a"), true, "one unknown name twice"},
        {S::FromString("old_a"), S(EProduct::none), false, "unknown name vs the zero member"},
        {S::FromString("old_a"), S::FromString("none"), false, "unknown name vs the stored zero member"},
        {S::FromString(""), S(EProduct::none), false, "empty name vs the zero member"},
    };
    ConsoleRecorder recorder;
    for (const auto& c : cases) {
        // Fresh copies each time: comparing must not depend on who parsed first.
        EXPECT_EQ(S(c.a) == S(c.b), c.equal) << c.why;
        EXPECT_EQ(S(c.b) == S(c.a), c.equal) << c.why;
        EXPECT_EQ(S(c.a) != S(c.b), !c.equal) << c.why;
        // Equal objects must share a hash, or an unordered_set would hold duplicates. Different
        // objects may collide, so nothing is asked of them.
        if (c.equal) {
            EXPECT_EQ(std::hash<S>{}(S(c.a)), std::hash<S>{}(S(c.b))) << c.why;
        }
    }
    EXPECT_TRUE(recorder.Texts(ConsoleKind::Warning).empty()) << "comparing never reads Val";

    EXPECT_TRUE(S(EProduct::gold_big) == EProduct::gold_big);
    EXPECT_TRUE(EProduct::gold_big == S::FromString("gold_big"));
    EXPECT_FALSE(S::FromString("old_a") == EProduct::none);

    const std::unordered_set<S> set = {S::FromString("old_a"), S::FromString("old_b"), S(EProduct::none),
                                       S::FromString("0"), S::FromString("old_a")};
    // Five entries leave three: "0" is the same member as none, and the second "old_a" repeats the
    // first.
    EXPECT_EQ(set.size(), 3u);
    // Found by value: the set may hold this member as the text "0" or "none", depending on which
    // was inserted first.
    EXPECT_TRUE(set.contains(S::FromString("none")));
    EXPECT_FALSE(set.contains(S::FromString("old_c")));
}
