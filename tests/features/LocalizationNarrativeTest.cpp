/*
 * Checks how a scene id and a frame number become one line of narrative text in the selected
 * language. The fixture writes JSON into a temporary folder and points each locale's asset-table
 * entry at a list, which leads from a scene id to the file whose "texts" array holds the lines.
 * Loader and localization must be made current before the first GetText, because the tested object
 * is handed neither. Tests then read its state between calls: the loaded scene, the number of
 * loads and the captured log. The last test calls the French rewriting directly, without files.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/narrative/Localization/LocalizationNarrative.h"
#include "platform/assets/AssetLoader.h"
#include "platform/frame/FrameHost.h"
#include "platform/localization/Localization.h"
#include "tests/platform/FilesTestSupport.h"
#include "tests/shell/HelpersLogCapture.h"

namespace tapcast::features {
namespace {

// Narrative texts in a private data folder: "en" lists scenes a and b, "fr" and "ru" list a.
class NarrativeTexts : public ::testing::Test {
protected:
    NarrativeTexts() : loader(host, dir.path()) {
        loader.MakeCurrent();
        localization.MakeCurrent();
        Write("en/list.json", R"({"Pairs": [{"Id": "a", "AssetRef": "en/a.json"}, {"Id": "b", "AssetRef": "en/b.json"},
                                               {"Id": "empty", "AssetRef": "en/empty.json"}, {"Id": "broken", "AssetRef": "en/broken.json"},
                                               {"Id": "gone", "AssetRef": "en/gone.json"}]})");
        Write("en/a.json", R"({"texts": ["", "one", "two", "three", "four"], "other": 1})");
        Write("en/b.json", R"({"texts": ["bee ?"]})");
        Write("en/empty.json", R"({"texts": []})");
        // The array is never closed, so this file exists but cannot be parsed, while "gone" is
        // listed without a file being written.
        Write("en/broken.json", R"({"texts": [)");
        Write("fr/list.json", R"({"Pairs": [{"Id": "a", "AssetRef": "fr/a.json"}]})");
        Write("fr/a.json", R"({"texts": ["Quoi ?", "Oui  !", "Très bien !"]})");
        Write("ru/list.json", R"({"Pairs": [{"Id": "a", "AssetRef": "ru/a.json"}]})");
        Write("ru/a.json", R"({"texts": ["Да ?"]})");
        for (const char* locale : {"en", "fr", "ru"})
            localization.SetEntry(locale, "AssetTable", "narrative_localization_asset", std::string(locale) + "/list.json");
        localization.SetSelectedLocale("en");
    }
    // The key's folder is made first; create_directories accepts one that already exists, so
    // several files can share it.
    void Write(const std::string& key, const std::string& text) {
        std::filesystem::create_directories((dir.path() / key).parent_path());
        tapcast::testing::WritePlain(dir.path() / key, text);
    }

    // Declaration order matters: loader is constructed from host and dir, so both must stand
    // before it.
    tapcast::testing::TempDir dir;
    platform::FrameHost host;
    platform::AssetLoader loader;
    platform::Localization localization;
    shell::testing::LogCapture log;
    LocalizationNarrative texts;
};

TEST_F(NarrativeTexts, LineOfAFrameAndTheLastPastTheEnd) {
    // Five texts make 4 the last index, so 7 is held at "four". Text 0 is itself empty.
    const std::vector<std::pair<int, std::string>> cases = {{0, ""}, {1, "one"}, {4, "four"}, {7, "four"}, {-1, ""}};
    for (const auto& [punch, line] : cases) EXPECT_EQ(texts.GetText("a", punch), line) << punch;
    EXPECT_EQ(texts.LoadsCount(), 1);  // one scene, one read
    EXPECT_EQ(texts.LoadedSceneId(), "a");
}

TEST_F(NarrativeTexts, OnlyTheLastSceneIsKept) {
    texts.GetText("a", 1);
    texts.GetText("b", 0);
    EXPECT_EQ(texts.GetText("a", 2), "two");
    // Reading b dropped a, so the sequence a, b, a costs three loads.
    EXPECT_EQ(texts.LoadsCount(), 3);
    EXPECT_EQ(loader.PendingCount(), 0u);
}

TEST_F(NarrativeTexts, SceneTheLanguageLacksIsReadInEnglish) {
    localization.SetSelectedLocale("ru");
    EXPECT_EQ(texts.GetText("a", 0), "Да ?");  // no French rewrite in Russian
    EXPECT_EQ(texts.GetText("b", 0), "bee ?");
    // The whole log is compared, so reading a in Russian must add no warning of its own.
    EXPECT_EQ(log.Take(), std::vector<std::string>{"Warning|DM_LOG:: Narrative|Narrative localization asset for scene b is not found"});
}

// Each gives no lines (every frame the empty text), with the warnings it is worth.
TEST_F(NarrativeTexts, FilesThatGiveNoLines) {
    const std::vector<std::pair<const char*, std::size_t>> cases = {
        {"empty", 0}, {"broken", 1}, {"gone", 1}, {"missing", 2}};  // missing: the locale's list, then English
    // Take empties the log, so each count belongs to its own scene although the cases share one
    // object.
    for (const auto& [scene, warnings] : cases) {
        SCOPED_TRACE(scene);
        EXPECT_EQ(texts.GetText(scene, 3), "");
        EXPECT_TRUE(texts.LoadedTexts().empty());
        EXPECT_EQ(log.Take().size(), warnings);
    }
}

TEST_F(NarrativeTexts, FrenchLinesKeepTheWordWithItsMark) {
    localization.SetSelectedLocale("fr");
    EXPECT_EQ(texts.GetText("a", 0), "<nobr>Quoi ?</nobr>");
    EXPECT_EQ(texts.GetText("a", 1), "Oui  !");  // two spaces: no match
    EXPECT_EQ(texts.GetText("a", 2), "Très <nobr>bien !</nobr>");
}

TEST(NarrativeFrenchTexts, WordSpaceMark) {
    // One mark after one plain or no-break space joins the word before it. Accented letters count
    // as part of the word, and a second mark stays outside the tag.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Ça va ?", "Ça <nobr>va ?</nobr>"},
        {"Génial\u00A0!", "<nobr>Génial\u00A0!</nobr>"},           // no-break space
        {"Déjà ? Oui !", "<nobr>Déjà ?</nobr> <nobr>Oui !</nobr>"},
        {"Allez !!", "<nobr>Allez !</nobr>!"},
        {"Quoi ?!", "<nobr>Quoi ?</nobr>!"},
        {"... ?", "... ?"},                                          // no word boundary before the space
        {"a ?", "<nobr>a ?</nobr>"},
        {"élève ? ", "<nobr>élève ?</nobr> "},
        {"no mark", "no mark"},
        {"", ""},
        {"x\xff ?", "x\xff ?"},                                      // a stray byte is no word
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(LocalizationNarrative::PrepareFrenchText(in), out) << in;
}

}  // namespace
}  // namespace tapcast::features
