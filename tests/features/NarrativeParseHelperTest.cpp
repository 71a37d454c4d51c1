// The scene-action grammar: what each well-formed action hands its callback, and the exact
// text of each malformed one, with the callbacks there and without them.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "features/narrative/NarrativeParseHelper.h"
#include "tests/fuzz/NarrativeActionFuzz.h"

namespace tapcast::features::test {
namespace {

// Every call as one line.
struct Recorder {
    // Kept in call order, so a test can compare both what was called and how often.
    std::vector<std::string> calls;

    // The lambdas capture this recorder, so it must stay alive and in place for as long as the
    // returned callbacks are used. The arguments are views, so each call is formatted into a
    // string of its own at once.
    NarrativeParseCallbacks All() {
        NarrativeParseCallbacks c;
        c.OnEmotion = [this](std::string_view p, std::string_view e) { calls.push_back(fmt::format("emotion {}|{}", p, e)); };
        c.OnPos = [this](std::string_view p, std::string_view pos) { calls.push_back(fmt::format("pos {}|{}", p, pos)); };
        c.OnClothViaName = [this](std::string_view p, std::string_view n) { calls.push_back(fmt::format("clothes {}|{}", p, n)); };
        // The # sets an index apart from a name: clothes given by the name 3 would be recorded as
        // boy|3, by index as boy|#3.
        c.OnClothViaIndex = [this](std::string_view p, int i) { calls.push_back(fmt::format("clothes {}|#{}", p, i)); };
        c.OnSpeak = [this](std::span<const std::string_view> ids) { calls.push_back(fmt::format("speak {}", fmt::join(ids, ","))); };
        c.OnCurtains = [this](bool on) { calls.push_back(fmt::format("curtains {}", on ? "on" : "off")); };
        c.OnProp = [this](std::string_view p, bool on) { calls.push_back(fmt::format("prop {}|{}", p, on ? "on" : "off")); };
        return c;
    }
};

// Turns the outcome of a parse into a string that can be compared. Only NarrativeParseError is
// caught; any other exception type escapes and fails the test.
std::string ErrorOf(std::string_view action, const NarrativeParseCallbacks& callbacks) {
    try {
        NarrativeParseHelper::Parse(action, callbacks);
    } catch (const NarrativeParseError& e) {
        return e.Text();
    }
    return "no error";
}

TEST(NarrativeParseHelperTest, AWellFormedActionCallsTheCallbackOfItsTypeOnce) {
    struct Case {
        const char* action;
        const char* call;  // "" for none
    };
    // Parts are split at underscores. For em the parts after the person are joined again and
    // upper-cased, for pos and cl-folder joined as they are, so pos_boy_l_2 gives l_2. If they are
    // absent the callback gets an empty text, not an error. Parts after a clothes index or an
    // on/off word are ignored. The German sample is written as two literals because the hex escape
    // would otherwise swallow the letters d and e.
    const Case cases[] = {
        {"em_girl_very_happy", "emotion girl|VERY_HAPPY"},
        {"em_girl", "emotion girl|"},
        {"em_Girl_Happy", "emotion Girl|HAPPY"},  // the person id keeps its case
        {"em__happy", "emotion |HAPPY"},
        {"em_girl_sehr_m\xc3\xbc" "de_i", "emotion girl|SEHR_M\xc3\xbc" "DE_I"},  // ASCII only, whatever the locale
        {"pos_boy_l_2", "pos boy|l_2"},
        {"pos_boy", "pos boy|"},
        {"cl-folder_boy_suit_red", "clothes boy|suit_red"},
        {"cl-atts_boy_3_x", "clothes boy|#3"},
        {"cl-atts_boy_-2", "clothes boy|#-2"},
        {"cl-atts_boy_+7", "clothes boy|#7"},
        {"cl-atts_boy_007", "clothes boy|#7"},
        {"cl-atts_boy_2147483647", "clothes boy|#2147483647"},
        {"cl-atts_boy_-2147483648", "clothes boy|#-2147483648"},
        {"speak_no", "speak no"},
        {"speak_girl_boy", "speak girl,boy"},
        {"speak", "speak "},
        {"speak__girl", "speak ,girl"},
        {"curtains_on", "curtains on"},
        {"curtains_off", "curtains off"},
        {"curtains_on_now", "curtains on"},
        {"prop_lamp_on", "prop lamp|on"},
        {"prop_lamp_off_x", "prop lamp|off"},
        {"", ""},
    };
    for (const Case& c : cases) {
        Recorder r;
        EXPECT_EQ(ErrorOf(c.action, r.All()), "no error") << c.action;
        // An empty call text means that no callback may run, which holds for the empty action
        // alone. A bare "speak" does call its callback, with no ids, and is recorded as "speak "
        // with the trailing space.
        const std::vector<std::string> expected = *c.call == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.call};
        EXPECT_EQ(r.calls, expected) << c.action;
    }
}

TEST(NarrativeParseHelperTest, AMalformedActionGivesOneErrorNamingItAndWhatIsWrong) {
    struct Case {
        const char* action;
        const char* withCallbacks;     // the reason with every callback there
        // Parsing without callbacks is not a full validation: cl-atts_boy_3x passes quietly there,
        // because the index is converted only for a callback that wants it.
        const char* withoutCallbacks;  // with none: "" when the parse ends quietly
    };
    // The range cases sit one step beyond the int limits that the well-formed table accepts:
    // 2147483647 is read, 2147483648 is refused. Out of range and not an integer are separate
    // reasons.
    const Case cases[] = {
        // unknown or wrongly cased types
        {"dance_girl", "action type is unknown", "action type is unknown"},
        {"Em_girl_happy", "action type is unknown", "action type is unknown"},
        {"POS_boy_l1", "action type is unknown", "action type is unknown"},
        {"Curtains_on", "action type is unknown", "action type is unknown"},
        {"_girl", "action type is unknown", "action type is unknown"},
        {"em girl", "action type is unknown", "action type is unknown"},
        // missing parts: only a callback that is there reads them
        {"em", "part 1 is missing", ""},
        {"pos", "part 1 is missing", ""},
        {"cl-folder", "part 1 is missing", ""},
        {"cl-atts", "part 1 is missing", ""},
        {"cl-atts_boy", "part 2 is missing", ""},
        // the on/off words are checked in every pass
        {"curtains", "part 1 is missing", "part 1 is missing"},
        {"prop", "part 1 is missing", "part 1 is missing"},
        {"prop_lamp", "part 2 is missing", "part 2 is missing"},
        {"curtains_maybe", "on or off expected, not 'maybe'", "on or off expected, not 'maybe'"},
        {"curtains_ON", "on or off expected, not 'ON'", "on or off expected, not 'ON'"},
        {"curtains_", "on or off expected, not ''", "on or off expected, not ''"},
        {"prop_lamp_onn", "on or off expected, not 'onn'", "on or off expected, not 'onn'"},
        // the clothes index: a whole decimal int, a sign allowed, in range
        {"cl-atts_boy_3x", "'3x' is not an integer", ""},
        {"cl-atts_boy_", "'' is not an integer", ""},
        {"cl-atts_boy_-", "'-' is not an integer", ""},
        {"cl-atts_boy_+-3", "'+-3' is not an integer", ""},
        {"cl-atts_boy_0x1F", "'0x1F' is not an integer", ""},
        {"cl-atts_boy_ 3", "' 3' is not an integer", ""},
        {"cl-atts_boy_1.5", "'1.5' is not an integer", ""},
        {"cl-atts_boy_2147483648", "'2147483648' is out of the int range", ""},
        {"cl-atts_boy_-2147483649", "'-2147483649' is out of the int range", ""},
        {"cl-atts_boy_99999999999999999999", "'99999999999999999999' is out of the int range", ""},
    };
    for (const Case& c : cases) {
        Recorder r;
        EXPECT_EQ(ErrorOf(c.action, r.All()), fmt::format("failed to parse {}, {}", c.action, c.withCallbacks));
        // The fault must be found before the callback runs, so a malformed action leaves no
        // half-done effect behind.
        EXPECT_EQ(r.calls, std::vector<std::string>{}) << c.action;
        const std::string without =
            *c.withoutCallbacks == '\0' ? "no error" : fmt::format("failed to parse {}, {}", c.action, c.withoutCallbacks);
        EXPECT_EQ(ErrorOf(c.action, {}), without);
    }
}

TEST(NarrativeParseHelperTest, ACallbacksOwnErrorComesOutWrappedWithItsText) {
    NarrativeParseCallbacks c;
    c.OnPos = [](std::string_view person, std::string_view) {
        throw std::runtime_error("person " + std::string(person) + " is not acting in scene");
    };
    // Throws an int, which has no what() to quote, so the parser has to supply a text of its own.
    c.OnProp = [](std::string_view, bool) { throw 7; };
    c.OnSpeak = [](std::span<const std::string_view>) {
        // A parse inside a callback fails with its own complete text, and the outer parse puts its
        // prefix before it, so the message names both actions from the outside in.
        NarrativeParseHelper::Parse("dance", {});
    };
    EXPECT_EQ(ErrorOf("pos_ghost_l1", c), "failed to parse pos_ghost_l1, person ghost is not acting in scene");
    EXPECT_EQ(ErrorOf("prop_lamp_on", c), "failed to parse prop_lamp_on, an error that is not an exception");
    EXPECT_EQ(ErrorOf("speak_girl", c), "failed to parse speak_girl, failed to parse dance, action type is unknown");
    // what() holds the same text, for the logs.
    try {
        // Catching std::runtime_error also pins the base class: a parse error not derived from it
        // would escape and fail the test.
        NarrativeParseHelper::Parse("pos_ghost_l1", c);
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "failed to parse pos_ghost_l1, person ghost is not acting in scene");
    }
}

TEST(NarrativeParseHelperTest, ConcatPartsJoinsFromAnIndexToTheEnd) {
    const std::vector<std::string_view> parts = {"em", "girl", "very", "", "happy"};
    EXPECT_EQ(NarrativeParseHelper::ConcatParts(parts, 0), "em_girl_very__happy");
    // The empty part between "very" and "happy" is kept and shows as a double underscore.
    EXPECT_EQ(NarrativeParseHelper::ConcatParts(parts, 2), "very__happy");
    EXPECT_EQ(NarrativeParseHelper::ConcatParts(parts, 4), "happy");
    EXPECT_EQ(NarrativeParseHelper::ConcatParts(parts, 5), "");
    // A start index beyond the end is allowed and gives an empty text, the same as an index equal
    // to the size.
    EXPECT_EQ(NarrativeParseHelper::ConcatParts(parts, 9), "");
    EXPECT_EQ(NarrativeParseHelper::ConcatParts({}, 0), "");
}

// The seeded fuzz run (the sanitizer build runs it too): every kind of input against every set
// of callbacks; only the parse error, with its text, may come out.
TEST(NarrativeParseHelperTest, AHundredThousandSeededInputsReturnOrThrowOnlyTheParseError) {
    constexpr int kInputs = 100000;
    const auto sets = fuzz::NarrativeCallbackSets();
    // The fixed seed yields the same inputs in every run, so a failure can be reproduced.
    fuzz::NarrativeActionInputs source(20261227);
    std::vector<std::string> failures;
    // Indexed by the kind of the last input cast to int, so its size has to match the number of
    // kinds.
    int byKind[3] = {};
    int parsed = 0;
    int refused = 0;
    for (int i = 0; i < kInputs; ++i) {
        const std::string input = source.Next();
        ++byKind[static_cast<int>(source.LastKind())];
        // An empty string from the probe means that the input behaved with every set of callbacks.
        if (const std::string failure = fuzz::ProbeNarrativeAction(input, sets); !failure.empty()) {
            // Five samples are enough to read in a report. The {:?} format quotes and escapes the
            // input, so control characters stay visible.
            if (failures.size() < 5) failures.push_back(fmt::format("{:?}: {}", input, failure));
            continue;
        }
        // The input is parsed once more, with the first set only, to count it as accepted or
        // refused. Inputs that failed the probe never get here and count as neither.
        ErrorOf(input, sets[0].callbacks) == "no error" ? ++parsed : ++refused;
    }
    // Comparing with an empty list, rather than testing for emptiness, makes gtest print the kept
    // samples.
    EXPECT_EQ(failures, std::vector<std::string>{});
    // An even split over three kinds would be about 33,333 inputs each, so the bound of 25,000
    // catches a kind that has become rare.
    for (const int n : byKind) EXPECT_GT(n, kInputs / 4);
    // Both outcomes are reached often, so the run is not all noise.
    EXPECT_GT(parsed, kInputs / 20);
    // The bound is 5,000 of the 100,000 inputs, the same as for the parsed ones.
    EXPECT_GT(refused, kInputs / 20);
}

}  // namespace
}  // namespace tapcast::features::test
