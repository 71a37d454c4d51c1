/*
 * Gives the text line for a frame of a narrative scene, reading the scene's JSON file when the
 * scene changes and answering from memory while it stays the same. LoadScene finds the file
 * through NarrativeLocalizationAsset, LoadTexts reads it into plain strings, and French lines then
 * pass through PrepareFrenchText before GetText hands them out. The helpers in the unnamed
 * namespace decode UTF-8 and tell spaces from word characters, so the French pass can recognise
 * accented words and still cut the text at byte positions.
 */
#include "features/narrative/Localization/LocalizationNarrative.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "features/narrative/Localization/NarrativeLocalizationAsset.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "platform/assets/AssetLoader.h"

namespace tapcast::features {

using plix::ELogTag;
using plix::PlixLogger;

// With three lines held, frame 1 gets the second line and frame 7 the third. The negative test
// must come before the cast, which would turn -1 into a huge index and so answer with the last
// line.
std::string LocalizationNarrative::GetText(std::string_view sceneId, int punchId) {
    LoadScene(sceneId);
    if (_loadedTexts.empty() || punchId < 0) return {};
    const auto idx = static_cast<std::size_t>(punchId);
    return idx < _loadedTexts.size() ? _loadedTexts[idx] : _loadedTexts.back();
}

// The scene id is stored even when no file was found, so a scene without texts is not searched for
// again while it is held. English is tried both when the locale has no asset and when its asset
// does not list the scene, but not when a listed file fails to load.
void LocalizationNarrative::LoadScene(std::string_view sceneId) {
    if (_loadedSceneId && *_loadedSceneId == sceneId) return;
    std::optional<std::string> ref;
    if (auto asset = NarrativeLocalizationAsset::GetNarrativeAsset()) ref = asset->Find(sceneId);
    if (!ref)
        if (auto english = NarrativeLocalizationAsset::GetNarrativeAsset("en")) ref = english->Find(sceneId);
    _loadedTexts = ref ? LoadTexts(*ref) : std::vector<std::string>{};
    _loadedSceneId = std::string(sceneId);
    if (ref) ++_loadsCount;
    // Runs once per load, on freshly replaced lines: a second pass over the same lines would wrap
    // them in a second pair of tags.
    if (shell::LocalizationHelper::GetCurrentLanguageCode() == "fr") PrepareFrenchTexts(_loadedTexts);
}

std::vector<std::string> LocalizationNarrative::LoadTexts(const std::string& textsRef) {
    platform::AssetReference reference(textsRef);
    std::vector<std::string> texts;
    platform::AssetLoader* loader = platform::AssetLoader::Current();
    if (loader == nullptr) {
        PlixLogger::Warn(ELogTag::Narrative, "No asset loader for the narrative texts " + textsRef);
        return texts;
    }
    auto handle = reference.LoadAssetAsync<platform::TextAsset>();
    if (const platform::TextAsset* asset = handle.WaitForResult()) {
        const nlohmann::json json = nlohmann::json::parse(asset->text, nullptr, false);
        if (json.is_discarded()) {
            PlixLogger::Warn(ELogTag::Narrative, "failed to parse narrative texts " + textsRef);
        } else if (json.is_object() && json.contains("texts") && json["texts"].is_array()) {
            // An entry that is not a string still takes its place, or the lines after it would
            // move to the wrong frames.
            for (const nlohmann::json& line : json["texts"]) texts.push_back(line.is_string() ? line.get<std::string>() : std::string{});
        }
    } else {
        PlixLogger::Warn(ELogTag::Narrative, "narrative texts " + textsRef + " are not loaded: " + handle.OperationException());
    }
    reference.ReleaseAsset();
    return texts;
}

void LocalizationNarrative::PrepareFrenchTexts(std::vector<std::string>& texts) {
    for (std::string& text : texts) text = PrepareFrenchText(text);
}

namespace {

// The offset lets a match found in code points be cut from the original bytes, so invalid bytes
// reach the output unchanged.
struct CodePoint {
    char32_t cp;
    std::size_t offset;  // of its first byte
};

// UTF-8 to code points; a byte that starts no valid sequence stands for itself as U+FFFD.
std::vector<CodePoint> Decode(std::string_view s) {
    std::vector<CodePoint> out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length and each later byte adds six bits: C3 A9 has length 2,
        // starts as 3 and ends as 0xE9, the letter é. A stray continuation byte gets length 0 and
        // is not valid.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool valid = len > 0 && i + static_cast<std::size_t>(len) <= s.size();
        for (int k = 1; valid && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c >> 6) != 0x2) valid = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!valid) {
            out.push_back({0xFFFD, i});
            // Only one byte is skipped, so decoding can pick up again at the very next byte.
            ++i;
            continue;
        }
        out.push_back({cp, i});
        i += static_cast<std::size_t>(len);
    }
    return out;
}

// Unicode white space (the Z categories and the C0 spaces, U+0085).
bool IsSpace(char32_t c) {
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Letters, non-spacing marks, decimal digits and connector punctuation. Exact for Latin,
// Greek and Cyrillic; elsewhere the punctuation, symbol and space blocks are not word
// characters and the rest are.
bool IsWord(char32_t c) {
    if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    if (c < 0xC0) return c == 0xAA || c == 0xB5 || c == 0xBA;
    if (c < 0x250) return c != 0xD7 && c != 0xF7;
    if (c < 0x300) return c <= 0x2C1 || (c >= 0x2C6 && c <= 0x2D1) || (c >= 0x2E0 && c <= 0x2E4) || c == 0x2EC || c == 0x2EE;
    if (c < 0x370) return true;
    if (c < 0x530) return c != 0x375 && c != 0x37E && c != 0x384 && c != 0x385 && c != 0x387 && c != 0x3F6 && c != 0x482 && c != 0x488 && c != 0x489;
    if (c == 0xFFFD || IsSpace(c)) return false;
    if (c >= 0x2000 && c <= 0x2BFF) return c == 0x203F || c == 0x2040 || c == 0x2054 || c == 0x200C || c == 0x200D;
    if (c >= 0x2E00 && c <= 0x2E7F) return false;
    if (c >= 0x3000 && c <= 0x303F) return c == 0x3005 || c == 0x3006;
    if (c >= 0xFE10 && c <= 0xFE1F) return false;
    if (c >= 0xFE30 && c <= 0xFE4F) return c == 0xFE33 || c == 0xFE34 || (c >= 0xFE4D && c <= 0xFE4F);
    if (c >= 0xFF00 && c <= 0xFF0F) return false;
    if ((c >= 0xFF1A && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) || (c >= 0xFF5B && c <= 0xFF65)) return c == 0xFF3F;
    return true;
}

}  // namespace

// In "Ça va ?" the word at code point 3 starts at byte 4, because Ç takes two bytes. One space and
// a mark follow it, so the tags go around "va ?". With two spaces before the mark nothing matches
// and the text stays as it was.
std::string LocalizationNarrative::PrepareFrenchText(std::string_view text) {
    const std::vector<CodePoint> cps = Decode(text);
    const std::size_t n = cps.size();
    const auto word = [&](std::size_t i) { return i < n && IsWord(cps[i].cp); };
    // One past the last code point maps to the end of the text, which a match that ends the line
    // needs.
    const auto byteAt = [&](std::size_t i) { return i < n ? cps[i].offset : text.size(); };
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;  // bytes of `text` already in `out`
    for (std::size_t i = 0; i < n;) {
        const bool boundary = (i > 0 && word(i - 1)) != word(i);
        if (!boundary) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (word(j)) ++j;
        if (j + 1 < n && IsSpace(cps[j].cp) && (cps[j + 1].cp == U'!' || cps[j + 1].cp == U'?')) {
            out.append(text.substr(copied, byteAt(i) - copied));
            out += "<nobr>";
            out.append(text.substr(byteAt(i), byteAt(j + 2) - byteAt(i)));
            out += "</nobr>";
            copied = byteAt(j + 2);
            i = j + 2;
            continue;
        }
        // Inside a word there is no boundary: the next start to try is its end.
        i = j > i ? j : i + 1;
    }
    out.append(text.substr(copied));
    return out;
}

}  // namespace tapcast::features
