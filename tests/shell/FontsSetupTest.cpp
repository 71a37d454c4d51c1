/*
 * Checks the set-up that gives a base font its fallbacks, the locale's font and then the
 * currencies font, and hands the base and outline materials to the receivers in the scene. The
 * fixture's tests run on small tables and fonts built in memory, and a recording receiver shows
 * what was handed out. The remaining tests configure the component from a font set: one with the
 * game's own data, after the language set-up has chosen the locale, and one with an empty folder.
 */
#include "game/shell/language/FontsSetup.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/shell/language/LangSetup.h"
#include "platform/fonts/FontAssets.h"
#include "platform/frame/FrameHost.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "tests/shell/LangSetupTestSupport.h"

namespace tapcast::shell {
namespace {

using platform::FontAsset;
using platform::FontAssets;
using platform::Localization;
using platform::scene::Material;
using testing::CultureLines;
using testing::LogCapture;
using Lines = std::vector<std::string>;

// Keeps every call, not just the last, so a test can tell one update from several or from none.
class RecordingReceiver final : public AFontMaterialsReceiver {
public:
    void UpdateMats(const std::shared_ptr<Material>& base, const std::shared_ptr<Material>& outline) override {
        calls.push_back({base, outline});
    }
    struct Call {
        std::shared_ptr<Material> base, outline;
    };
    std::vector<Call> calls;
};

// Keeps the order of the list, since the tests check which fallback comes first as well as which
// are present.
std::vector<std::string> Fallbacks(const FontAsset& font) {
    std::vector<std::string> names;
    for (const auto& f : font.FallbackFonts()) names.push_back(f->Name());
    return names;
}

class FontsSetupTest : public ::testing::Test {
protected:
    // The tables and fonts are made current because Setup takes no arguments and has to find them
    // that way. Each locale's entry holds a font name, and the loop adds a font under that same
    // name for it to resolve to.
    FontsSetupTest() : scene(host) {
        tables.MakeCurrent();
        fonts.MakeCurrent();
        tables.SetEntry("en", "AssetTable", "font", "Latin");
        tables.SetEntry("hi", "AssetTable", "font", "Devanagari");
        tables.SetEntry("ru", "AssetTable", "font", "Cyrillic");
        for (const char* name : {"Latin", "Devanagari", "Cyrillic"})
            fonts.Add(std::make_shared<FontAsset>(name, std::string(name) + " Atlas"));
        setup.SetEnBaseFont(base);
        setup.SetCurrenciesFont(currencies);
        setup.SetOutlineMat(outline);
    }

    platform::FrameHost host;
    platform::scene::Scene scene;
    Localization tables;
    tapcast::testing::TempDir dir;
    // Members are built in declared order, so the folder has to stand before the font set that
    // takes its path, just as the scene stands before the component created in it.
    FontAssets fonts{dir.path()};
    std::shared_ptr<FontAsset> base = std::make_shared<FontAsset>("Main", "Main Atlas");
    std::shared_ptr<FontAsset> currencies = std::make_shared<FontAsset>("Currencies", "Currencies Atlas");
    std::shared_ptr<Material> outline = std::make_shared<Material>("Main Outline");
    FontsSetup& setup = scene.CreateObject("FontsSetup").AddComponent<FontsSetup>();
};

TEST_F(FontsSetupTest, TheLocaleFontThenTheCurrencyFontAndEveryReceiverGetsTheMaterials) {
    auto& hud = scene.CreateObject("Hud");
    auto& shown = scene.CreateObject("Money", &hud).AddComponent<RecordingReceiver>();
    auto& hidden = scene.CreateObject("Hidden");
    // The receiver itself stays active but sits under an inactive parent, so a search limited to
    // active objects would miss it.
    hidden.SetActive(false);
    auto& inactive = scene.CreateObject("Gold", &hidden).AddComponent<RecordingReceiver>();
    tables.SetSelectedLocale("hi");

    setup.Setup();

    EXPECT_EQ(Fallbacks(*base), (std::vector<std::string>{"Devanagari", "Currencies"}));
    EXPECT_TRUE(fonts.Find("Devanagari")->IsAtlasCreated());
    // Only the selected locale's font gets its atlas created; the other locales' fonts are left
    // alone.
    EXPECT_FALSE(fonts.Find("Latin")->IsAtlasCreated());
    // The outline material is built apart from the font, so Setup has to point it at the base
    // font's atlas.
    EXPECT_EQ(outline->MainTexture(), "Main Atlas");
    for (auto* receiver : {&shown, &inactive}) {
        ASSERT_EQ(receiver->calls.size(), 1u);
        EXPECT_EQ(receiver->calls[0].base, base->GetMaterial());
        EXPECT_EQ(receiver->calls[0].outline, outline);
    }
}

// Running again (another locale) starts the list over: never more than the two fonts.
TEST_F(FontsSetupTest, TheListIsBuiltAfreshEachTime) {
    // A fallback already on the font must go too: if it stayed, the list would hold three fonts
    // and fail the size check.
    base->AppendFallbackFont(std::make_shared<FontAsset>("Authored"));
    // The repeated "ru" shows that the same locale adds no duplicate, and "en" after it that the
    // Cyrillic font is replaced by the Latin one.
    for (const char* locale : {"ru", "ru", "en"}) {
        tables.SetSelectedLocale(locale);
        setup.Setup();
        ASSERT_EQ(base->FallbackFonts().size(), 2u);
        EXPECT_EQ(base->FallbackFonts().back(), currencies);
    }
    EXPECT_EQ(Fallbacks(*base), (std::vector<std::string>{"Latin", "Currencies"}));
}

TEST_F(FontsSetupTest, AMissingLocaleFontLeavesTheCurrencyFontAlone) {
    struct Case {
        const char* name;
        const char* fontEntry;  // null: no locale has one
        Lines lines;
    };
    const Case cases[] = {
        {"no entry", nullptr, {}},
        {"an entry no font answers",
         "Lost",
         {"Warning|Font 'Lost' of the locale cannot be loaded: " + std::string("")}},
        {"the base font itself", "Main", {"Warning|Font 'Main' leads back to the base font, not added as its fallback"}},
    };
    // Puts the base font into the set under its name "Main", so the last case's entry resolves to
    // the base font itself, which must not become its own fallback.
    fonts.Add(base);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table set replaces the fixture's for each case, so none of the fixture's entries
        // can answer. The fixture's tables are made current again before this one goes out of
        // scope.
        Localization own;
        own.MakeCurrent();
        if (c.fontEntry != nullptr) own.SetEntry("en", "AssetTable", "font", c.fontEntry);
        LogCapture log;
        setup.Setup();
        EXPECT_EQ(Fallbacks(*base), (std::vector<std::string>{"Currencies"}));
        const Lines lines = CultureLines(log);
        // The counts must match before the loop below indexes both lists.
        ASSERT_EQ(lines.size(), c.lines.size());
        // rfind with position 0 is a prefix test, so the reason that follows the load failure's
        // text is not fixed here.
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(c.lines[i], 0), 0u) << lines[i];
        tables.MakeCurrent();
    }
}

TEST_F(FontsSetupTest, WithoutABaseFontNothingIsWired) {
    auto& receiver = scene.CreateObject("Money").AddComponent<RecordingReceiver>();
    // The outline and currencies stay set, so the missing base font alone has to stop the set-up,
    // with one error line and no receiver called.
    setup.SetEnBaseFont(nullptr);
    LogCapture log;
    setup.Setup();
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_EQ(CultureLines(log), Lines{"Error|FontsSetup: no base font, the fonts are not set"});
}

// The game's own fonts and tables: after the language set-up for a player in India, the base
// font falls back to the Devanagari font, then the currencies.
TEST(FontsSetupGameData, IndiaGetsTheDevanagariFont) {
    platform::FrameHost host;
    platform::scene::Scene scene(host);
    Localization tables;
    ASSERT_EQ(tables.LoadFrom(Localization::DefaultFolder()), "");
    FontAssets fonts;
    testing::DetectedCultures cultures(host, {"in", "en", std::nullopt});
    auto& root = scene.CreateObject("Setup");
    // The language set-up selects the locale, so it has to run before the fonts' Setup, which
    // picks the font by it.
    root.AddComponent<LangSetup>().Setup(*cultures);
    auto& setup = root.AddComponent<FontsSetup>();
    ASSERT_TRUE(setup.Configure(fonts));
    // Created before Setup, as the materials are handed out during that call.
    auto& receiver = scene.CreateObject("Money").AddComponent<RecordingReceiver>();

    setup.Setup();

    EXPECT_EQ(tables.SelectedLocale(), "hi");
    EXPECT_EQ(Fallbacks(*setup.EnBaseFont()), (std::vector<std::string>{"Font_Devanagari", "Font_Currencies"}));
    EXPECT_EQ(setup.OutlineMat(), setup.EnBaseFont()->FindOutlineMaterial(FontsSetup::kOutlineMaterialName));
    ASSERT_EQ(receiver.calls.size(), 1u);
    EXPECT_EQ(receiver.calls[0].outline->MainTexture(), "Font_Main Atlas");
}

TEST(FontsSetupGameData, ConfigureNamesWhatIsMissing) {
    tapcast::testing::TempDir dir;
    FontAssets fonts(dir.path());
    platform::FrameHost host;
    platform::scene::Scene scene(host);
    auto& setup = scene.CreateObject("FontsSetup").AddComponent<FontsSetup>();
    LogCapture log;
    EXPECT_FALSE(setup.Configure(fonts));
    const Lines lines = CultureLines(log);
    // Two lines show that a failure on the first font does not keep Configure from trying the
    // second, so both are named in one run.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Error|Font 'Font_Main' cannot be loaded: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("Error|Font 'Font_Currencies' cannot be loaded: ", 0), 0u) << lines[1];
}

}  // namespace
}  // namespace tapcast::shell
