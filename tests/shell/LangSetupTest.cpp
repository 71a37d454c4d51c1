/*
 * Runs the language setup against detected cultures and localization tables built for each case.
 * Setup takes the language from the cultures module, may replace it with Hindi for India, checks
 * it against the allowed list, selects a matching locale and reports the language back. The tests
 * compare the selected locale, the log lines and the stored language. The tables are found through
 * a current instance, so each test that needs them makes its own current before calling Setup.
 */
#include "game/shell/language/LangSetup.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/frame/FrameHost.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "tests/shell/LangSetupTestSupport.h"

namespace tapcast::shell {
namespace {

using modules::CulturesManager;
using modules::LanguageSource;
using platform::Localization;
using testing::CultureLines;
using testing::Detected;
using testing::DetectedCultures;
using testing::LogCapture;
using Lines = std::vector<std::string>;

// Tables with one text per locale, `selected` selected.
void FillTables(Localization& tables, const std::vector<std::string>& locales, const std::string& selected) {
    // The entries go in first, so the locale selected below already has a text in the tables.
    for (const auto& locale : locales) tables.SetEntry(locale, "TextTable", "hello", "hello " + locale);
    tables.SetSelectedLocale(selected);
}

struct Case {
    const char* name;
    // Holds the country, the device language and the player's own pick, in that order; nullopt
    // means that no language was picked.
    Detected detected;
    std::vector<std::string> locales;
    std::string selectedBefore;
    std::vector<std::string> allowed;
    std::string selectedAfter;
    // Can differ from selectedAfter. A language outside the allowed list is replaced before it is
    // reported, but a missing locale changes only what is selected: with "hi" allowed and no Hindi
    // locale, the tables go to "en" while "hi" is reported.
    std::string reported;  // the language handed back to the cultures module
    Lines lines;
};

// Locales and allowed languages as the game has them.
const std::vector<std::string> kAll{"en", "es", "ru", "hi"};
const std::vector<std::string> kGame{"en", "es", "ru", "hi"};

TEST(LangSetup, ChoosesAppliesAndReportsTheLanguage) {
    // The rows follow the order of the decisions. The regional override comes first and applies
    // only when the player has picked nothing and the language is not Hindi already. The allowed
    // list comes next, so with {"en", "es"} the override is logged and then falls back to English.
    // The locale lookup is last, with English as its one fallback, and if that is missing too the
    // selection stays as it was.
    const Case cases[] = {
        {"India, device English: Hindi",
         {"in", "en", std::nullopt}, kAll, "en", kGame, "hi", "hi",
         {"Info|Applying regional override: Hindi for India", "Info|Setting localization to: hi"}},
        {"India, device Hindi: no override line",
         {"in", "hi", std::nullopt}, kAll, "en", kGame, "hi", "hi",
         {"Info|Setting localization to: hi"}},
        {"India, English picked in the settings: kept",
         {"in", "hi", "en"}, kAll, "en", kGame, "en", "en",
         {"Info|Localization already set to: en"}},
        {"India, Hindi not allowed",
         {"in", "en", std::nullopt}, kAll, "en", {"en", "es"}, "en", "en",
         {"Info|Applying regional override: Hindi for India",
          "Info|Language 'hi' is not supported, falling back to English", "Info|Localization already set to: en"}},
        {"a language outside the list, before any locale is looked at",
         {"de", "de", std::nullopt}, {"en", "de", "es"}, "es", kGame, "en", "en",
         {"Info|Language 'de' is not supported, falling back to English", "Info|Setting localization to: en"}},
        {"allowed codes are case-sensitive",
         {"us", "ES", std::nullopt}, kAll, "en", kGame, "en", "en",
         {"Info|Language 'ES' is not supported, falling back to English", "Info|Localization already set to: en"}},
        {"the selected locale already matches",
         {"es", "es", std::nullopt}, kAll, "es", kGame, "es", "es",
         {"Info|Localization already set to: es"}},
        {"a player's pick outside India",
         {"ru", "ru", "es"}, kAll, "en", kGame, "es", "es",
         {"Info|Setting localization to: es"}},
        {"allowed but without a locale: English",
         {"in", "hi", std::nullopt}, {"en", "es"}, "es", kGame, "en", "hi",
         {"Warning|Locale for 'hi' not found, falling back to English", "Info|Setting localization to: en"}},
        {"the first locale of the language, by the language of its identifier",
         {"br", "pt", std::nullopt}, {"en", "pt-BR", "pt-PT"}, "en", {"en", "pt"}, "pt-BR", "pt",
         {"Info|Setting localization to: pt"}},
        {"no locale and no English: the current locale stays",
         {"in", "hi", std::nullopt}, {"es", "ru"}, "ru", kGame, "ru", "hi",
         {"Warning|Locale for 'hi' not found, falling back to English",
          "Error|Locale for 'en' not found either, keeping the locale 'ru'"}},
        {"English itself without an English locale: one warning, no second try",
         {"us", "en", std::nullopt}, {"es", "ru"}, "es", kGame, "es", "en",
         {"Warning|Locale for 'en' not found, falling back to English",
          "Error|Locale for 'en' not found either, keeping the locale 'es'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything is built anew for each row, so neither the stored language nor the selected
        // locale leaks into the next case.
        platform::FrameHost host;
        DetectedCultures cultures(host, c.detected);
        Localization tables;
        tables.MakeCurrent();
        FillTables(tables, c.locales, c.selectedBefore);
        platform::scene::Scene scene(host);
        auto& setup = scene.CreateObject("LangSetup").AddComponent<LangSetup>();
        setup.SetAllowedLanguages(c.allowed);
        // Starts only now, so that lines logged while the cultures and tables were being prepared
        // stay out of the comparison.
        LogCapture log;
        // Read before Setup, because Setup hands a language back to the module and must not turn a
        // detected language into a picked one.
        const LanguageSource source = cultures->LangSource();

        setup.Setup(*cultures);

        EXPECT_EQ(tables.SelectedLocale(), c.selectedAfter);
        EXPECT_EQ(CultureLines(log), c.lines);
        // Reported back and stored, with its source unchanged.
        EXPECT_EQ(cultures->Lang(), c.reported);
        EXPECT_EQ(cultures.prefs.GetString(CulturesManager::PP_CURRENT_LANG_KEY), c.reported);
        EXPECT_EQ(cultures->LangSource(), source);
    }
}

// The player in India who picked English in the settings keeps it at the next start.
TEST(LangSetup, APickedLanguageSurvivesTheNextStartInIndia) {
    platform::FrameHost host;
    Localization tables;
    tables.MakeCurrent();
    FillTables(tables, kAll, "en");
    LangSetup setup;
    DetectedCultures cultures(host, {"in", "en", std::nullopt});
    // Nothing is picked yet, so the override moves the game to Hindi even though the device
    // language is English.
    setup.Setup(*cultures);
    EXPECT_EQ(tables.SelectedLocale(), "hi");

    cultures->SetUserSelectedLanguage("en");  // from the settings; then the app quits
    // The tables still stand at "hi" here, so finding "en" afterwards proves that the second Setup
    // applied the stored pick.
    cultures.Restart();
    setup.Setup(*cultures);
    EXPECT_EQ(tables.SelectedLocale(), "en");
    EXPECT_EQ(cultures->Lang(), "en");
    EXPECT_EQ(cultures->LangSource(), LanguageSource::UserSelected);
}

TEST(LangSetup, TheForcedLanguageNeedsTheEditor) {
    platform::FrameHost host;
    Localization tables;
    tables.MakeCurrent();
    FillTables(tables, kAll, "en");
    DetectedCultures cultures(host, {"us", "en", std::nullopt});
    LangSetup setup;
    // "ru" has a locale in the tables, so staying on "en" is not caused by a missing one: the
    // forced language is ignored in this run.
    setup.SetForcedLang(true, "ru");
    setup.Setup(*cultures);
    EXPECT_EQ(tables.SelectedLocale(), "en");
    EXPECT_EQ(cultures->LangSource(), LanguageSource::System);
}

TEST(LangSetup, WithoutTablesNothingIsSelected) {
    // A table set left current by another test would receive the language, and the error path
    // below would not be reached.
    ASSERT_EQ(Localization::Current(), nullptr);
    LogCapture log;
    LangSetup setup;
    setup.ApplyLocalization("en");
    EXPECT_EQ(CultureLines(log), Lines{"Error|No localisation tables, the language 'en' is not applied"});
}

// The languages offered by default are the ones the game's tables hold.
TEST(LangSetup, TheDefaultAllowedLanguagesHaveLocales) {
    Localization tables;
    // LoadFrom returns an error text, empty on success. The assertion shows that text and stops,
    // since without tables every language would be reported as missing.
    ASSERT_EQ(tables.LoadFrom(Localization::DefaultFolder()), "");
    LangSetup setup;
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(setup.AllowedLanguages().empty());
    for (const auto& lang : setup.AllowedLanguages()) {
        bool found = false;
        // Compares the language part and not the whole identifier, so a regional locale such as
        // "pt-BR" would count for "pt".
        for (const auto& locale : tables.Locales()) found = found || LangSetup::GetLocaleLang(locale) == lang;
        EXPECT_TRUE(found) << lang;
    }
}

}  // namespace
}  // namespace tapcast::shell
