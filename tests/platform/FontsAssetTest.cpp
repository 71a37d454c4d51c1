/*
 * Tests fonts at three levels: a FontAsset built in code, the FontAssets store that reads fonts
 * from JSON files, and the game's own font data. A font refers to others as fallbacks, and these
 * links must never lead back to the font itself; both AppendFallbackFont and the loader enforce
 * that. The store keeps one shared asset per id, so loading a font also loads its fallbacks, and a
 * font met twice is the same object. A load that fails returns null with a reason and leaves
 * nothing behind in the store. The last test ties the localization tables to the font data by
 * loading the font each locale names.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fonts/FontAsset.h"
#include "platform/fonts/FontAssets.h"
#include "platform/localization/Localization.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::platform {
namespace {

// Turns the direct fallbacks into names, in search order; fallbacks of fallbacks are not followed.
std::vector<std::string> Names(const FontAsset& font) {
    std::vector<std::string> names;
    for (const auto& f : font.FallbackFonts()) names.push_back(f->Name());
    return names;
}

TEST(FontAsset, BaseMaterialShowsTheAtlasAndReadingTheAtlasMakesIt) {
    FontAsset font("Font_A", "Font_A Atlas");
    EXPECT_EQ(font.GetMaterial()->Name(), "Font_A Material");
    EXPECT_EQ(font.GetMaterial()->MainTexture(), "Font_A Atlas");
    EXPECT_EQ(font.AtlasTextureId(), "Font_A Atlas");
    // Asking for the id or the material's texture has not made the atlas; only the AtlasTexture
    // call below does.
    EXPECT_FALSE(font.IsAtlasCreated());
    EXPECT_EQ(font.AtlasTexture(), "Font_A Atlas");
    EXPECT_TRUE(font.IsAtlasCreated());
    // A null material is refused and the former one stays, so GetMaterial does not become null.
    EXPECT_FALSE(font.SetMaterial(nullptr));
    EXPECT_NE(font.GetMaterial(), nullptr);
}

TEST(FontAsset, FallbacksKeepTheirOrderAndNeverLeadBack) {
    auto a = std::make_shared<FontAsset>("A");
    auto b = std::make_shared<FontAsset>("B");
    auto c = std::make_shared<FontAsset>("C");
    EXPECT_TRUE(a->AppendFallbackFont(b));
    EXPECT_TRUE(a->AppendFallbackFont(c));
    EXPECT_TRUE(a->AppendFallbackFont(b));  // again: allowed, the search skips it
    EXPECT_EQ(Names(*a), (std::vector<std::string>{"B", "C", "B"}));

    // Null and the font itself are refused outright; longer loops need the search through the
    // fallbacks of fallbacks tested below.
    EXPECT_FALSE(a->AppendFallbackFont(nullptr));
    EXPECT_FALSE(a->AppendFallbackFont(a));
    EXPECT_TRUE(c->AppendFallbackFont(std::make_shared<FontAsset>("D")));
    EXPECT_FALSE(c->AppendFallbackFont(a));  // a -> c -> a
    EXPECT_FALSE(c->FallbackFonts().back()->AppendFallbackFont(a));  // a -> c -> D -> a
    EXPECT_TRUE(a->ReachesFont(*c->FallbackFonts().back()));
    EXPECT_FALSE(b->ReachesFont(*a));

    // Dropping the links from a breaks the path a -> c, so the link c -> a that was refused above
    // is now allowed.
    a->ClearFallbackFonts();
    EXPECT_TRUE(a->FallbackFonts().empty());
    EXPECT_TRUE(c->AppendFallbackFont(a));  // no way back any more
}

TEST(FontAsset, OutlineMaterialsByName) {
    FontAsset font("A");
    font.AddOutlineMaterial(std::make_shared<scene::Material>("A Outline"));
    font.AddOutlineMaterial(nullptr);
    font.AddOutlineMaterial(std::make_shared<scene::Material>("A Shadow"));
    // Two, not three: the null material was ignored and took no place.
    ASSERT_EQ(font.OutlineMaterials().size(), 2u);
    EXPECT_EQ(font.FindOutlineMaterial("A Shadow"), font.OutlineMaterials()[1]);
    EXPECT_EQ(font.FindOutlineMaterial("missing"), nullptr);
}

class FontAssetsFolder : public ::testing::Test {
protected:
    // An ASSERT in a helper leaves only the helper. The test itself goes on, though it is marked
    // as failed.
    void Write(const std::string& id, std::string_view text) {
        ASSERT_TRUE(testing::WritePlain(dir / (id + ".json"), text));
    }
    testing::TempDir dir;
    // Must stay below dir: members are built in the order they are declared, and the store takes
    // its folder from dir.
    FontAssets fonts{dir.path()};
};

TEST_F(FontAssetsFolder, ReadsAFontWithMaterialsAndFallbacksOnce) {
    Write("Main", R"({"atlas": "Main Atlas",
        "material": {"shader": "SDF", "floats": {"_FaceDilate": 0.5}, "colors": {"_FaceColor": "#FF000080"}},
        "outlines": [{"name": "Main Outline", "floats": {"_OutlineWidth": 0.25}}],
        "fallbacks": ["Extra", "Signs"]})");
    Write("Extra", R"({"atlas": "Extra Atlas", "fallbacks": ["Signs"]})");
    Write("Signs", R"({"atlas": "Signs Atlas"})");

    // Filled beforehand to show that a successful load clears the text instead of leaving an old
    // error in it.
    std::string error = "stale";
    const auto main = fonts.Load("Main", &error);
    ASSERT_NE(main, nullptr) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(main->Name(), "Main");
    EXPECT_EQ(main->GetMaterial()->Name(), "Main Material");
    EXPECT_EQ(main->GetMaterial()->Shader(), "SDF");
    EXPECT_EQ(main->GetMaterial()->MainTexture(), "Main Atlas");
    EXPECT_FLOAT_EQ(main->GetMaterial()->GetFloat("_FaceDilate"), 0.5f);
    // The colour is read as red, green, blue, alpha: FF gives 1, 00 gives 0, and 80 is 128, so
    // alpha is 128 / 255, about 0.5.
    EXPECT_EQ(main->GetMaterial()->GetColor("_FaceColor"), (scene::Color{1, 0, 0, 128.0f / 255.0f}));
    ASSERT_NE(main->FindOutlineMaterial("Main Outline"), nullptr);
    // The outline's JSON names no texture; it takes the atlas of its font.
    EXPECT_EQ(main->FindOutlineMaterial("Main Outline")->MainTexture(), "Main Atlas");
    EXPECT_FALSE(main->IsAtlasCreated());

    EXPECT_EQ(Names(*main), (std::vector<std::string>{"Extra", "Signs"}));
    // One asset per id, shared by every font that falls back to it.
    EXPECT_EQ(main->FallbackFonts()[1], main->FallbackFonts()[0]->FallbackFonts()[0]);
    // A second Load hands back the stored asset, and Find sees fonts that were loaded only as
    // fallbacks.
    EXPECT_EQ(fonts.Load("Signs"), main->FallbackFonts()[1]);
    EXPECT_EQ(fonts.Find("Extra"), main->FallbackFonts()[0]);
    // Main, Extra and Signs make 3, although Signs is named by two fonts.
    EXPECT_EQ(fonts.Count(), 3u);
}

TEST_F(FontAssetsFolder, ABadFontIsNotLoadedAndSaysWhy) {
    // A row gives the id to load, the file content if there is one, and a piece of text the error
    // must contain. The pieces are short so that the rest of the wording can change freely.
    struct Case {
        const char* id;
        const char* text;  // null: no file
        const char* fragment;
    };
    const Case cases[] = {
        {"Missing", nullptr, "cannot be read"},
        {"../Outside", nullptr, "\"..\""},
        {"", nullptr, "font \"\""},
        {"NotJson", "{", "not valid JSON"},
        {"NotObject", "[]", "must be an object"},
        {"NoAtlas", R"({"material": {}})", "\"atlas\""},
        {"BadFloat", R"({"atlas": "x", "material": {"floats": {"_A": "1"}}})", "float \"_A\""},
        {"BadColor", R"({"atlas": "x", "material": {"colors": {"_C": "red"}}})", "colour \"_C\""},
        {"NamelessOutline", R"({"atlas": "x", "outlines": [{}]})", "outline 0: needs a \"name\""},
        {"BadFallbacks", R"({"atlas": "x", "fallbacks": "Signs"})", "\"fallbacks\" must be an array"},
        {"LostFallback", R"({"atlas": "x", "fallbacks": ["Nowhere"]})", "fallback \"Nowhere\" cannot be loaded"},
        {"Self", R"({"atlas": "x", "fallbacks": ["Self"]})", "lead back to it"},
        {"Ping", R"({"atlas": "x", "fallbacks": ["Pong"]})", "lead back to it"},
    };
    // Written before the loop because the "Ping" row needs it: loading Ping asks for Pong, which
    // asks for Ping again.
    Write("Pong", R"({"atlas": "y", "fallbacks": ["Ping"]})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        if (c.text != nullptr) Write(c.id, c.text);
        std::string error;
        EXPECT_EQ(fonts.Load(c.id, &error), nullptr);
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
        EXPECT_EQ(fonts.Find(c.id), nullptr);
    }
    EXPECT_EQ(fonts.Find("Pong"), nullptr);  // failed with the cycle it is part of
    // All rows share one store, so zero also shows that no earlier failure left a font behind.
    EXPECT_EQ(fonts.Count(), 0u);
}

TEST_F(FontAssetsFolder, FontsMadeInCodeAreKeptByName) {
    auto font = std::make_shared<FontAsset>("Coded");
    fonts.Add(font);
    fonts.Add(nullptr);
    // There is no Coded.json in the folder, so this Load can only succeed by finding the added
    // font.
    EXPECT_EQ(fonts.Load("Coded"), font);
    auto other = std::make_shared<FontAsset>("Coded");
    fonts.Add(other);
    // Adding a second font under a known name replaces the first; the count stays at 1.
    EXPECT_EQ(fonts.Find("Coded"), other);
    EXPECT_EQ(fonts.Count(), 1u);
}

// Every locale of the game's tables names a font that the game's font data holds.
TEST(FontsData, EveryLocaleFontAndTheSetUpFontsLoad) {
    Localization tables;
    ASSERT_EQ(tables.LoadFrom(Localization::DefaultFolder()), "");
    FontAssets fonts;
    for (const auto& locale : tables.Locales()) {
        SCOPED_TRACE(locale);
        // The table entry holds the id of a font, which is what the store loads by. A locale
        // without the entry ends the test here, before the null pointer could be used.
        const std::string* id = tables.FindEntry(locale, "AssetTable", "font");
        ASSERT_NE(id, nullptr);
        std::string error;
        EXPECT_NE(fonts.Load(*id, &error), nullptr) << error;
    }
    std::string error;
    const auto main = fonts.Load("Font_Main", &error);
    ASSERT_NE(main, nullptr) << error;
    EXPECT_NE(main->FindOutlineMaterial("Font_Main Outline"), nullptr);
    EXPECT_NE(fonts.Load("Font_Currencies", &error), nullptr) << error;
}

}  // namespace
}  // namespace tapcast::platform
