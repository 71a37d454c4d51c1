/*
 * Loads fonts from JSON files by id and keeps each finished one for later lookups. Load calls
 * Read, which checks the id, reads the file and hands it to Parse; Parse calls Read again for each
 * fallback, so a font's whole chain is loaded before the font itself is kept. The ids being parsed
 * sit on a stack that exposes circular fallbacks. Failures travel up as a null font with a text,
 * and each level adds its own file to it.
 */
#include "platform/fonts/FontAssets.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetKey.h"
#include "platform/assets/DataRoot.h"
#include "platform/files/Files.h"
#include "platform/scene/Color.h"

namespace tapcast::platform {

namespace {

using nlohmann::json;

// Fills `material` from {"shader", "floats", "colors"}; false with `error` on a bad member.
bool ReadMaterial(const json& node, const std::string& where, std::shared_ptr<scene::Material>& material,
                  const std::string& name, std::string& error) {
    if (!node.is_object()) {
        error = fmt::format("{}: must be an object", where);
        return false;
    }
    std::string shader;
    // Indexing a const json object with a missing key is undefined, so each optional member is
    // tested with contains() first.
    if (node.contains("shader")) {
        if (!node["shader"].is_string()) {
            error = fmt::format("{}: \"shader\" must be a string", where);
            return false;
        }
        shader = node["shader"].get<std::string>();
    }
    // The output is assigned before the floats and colours are checked, so after a false return it
    // may hold a half-filled material that callers must drop.
    material = std::make_shared<scene::Material>(name, shader);
    if (node.contains("floats")) {
        const json& floats = node["floats"];
        if (!floats.is_object()) {
            error = fmt::format("{}: \"floats\" must be an object of numbers", where);
            return false;
        }
        for (const auto& [property, value] : floats.items()) {
            if (!value.is_number()) {
                error = fmt::format("{}: float \"{}\" must be a number", where, property);
                return false;
            }
            material->SetFloat(property, value.get<float>());
        }
    }
    if (node.contains("colors")) {
        const json& colors = node["colors"];
        if (!colors.is_object()) {
            error = fmt::format("{}: \"colors\" must be an object of \"#RRGGBBAA\" texts", where);
            return false;
        }
        for (const auto& [property, value] : colors.items()) {
            // A value that isn't a string becomes an empty optional, so it shares the error below
            // with text that FromHex rejects.
            const auto color = value.is_string() ? scene::Color::FromHex(value.get<std::string>()) : std::nullopt;
            if (!color) {
                error = fmt::format("{}: colour \"{}\" must be a \"#RRGGBBAA\" text", where, property);
                return false;
            }
            material->SetColor(property, *color);
        }
    }
    return true;
}

}  // namespace

FontAssets::FontAssets() : FontAssets(DefaultFolder()) {}

FontAssets::FontAssets(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path FontAssets::DefaultFolder() { return DefaultDataRoot() / "fonts"; }

std::shared_ptr<FontAsset> FontAssets::Find(std::string_view id) const {
    const auto it = fonts_.find(id);
    return it != fonts_.end() ? it->second : nullptr;
}

void FontAssets::Add(std::shared_ptr<FontAsset> font) {
    if (font == nullptr) return;
    // The name is copied out first because `font` is moved in the same call that needs the key.
    std::string name = font->Name();
    // A font with the same name is replaced for later lookups, while holders of the old one keep
    // it alive through their own pointers.
    fonts_.insert_or_assign(std::move(name), std::move(font));
}

std::shared_ptr<FontAsset> FontAssets::Load(std::string_view id, std::string* error) {
    if (auto kept = Find(id)) return kept;
    std::string why;
    auto font = Read(id, why);
    // A successful read clears the caller's text, so an older message is not mistaken for a new
    // failure.
    if (error != nullptr) *error = font != nullptr ? std::string() : why;
    return font;
}

std::shared_ptr<FontAsset> FontAssets::Read(std::string_view id, std::string& error) {
    // Load has already looked, but Parse enters here directly for fallbacks. A fallback shared by
    // several fonts is therefore read once and is the same object in each.
    if (auto kept = Find(id)) return kept;
    if (const auto refusal = AssetKey::Refusal(id)) {
        error = fmt::format("font \"{}\": {}", id, *refusal);
        return nullptr;
    }
    // If "a" falls back to "b" and "b" to "a", the stack holds a, b when "a" is asked for again.
    // Neither is kept yet, so without this test the two would read each other until the stack
    // overflowed.
    if (std::find(reading_.begin(), reading_.end(), id) != reading_.end()) {
        error = fmt::format("font \"{}\": its fallbacks lead back to it", id);
        return nullptr;
    }
    const auto file = AssetKey::Resolve(folder_, std::string(id) + ".json");
    if (!file) {
        error = fmt::format("font \"{}\": lies outside {}", id, folder_.string());
        return nullptr;
    }
    std::string why;
    const auto text = ReadAllText(*file, &why);
    if (!text) {
        error = fmt::format("{}: cannot be read: {}", file->string(), why.empty() ? "no such file" : why);
        return nullptr;
    }
    json parsed;
    try {
        // json::parse throws on malformed text; catching it here turns that into the same
        // null-and-text result as the other failures.
        parsed = json::parse(*text);
    } catch (const json::exception& e) {
        error = fmt::format("{}: not valid JSON: {}", file->string(), e.what());
        return nullptr;
    }
    // The id is on the stack just while its fallbacks are being resolved. It is popped on failure
    // as well as success, or a later attempt would be reported as circular.
    reading_.emplace_back(id);
    auto font = Parse(id, parsed, file->string(), error);
    reading_.pop_back();
    // Only a completely parsed font is kept, so a failed one is read from disk again next time.
    // Fallbacks that loaded before the failure stay kept.
    if (font != nullptr) Add(font);
    return font;
}

std::shared_ptr<FontAsset> FontAssets::Parse(std::string_view id, const json& root, const std::string& file,
                                             std::string& error) {
    if (!root.is_object()) {
        error = fmt::format("{}: a font must be an object", file);
        return nullptr;
    }
    // The order of the tests matters: get<std::string>() throws on another type, so it runs only
    // once the member is known to be a string.
    if (!root.contains("atlas") || !root["atlas"].is_string() || root["atlas"].get<std::string>().empty()) {
        error = fmt::format("{}: \"atlas\" must be the atlas texture's id", file);
        return nullptr;
    }
    // The font stays local until it is returned, so any later failure simply drops it with
    // whatever it had collected.
    auto font = std::make_shared<FontAsset>(std::string(id), root["atlas"].get<std::string>());

    if (root.contains("material")) {
        std::shared_ptr<scene::Material> material;
        // The replacement takes over the default material's name, so the font "title" still has
        // "title Material" when its file describes one.
        if (!ReadMaterial(root["material"], file + ": \"material\"", material, font->GetMaterial()->Name(), error))
            return nullptr;
        // ReadMaterial knows nothing of the atlas, so the texture is set here. AtlasTextureId is
        // used because AtlasTexture would mark the atlas as created merely by loading the font.
        material->SetMainTexture(font->AtlasTextureId());
        font->SetMaterial(std::move(material));
    }

    if (root.contains("outlines")) {
        const json& outlines = root["outlines"];
        if (!outlines.is_array()) {
            error = fmt::format("{}: \"outlines\" must be an array of materials", file);
            return nullptr;
        }
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            const json& node = outlines[i];
            // The index counts from 0, so a fault in the second entry is reported as "outline 1".
            const std::string where = fmt::format("{}: outline {}", file, i);
            if (!node.is_object() || !node.contains("name") || !node["name"].is_string()) {
                error = fmt::format("{}: needs a \"name\"", where);
                return nullptr;
            }
            std::shared_ptr<scene::Material> material;
            if (!ReadMaterial(node, where, material, node["name"].get<std::string>(), error)) return nullptr;
            material->SetMainTexture(font->AtlasTextureId());
            font->AddOutlineMaterial(std::move(material));
        }
    }

    if (root.contains("fallbacks")) {
        const json& fallbacks = root["fallbacks"];
        if (!fallbacks.is_array()) {
            error = fmt::format("{}: \"fallbacks\" must be an array of font ids", file);
            return nullptr;
        }
        // Fallbacks are appended in file order, which is the order they are later searched in.
        for (const json& item : fallbacks) {
            if (!item.is_string()) {
                error = fmt::format("{}: \"fallbacks\" must be an array of font ids", file);
                return nullptr;
            }
            std::string why;
            auto fallback = Read(item.get<std::string>(), why);
            // One fallback that can't be loaded fails the whole font. The inner reason is put in
            // brackets, so a deep failure names each file on the way down.
            if (fallback == nullptr) {
                error = fmt::format("{}: fallback \"{}\" cannot be loaded ({})", file, item.get<std::string>(), why);
                return nullptr;
            }
            // A new font is reached by no kept one, so the append is never refused here.
            font->AppendFallbackFont(std::move(fallback));
        }
    }
    return font;
}

}  // namespace tapcast::platform
