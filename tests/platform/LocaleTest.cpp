/*
 * Checks how the device's language and region are read from POSIX locale names, and the table that
 * gives cultures their currency and languages their usual region. Parse turns one name into two
 * lower-case codes, and FromEnvironment first picks that name from three environment variables.
 * Those belong to the whole process, so a scope guard sets them for a test and puts them back
 * afterwards. The table tests cover its order, its names and its look-ups.
 */
#include <clocale>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/locale/CultureTable.h"
#include "platform/locale/DeviceLocale.h"

namespace tapcast::platform {
namespace {

TEST(LocaleTest, PosixNamesGiveLanguageAndRegion) {
    struct Case {
        const char* name;
        const char* language;
        const char* region;
    };
    // The codeset and the modifier are cut off before the region is read, so the hyphens in
    // "ISO-8859-1" do not count as separators. A well-formed but unknown language such as "xx" is
    // kept and gets us, whereas "d3", with its digit, is no language at all: the whole name falls
    // back to en and us, and its DE is not used.
    const Case cases[] = {
        {"de_DE.UTF-8", "de", "de"},
        {"pt_BR@latin", "pt", "br"},
        {"en_GB.ISO-8859-1@euro", "en", "gb"},
        {"EN_us", "en", "us"},
        {"sr-RS", "sr", "rs"},
        {"fil_PH.UTF-8", "fil", "ph"},
        {"fr", "fr", "fr"},              // bare language: its usual region
        {"en", "en", "us"},
        {"ar.UTF-8", "ar", "sa"},
        {"sv", "sv", "se"},
        {"es_419.UTF-8", "es", "es"},    // a numeric area is no region
        {"xx", "xx", "us"},              // unknown language, no region known
        {"C", "en", "us"},
        {"C.UTF-8", "en", "us"},
        {"POSIX", "en", "us"},
        {"", "en", "us"},
        {"d3_DE", "en", "us"},
        {"de_DEU", "de", "de"},          // not a two-letter region: the language's usual one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceLocaleInfo info = DeviceLocale::Parse(c.name);
        EXPECT_EQ(info.language, c.language);
        EXPECT_EQ(info.region, c.region);
    }
}

// Sets or unsets the three variables for a scope.
class ScopedLocaleEnvironment {
public:
    // All three variables are saved before the first is changed. An empty optional unsets its
    // variable, so the settings of the machine running the test cannot leak into a case.
    ScopedLocaleEnvironment(std::optional<std::string> all, std::optional<std::string> messages, std::optional<std::string> lang) {
        for (const char* name : NAMES) {
            const char* value = std::getenv(name);
            // Copied into a string because getenv's pointer may not outlive a later setenv. No
            // value records that the variable was unset, which differs from being set to empty.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
        Apply("LC_ALL", all);
        Apply("LC_MESSAGES", messages);
        Apply("LANG", lang);
    }
    ~ScopedLocaleEnvironment() {
        // Entry i belongs to NAMES[i], so the save loop and this one must walk the same array; a
        // variable that was unset before is unset again.
        for (std::size_t i = 0; i < saved_.size(); ++i) Apply(NAMES[i], saved_[i]);
    }

private:
    static constexpr const char* NAMES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    static void Apply(const char* name, const std::optional<std::string>& value) {
        // The last argument 1 replaces an existing value; with 0 a variable already set would stay
        // as it was.
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    std::vector<std::optional<std::string>> saved_;
};

TEST(LocaleTest, EnvironmentPrecedenceIsAllThenMessagesThenLang) {
    struct Case {
        const char* what;
        std::optional<std::string> all, messages, lang;
        const char* language;
        const char* region;
    };
    // Set but empty passes the turn to the next variable, while "C" counts as a choice: it gives
    // en and us although LANG names German.
    const Case cases[] = {
        {"LC_ALL wins", "fr_CA.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8", "fr", "ca"},
        {"then LC_MESSAGES", std::nullopt, "de_AT.UTF-8", "ja_JP.UTF-8", "de", "at"},
        {"an empty one is skipped", "", "", "ko_KR.UTF-8", "ko", "kr"},
        {"then LANG", std::nullopt, std::nullopt, "pt_PT.UTF-8", "pt", "pt"},
        {"none set", std::nullopt, std::nullopt, std::nullopt, "en", "us"},
        {"C wins over LANG", "C", std::nullopt, "de_DE.UTF-8", "en", "us"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Named, so that it lives until the end of the row; an unnamed temporary would put the
        // variables back before they are read.
        ScopedLocaleEnvironment env(c.all, c.messages, c.lang);
        const DeviceLocaleInfo info = DeviceLocale::FromEnvironment();
        EXPECT_EQ(info.language, c.language);
        EXPECT_EQ(info.region, c.region);
    }
}

TEST(LocaleTest, ReadingTheDeviceLocaleLeavesTheCLibraryLocaleAlone) {
    // A null locale asks without changing anything. The answer is copied, since a later setlocale
    // call may overwrite the buffer it points to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // Code that called setlocale with an empty name would adopt this German setting for the whole
    // process, which the last check would notice.
    ScopedLocaleEnvironment env("de_DE.UTF-8", std::nullopt, std::nullopt);
    EXPECT_EQ(DeviceLocale::FromEnvironment(), (DeviceLocaleInfo{"de", "de"}));
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

TEST(LocaleTest, CultureTableIsOrderedAndConsistent) {
    const auto cultures = CultureTable::SpecificCultures();
    ASSERT_FALSE(cultures.empty());
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < cultures.size(); ++i) {
        const CultureInfoData& c = cultures[i];
        SCOPED_TRACE(std::string(c.name));
        if (i > 0) {
            // Strictly less, so two neighbours with the same name fail here too.
            EXPECT_LT(cultures[i - 1].name, c.name) << "the table is kept sorted by name";
        }
        EXPECT_TRUE(names.insert(c.name).second);
        // The name is language-REGION and agrees with the two columns.
        std::string region(c.region);
        // Shifts a to z into capitals, so "de" and "de" make "de-DE". It holds for lower-case
        // letters alone: a capital or a digit in the region column would turn into another
        // character and fail the comparison.
        for (char& ch : region) ch = static_cast<char>(ch - 'a' + 'A');
        EXPECT_EQ(c.name, std::string(c.language) + "-" + region);
        EXPECT_EQ(c.currencyIso.size(), 3u);
        EXPECT_FALSE(c.currencySymbol.empty());
    }
}

TEST(LocaleTest, CultureLookUps) {
    const CultureInfoData* us = CultureTable::Find("en", "us");
    ASSERT_NE(us, nullptr);
    EXPECT_EQ(us->currencyIso, "USD");
    EXPECT_EQ(us->currencySymbol, "$");
    ASSERT_NE(CultureTable::Find("de", "de"), nullptr);
    EXPECT_EQ(CultureTable::Find("de", "de")->currencySymbol, "\xe2\x82\xac");
    // Language and region are matched as a pair: both codes occur in the table, but not together.
    EXPECT_EQ(CultureTable::Find("de", "us"), nullptr);
    EXPECT_EQ(CultureTable::Find("EN", "US"), nullptr) << "look-ups take lower case";

    // The first culture paying in US dollars writes "$".
    for (const CultureInfoData& c : CultureTable::SpecificCultures()) {
        if (c.currencyIso != "USD") continue;
        EXPECT_EQ(c.currencySymbol, "$");
        // Stops at the first row with USD; the symbols of later ones are not checked here.
        break;
    }
    EXPECT_EQ(CultureTable::DefaultRegionOf("de"), "de");
    EXPECT_EQ(CultureTable::DefaultRegionOf("en"), "us");
    EXPECT_EQ(CultureTable::DefaultRegionOf("pt"), "br");
    EXPECT_EQ(CultureTable::DefaultRegionOf("ja"), "jp");
    // An unknown language has no region in the table, so the us that Parse gives for "xx" is a
    // fallback beyond this look-up.
    EXPECT_EQ(CultureTable::DefaultRegionOf("xx"), "");
}

}  // namespace
}  // namespace tapcast::platform
