// The reference texts of numbers, times, prices and tags as one table, checked as they are
// and again under a comma-decimal global locale.

#include <clocale>
#include <cstdio>
#include <functional>
#include <limits>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/shell/texts/StrHelper.h"
#include "game/shell/texts/StrNumbExtension.h"

namespace tapcast::shell {
namespace {

// The text is a function, so the conversion runs when ExpectAll walks the table and not while the
// table is built. The call string is just the label printed when a row fails.
struct Example {
    std::string call;
    std::function<std::string()> text;
    std::string expected;
};

// Takes a float, so whole literals in the table such as 1234 are converted first and test the
// float form of StrNumb.
std::string Numb(float num, int fracCount, bool zeroShrink = true) {
    return StrNumbExtension::StrNumb(num, fracCount, zeroShrink);
}

// Builds the table anew on each call: hand-written rows first, then five generated rows for each
// of twelve suffixes. Both tests use it, so a row added here is checked under both locales.
std::vector<Example> WorkedExamples() {
    using S = StrNumbExtension;
    using H = StrHelper;
    // The lambdas below read this without capturing it. That works because it is constexpr and
    // Numb takes its argument by value; binding it to a reference would need a capture.
    constexpr float FLOAT_MAX = std::numeric_limits<float>::max();
    // Worth tracing: 10500 with no fraction digits gives 10K, as 10.5 is cut, while 12.96 at one
    // digit rounds to 13.0 and loses the zero. 1005 shrinks to 1K, but 1050 keeps a zero as 1.0K.
    // 9000 s is 2.5 h and 150 s is 2.5 min, and both tie to the even 2. StrTimeHM cuts instead, so
    // 3599.9 s stays in minute 59. A price of 150.2 goes up to 151, while the rounded form may go
    // down, 57.3 to 56.99.
    std::vector<Example> examples = {
        // Number texts.
        {"StrNumb(1234, 1)", [] { return Numb(1234, 1); }, "1.2K"},
        {"StrNumb(1000, 1)", [] { return Numb(1000, 1); }, "1K"},
        {"StrNumb(1000, 1, no shrink)", [] { return Numb(1000, 1, false); }, "1.0K"},
        {"StrNumb(1005, 1)", [] { return Numb(1005, 1); }, "1K"},
        {"StrNumb(1050, 1)", [] { return Numb(1050, 1); }, "1.0K"},
        {"StrNumb(1500, 1)", [] { return Numb(1500, 1); }, "1.5K"},
        {"StrNumb(1299, 1) cuts off", [] { return Numb(1299, 1); }, "1.2K"},
        {"StrNumb(12345, 1)", [] { return Numb(12345, 1); }, "12.3K"},
        {"StrNumb(123456, 1)", [] { return Numb(123456, 1); }, "123.4K"},
        {"StrNumb(1234567, 1)", [] { return Numb(1234567, 1); }, "1.2M"},
        {"StrNumb(2000500, 2, no shrink)", [] { return Numb(2000500, 2, false); }, "2.00M"},
        {"StrNumb(2050000, 2)", [] { return Numb(2050000, 2); }, "2.05M"},
        {"StrNumb(1990, 2)", [] { return Numb(1990, 2); }, "1.99K"},
        {"StrNumb(1900, 2)", [] { return Numb(1900, 2); }, "1.9K"},
        {"StrNumb(10500, 0)", [] { return Numb(10500, 0); }, "10K"},
        {"StrNumb(-1500, 1)", [] { return Numb(-1500, 1); }, "-1.5K"},
        {"StrNumb(999.96, 1) rounds below 1000", [] { return Numb(999.96f, 1); }, "1000"},
        // Ranks from 10 on have two letters of their own: 10^30 is "aa", 10^33 "ab", 10^36 "ac".
        {"StrNumb(1e30, 1)", [] { return Numb(1e30f, 1); }, "1aa"},
        {"StrNumb(2.5e33, 1) stored slightly less", [] { return Numb(2.5e33f, 1); }, "2.4ab"},
        {"StrNumb(largest float, 1)", [] { return Numb(FLOAT_MAX, 1); }, "340.2ac"},
        {"StrNumb(+inf, 1)", [] { return Numb(std::numeric_limits<float>::infinity(), 1); }, "340.2ac"},

        // At most three significant digits.
        {"StrNumbLength3(1234, 2)", [] { return S::StrNumbLength3(1234.0f, 2); }, "1.23K"},
        {"StrNumbLength3(12345, 2)", [] { return S::StrNumbLength3(12345.0f, 2); }, "12.3K"},
        {"StrNumbLength3(123456, 2)", [] { return S::StrNumbLength3(123456.0f, 2); }, "123K"},
        {"StrNumbLength3(1234567, 2)", [] { return S::StrNumbLength3(1234567.0f, 2); }, "1.23M"},
        {"StrNumbLength3(5.678, 2)", [] { return S::StrNumbLength3(5.678f, 2); }, "5.68"},
        {"StrNumbLength3(56.78, 2)", [] { return S::StrNumbLength3(56.78f, 2); }, "56.8"},
        {"StrNumbLength3(567.8, 2)", [] { return S::StrNumbLength3(567.8f, 2); }, "568"},
        {"StrNumbLength3(1299, 1) cuts off", [] { return S::StrNumbLength3(1299.0f, 1); }, "1.2K"},
        {"StrNumbLength3(12.96, 1) rounds", [] { return S::StrNumbLength3(12.96f, 1); }, "13"},
        {"StrNumbLength3(int 567, 2)", [] { return S::StrNumbLength3(567, 2); }, "567"},

        // Time texts.
        {"StrTimeHMS(3725.4)", [] { return H::StrTimeHMS(3725.4f); }, "01:02:05"},
        {"StrTimeHMS(59.6)", [] { return H::StrTimeHMS(59.6f); }, "00:01:00"},
        {"StrTimeHMS(59.5) ties to even", [] { return H::StrTimeHMS(59.5f); }, "00:01:00"},
        {"StrTimeHMS(58.5) ties to even", [] { return H::StrTimeHMS(58.5f); }, "00:00:58"},
        {"StrTimeHMS(100 h)", [] { return H::StrTimeHMS(360000.0f); }, "100:00:00"},
        {"StrTimeMS(4000)", [] { return H::StrTimeMS(4000.0f); }, "66:40"},
        {"StrTimeHM(3599.9) cuts off", [] { return H::StrTimeHM(3599.9f); }, "00:59"},
        {"StrTimeHours(9000) ties to even", [] { return H::StrTimeHours(9000.0f); }, "2"},
        {"StrTimeMins(150) ties to even", [] { return H::StrTimeMins(150.0f); }, "2"},
        {"StrTimeUnits(61, plural)", [] { return H::StrTimeUnits(61.0f, true); }, "1 MIN"},
        {"StrTimeUnits(300, plural)", [] { return H::StrTimeUnits(300.0f, true); }, "5 MINS"},
        {"StrTimeUnits(7200, plural)", [] { return H::StrTimeUnits(7200.0f, true); }, "2 H"},
        {"StrTimeUnits(10800, plural)", [] { return H::StrTimeUnits(10800.0f, true); }, "3 H"},
        {"StrTimeUnits(86400, plural)", [] { return H::StrTimeUnits(86400.0f, true); }, "1 DAY"},
        {"IntToTwoDigitStr(7)", [] { return H::IntToTwoDigitStr(7); }, "07"},

        // Price texts.
        {"StrDonatePrice(4.99)", [] { return H::StrDonatePrice(4.99); }, "4.99"},
        {"StrDonatePrice(5.0004)", [] { return H::StrDonatePrice(5.0004); }, "5"},
        {"StrDonatePrice(150.2)", [] { return H::StrDonatePrice(150.2); }, "151"},
        {"StrDonatePrice(25000.5)", [] { return H::StrDonatePrice(25000.5); }, "25K"},
        {"StrDonatePriceRounded(2.35)", [] { return H::StrDonatePriceRounded(2.35); }, "2.39"},
        {"StrDonatePriceRounded(4.3)", [] { return H::StrDonatePriceRounded(4.3); }, "4.49"},
        {"StrDonatePriceRounded(57.3)", [] { return H::StrDonatePriceRounded(57.3); }, "56.99"},
        {"StrDonatePriceRounded(234)", [] { return H::StrDonatePriceRounded(234); }, "229"},
        {"StrDonatePriceRounded(2345)", [] { return H::StrDonatePriceRounded(2345); }, "2299"},

        // Tags.
        {"SizedInUI", [] { return H::SizedInUI("1.2K", 40); }, "<size=40>1.2K</size>"},
        {"SizedPercentInUI", [] { return H::SizedPercentInUI("x2", 80); }, "<size=80%>x2</size>"},
        {"MoneyIcon", [] { return std::string(H::MoneyIcon); }, "<sprite name=\"money\">"},
        {"GoldIcon", [] { return std::string(H::GoldIcon); }, "<sprite name=\"gold\">"},
        {"SilverIcon", [] { return std::string(H::SilverIcon); }, "<sprite name=\"silver\">"},
        {"GoldPiggyIcon", [] { return std::string(H::GoldPiggyIcon); }, "<sprite name=\"piggy\">"},
        {"SilverPiggyIcon", [] { return std::string(H::SilverPiggyIcon); }, "<sprite name=\"piggy_silver\">"},
        {"AdSkipTicket", [] { return std::string(H::AdSkipTicket); }, "<sprite name=\"adSkipTicket\">"},
    };

    // Every rank and fraction count: 4.567 units of each rank.
    const char* const suffixes[] = {"K", "M", "B", "T", "Q", "S", "N", "U", "D", "aa", "ab", "ac"};
    // Multiplied before use, so the first pass works on 4567 and the twelfth on about 4.567e36. A
    // thirteenth would exceed the float range of about 3.4e38. The small errors of the repeated
    // float product do not reach the texts, because 4.567 lies well between the cuts at 4.56 and
    // 4.57.
    float value = 4.567f;
    // Each suffix becomes a std::string so that the additions below join texts; a literal and a C
    // string cannot be added.
    for (const std::string suffix : suffixes) {
        value *= 1000.0f;
        const std::string at = fmt::format("{}", value);
        // value is captured by copy: it changes on the next pass and is gone when the function
        // returns, while the lambdas run later.
        examples.push_back({"StrNumb(" + at + ", 0)", [value] { return Numb(value, 0); }, "4" + suffix});
        examples.push_back({"StrNumb(" + at + ", 1)", [value] { return Numb(value, 1); }, "4.5" + suffix});
        examples.push_back({"StrNumb(" + at + ", 2)", [value] { return Numb(value, 2); }, "4.56" + suffix});
        examples.push_back({"StrNumb(" + at + ", 2, no shrink)", [value] { return Numb(value, 2, false); }, "4.56" + suffix});
        examples.push_back({"StrNumbLength3(" + at + ", 2)", [value] { return S::StrNumbLength3(value, 2); }, "4.56" + suffix});
    }
    return examples;
}

// EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
void ExpectAll(const std::vector<Example>& examples) {
    for (const auto& example : examples) EXPECT_EQ(example.text(), example.expected) << example.call;
}

TEST(TextsWorkedExamples, AllRows) { ExpectAll(WorkedExamples()); }

// Texts must not change with the player's locale, whose decimal separator may be ",".
class GermanGlobalLocale : public ::testing::Test {
protected:
    // FAIL can be used in a void function but not in a constructor. When it fires here, googletest
    // skips the test body but still calls TearDown.
    void SetUp() override {
        try {
            // Setting a named C++ locale globally also sets the C library's locale, so
            // printf-style calls are covered too. The former locale comes back as the result.
            previous_ = std::locale::global(std::locale("de_DE.UTF-8"));
            set_ = true;
        } catch (const std::runtime_error&) {
            FAIL() << "the locale de_DE.UTF-8 cannot be set; run scripts/deps.sh to generate it";
        }
    }
    void TearDown() override {
        // The global locale belongs to the whole process; left changed, it would carry over into
        // tests that run later.
        if (set_) std::locale::global(previous_);
    }

private:
    std::locale previous_;
    // Stays false if the locale could not be set, so that TearDown leaves the global locale alone.
    bool set_ = false;
};

TEST_F(GermanGlobalLocale, AllRowsUnchanged) {
    char probe[16];
    // snprintf takes its decimal separator from the C locale, so this shows whether the switch in
    // SetUp reached it.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    ASSERT_STREQ(probe, "1,5") << "the C library does not see the comma locale, so this test would prove nothing";
    ExpectAll(WorkedExamples());
}

}  // namespace
}  // namespace tapcast::shell
