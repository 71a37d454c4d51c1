/*
 * Exercises the localisation tables from outside: lookups by table and entry, locale selection
 * with its change event, language codes, and loading from a folder. The fixture-based tests share
 * one set of small test tables, loaded anew for each test, so a locale selected in one does not
 * carry over into the next. The load tests build their own Localization instead, first on broken
 * files written to a temporary folder, then on the game's own data. LoadFrom reports through its
 * returned text, where an empty string means success.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/localization/Localization.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/platform/LocalizationTestSupport.h"

namespace tapcast::platform {
namespace {

using LocalizationTables = testing::LocalizationFixture;

// The expected order is not alphabetical, so sorting the locales while loading would fail here.
TEST_F(LocalizationTables, LocalesInOrderAndEnglishSelectedFirst) {
    EXPECT_EQ(tables.Locales(), (std::vector<std::string>{"en", "ru", "pt-BR", "hi"}));
    EXPECT_EQ(tables.SelectedLocale(), "en");
    EXPECT_EQ(tables.CurrentLanguageCode(), "en");
}

TEST_F(LocalizationTables, LookupsFallBackOnceToEnglish) {
    struct Case {
        const char* locale;
        const char* entry;
        const char* text;
        bool has;
    };
    const std::vector<Case> cases = {
        {"ru", "greeting", "Privet", true},
        {"ru", "only_en", "English only", true},   // the entry is missing in ru
        {"hi", "greeting", "Hello", true},         // hi has no tables at all
        {"ru", "empty", "", true},                 // present though empty: no fallback
        {"ru", "nowhere", "", false},              // missing everywhere: the empty text
        {"en", "nowhere", "", false},
        {"pt-BR", "greeting", "Ola", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + "/" + c.entry);
        // Fatal on failure, because the lookups below read the selected locale and would otherwise
        // test the one left by the previous case.
        ASSERT_TRUE(tables.SetSelectedLocale(c.locale));
        // GetString gives "" both for an entry that is present but empty and for one that is
        // missing. HasEntry tells them apart: true for ru/empty, false for ru/nowhere.
        EXPECT_EQ(tables.GetString("TextTable", c.entry), c.text);
        EXPECT_EQ(tables.HasEntry("TextTable", c.entry), c.has);
    }
    // FindEntry looks in the named locale alone, so only_en gives null for ru although GetString
    // found "English only" through the fallback.
    EXPECT_EQ(tables.FindEntry("ru", "TextTable", "only_en"), nullptr);
    EXPECT_EQ(tables.GetString("NoSuchTable", "greeting"), "");
}

TEST_F(LocalizationTables, AssetTableFontPerLocale) {
    EXPECT_EQ(tables.GetAsset("AssetTable", "font"), "Font_Latin");
    tables.SetSelectedLocale("ru");
    EXPECT_EQ(tables.GetAsset("AssetTable", "font"), "Font_Cyrillic");
    EXPECT_EQ(tables.GetAsset("AssetTable", "narrative_localization_asset"), "narrative/en/NarrativeLocalization.json");
    // A missing asset is nullopt, unlike a missing string, which is the empty text.
    EXPECT_EQ(tables.GetAsset("AssetTable", "nothing"), std::nullopt);
    // Another locale than the selected one, with the same fallback.
    EXPECT_EQ(tables.GetAssetOf("en", "AssetTable", "font"), "Font_Latin");
    // ru is still selected and its font is Font_Cyrillic, so Font_Latin cannot have come from the
    // selection.
    EXPECT_EQ(tables.GetAssetOf("pt-BR", "AssetTable", "font"), "Font_Latin");
}

TEST_F(LocalizationTables, SelectionEventsOnlyOnChange) {
    std::vector<std::string> seen;
    tables.SelectedLocaleChanged().AddListener([&](const std::string& l) { seen.push_back(l); });
    EXPECT_TRUE(tables.SetSelectedLocale("ru"));
    // Selecting the locale already in use succeeds but raises no event, while the unknown "de" is
    // refused and leaves ru selected. Four calls therefore leave two entries in seen.
    EXPECT_TRUE(tables.SetSelectedLocale("ru"));
    EXPECT_FALSE(tables.SetSelectedLocale("de"));
    EXPECT_EQ(tables.SelectedLocale(), "ru");
    EXPECT_TRUE(tables.SetSelectedLocale("en"));
    EXPECT_EQ(seen, (std::vector<std::string>{"ru", "en"}));
}

// Both '-' and '_' end the language part and upper case is lowered, so "zh_Hans" gives "zh" and
// "EN" gives "en". An empty locale gives an empty code.
TEST(LocalizationLanguageCode, TwoLetterLowerCase) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"en", "en"}, {"pt-BR", "pt"}, {"zh_Hans", "zh"}, {"EN", "en"}, {"", ""},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(Localization::LanguageCode(locale), code) << locale;
}

TEST(LocalizationLoad, BadFilesNameTheFileAndLeaveTheTablesAsTheyWere) {
    // A null locales or table means that file is not written at all, which is how the first case
    // gets its unreadable locales.json.
    struct Case {
        const char* locales;
        const char* table;
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {nullptr, nullptr, "locales.json: cannot be read"},
        {"{", nullptr, "locales.json: not valid JSON"},
        {R"({"locales": "en"})", nullptr, "\"locales\" must be an array"},
        {R"({"locales": ["en", "en"]})", nullptr, "listed twice"},
        {R"({"locales": ["en"]})", R"({"a": 1})", "TextTable.json: entry \"a\" must be a string"},
        {R"({"locales": ["en"]})", R"(["a"])", "TextTable.json: a table must be an object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment);
        testing::TempDir dir;
        // The en folder exists in every case, so a failure comes from the files and not from a
        // missing folder.
        std::filesystem::create_directories(dir.path() / "en");
        if (c.locales != nullptr) testing::WritePlain(dir.path() / "locales.json", c.locales);
        if (c.table != nullptr) testing::WritePlain(dir.path() / "en" / "TextTable.json", c.table);
        Localization tables;
        // Set before the load so that a failed LoadFrom can be seen to have neither cleared nor
        // replaced what was there.
        tables.SetEntry("en", "TextTable", "kept", "yes");
        const std::string error = tables.LoadFrom(dir.path());
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(tables.GetString("TextTable", "kept"), "yes");
    }
}

// The game's own tables load and hold what the language and font set-up needs.
TEST(LocalizationLoad, TheGameDataLoads) {
    Localization tables;
    EXPECT_EQ(tables.LoadFrom(Localization::DefaultFolder()), "");
    // Fatal on failure, since front() on an empty vector is undefined.
    ASSERT_FALSE(tables.Locales().empty());
    EXPECT_EQ(tables.Locales().front(), "en");
    // FindEntry does not fall back, so this proves that English itself holds the font. The loop
    // below uses GetAsset, where a locale without its own font may take the English one.
    EXPECT_NE(tables.FindEntry("en", "AssetTable", "font"), nullptr);
    for (const auto& locale : tables.Locales()) {
        SCOPED_TRACE(locale);
        ASSERT_TRUE(tables.SetSelectedLocale(locale));
        EXPECT_TRUE(tables.GetAsset("AssetTable", "font").has_value());
    }
}

}  // namespace
}  // namespace tapcast::platform
