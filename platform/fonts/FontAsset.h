#pragma once
// A rich-text font asset as data: its name (the asset id), the base material that labels of
// the font share (its main texture is the font's atlas), the outline materials made for it,
// and the ordered fallback fonts searched for characters the font lacks.
//
// The atlas of a dynamic font is made the first time its texture is read; the asset records
// that, so a set-up can make sure the atlas exists before the first text is drawn.
//
// Fallbacks are owned by the list (the fonts live as long as something refers to them). A
// font never falls back to itself, directly or through its fallbacks: such an append is
// refused, which keeps the list free of cycles (no endless character search, no leak).
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Material.h"

namespace tapcast::platform {

class FontAsset {
public:
    // The base material is made here, named "<name> Material", with the atlas as its main
    // texture.
    explicit FontAsset(std::string name, std::string atlasTexture = {});
    FontAsset(const FontAsset&) = delete;
    FontAsset& operator=(const FontAsset&) = delete;

    const std::string& Name() const { return name_; }

    const std::shared_ptr<scene::Material>& GetMaterial() const { return material_; }
    // Replaces the base material; a null one is refused (false).
    bool SetMaterial(std::shared_ptr<scene::Material> material);

    // Reading the atlas texture makes the atlas when it does not exist yet.
    const std::string& AtlasTexture();
    // The atlas's id without making it.
    const std::string& AtlasTextureId() const { return atlasTexture_; }
    bool IsAtlasCreated() const { return atlasCreated_; }

    const std::vector<std::shared_ptr<FontAsset>>& FallbackFonts() const { return fallbacks_; }
    void ClearFallbackFonts() { fallbacks_.clear(); }
    // Appends at the end. Refused (false) for a null font, this font, or a font that falls
    // back to this one; a font already in the list is appended again (the search skips it).
    bool AppendFallbackFont(std::shared_ptr<FontAsset> font);
    // This font is `font`, or `font` is reached through the fallback lists.
    bool ReachesFont(const FontAsset& font) const;

    const std::vector<std::shared_ptr<scene::Material>>& OutlineMaterials() const { return outlines_; }
    // A null material is ignored.
    void AddOutlineMaterial(std::shared_ptr<scene::Material> material);
    // The first outline material of that name, or null.
    std::shared_ptr<scene::Material> FindOutlineMaterial(std::string_view name) const;

private:
    bool Reaches(const FontAsset& font, std::vector<const FontAsset*>& seen) const;

    std::string name_;
    std::string atlasTexture_;
    bool atlasCreated_ = false;
    std::shared_ptr<scene::Material> material_;
    std::vector<std::shared_ptr<FontAsset>> fallbacks_;
    std::vector<std::shared_ptr<scene::Material>> outlines_;
};

}  // namespace tapcast::platform
