#pragma once
// The font assets of the game, by id, read from the data folder on first request and kept:
//
//   <DefaultDataRoot()>/fonts/<id>.json
//   { "atlas": "Font_Main Atlas",                       required: the atlas texture's id
//     "material": { "shader": "...",                    optional: the base material
//                   "floats": { "_FaceDilate": 0 },
//                   "colors": { "_FaceColor": "#FFFFFFFF" } },
//     "outlines": [ { "name": "Font_Main Outline", "shader": "...",
//                     "floats": {...}, "colors": {...} } ],   optional; share the atlas
//     "fallbacks": [ "Font_Currencies" ] }              optional: font ids, in order
//
// The font's name is its id. The base material is named "<id> Material". A fallback that
// cannot be loaded, or that leads back to the font, makes the font's load fail. An id is
// an asset key (AssetKey.h): refused ones never reach the file system.
//
// The "font" entry of the localisation tables' "AssetTable" holds such an id.
//
// A process-wide current instance stands for the engine's asset database; the first one made
// becomes current. Main thread only.

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/assets/CurrentInstance.h"
#include "platform/fonts/FontAsset.h"

namespace tapcast::platform {

class FontAssets : public CurrentInstance<FontAssets> {
public:
    static constexpr const char* kNoCurrent = "There are no font assets.";

    // Reads from DefaultFolder().
    FontAssets();
    explicit FontAssets(std::filesystem::path folder);

    // <DefaultDataRoot()>/fonts.
    static std::filesystem::path DefaultFolder();
    const std::filesystem::path& Folder() const { return folder_; }

    // The font of `id`: the kept one, else read with its fallbacks and kept. Null when the
    // id is refused, the file is missing or it is not a valid font; `error` (when given)
    // then holds one line saying why.
    std::shared_ptr<FontAsset> Load(std::string_view id, std::string* error = nullptr);
    // A kept font, without reading; null when none.
    std::shared_ptr<FontAsset> Find(std::string_view id) const;
    // Keeps a font made in code under its name, replacing one of that name (tests, tools).
    void Add(std::shared_ptr<FontAsset> font);
    std::size_t Count() const { return fonts_.size(); }

private:
    std::shared_ptr<FontAsset> Read(std::string_view id, std::string& error);
    std::shared_ptr<FontAsset> Parse(std::string_view id, const nlohmann::json& json, const std::string& file,
                                     std::string& error);

    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<FontAsset>, std::less<>> fonts_;
    // Ids being read, to find fallbacks that lead back.
    std::vector<std::string> reading_;
};

}  // namespace tapcast::platform
