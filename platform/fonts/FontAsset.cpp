/*
 * Holds a font's materials and its fallback list, and keeps the fallback graph free of cycles by
 * searching it before each append. The search walks the lists depth first with a record of the
 * fonts already visited.
 */
#include "platform/fonts/FontAsset.h"

#include <algorithm>

namespace tapcast::platform {

FontAsset::FontAsset(std::string name, std::string atlasTexture)
    : name_(std::move(name)),
      atlasTexture_(std::move(atlasTexture)),
      material_(std::make_shared<scene::Material>(name_ + " Material")) {
    material_->SetMainTexture(atlasTexture_);
}

// The new material is taken as it is: its main texture is not set to the atlas, so the caller does
// that first.
bool FontAsset::SetMaterial(std::shared_ptr<scene::Material> material) {
    if (material == nullptr) return false;
    material_ = std::move(material);
    return true;
}

const std::string& FontAsset::AtlasTexture() {
    atlasCreated_ = true;
    return atlasTexture_;
}

bool FontAsset::AppendFallbackFont(std::shared_ptr<FontAsset> font) {
    // If A already falls back to B, appending A to B is refused because A reaches B. A font
    // reaches itself, so self-appends are caught by the same test.
    if (font == nullptr || font->ReachesFont(*this)) return false;
    fallbacks_.push_back(std::move(font));
    return true;
}

bool FontAsset::ReachesFont(const FontAsset& font) const {
    std::vector<const FontAsset*> seen;
    return Reaches(font, seen);
}

bool FontAsset::Reaches(const FontAsset& font, std::vector<const FontAsset*>& seen) const {
    if (this == &font) return true;
    // A font shared by two branches was already searched without success, so its subtree is
    // skipped the second time.
    if (std::find(seen.begin(), seen.end(), this) != seen.end()) return false;
    seen.push_back(this);
    for (const auto& fallback : fallbacks_)
        if (fallback->Reaches(font, seen)) return true;
    return false;
}

void FontAsset::AddOutlineMaterial(std::shared_ptr<scene::Material> material) {
    if (material != nullptr) outlines_.push_back(std::move(material));
}

std::shared_ptr<scene::Material> FontAsset::FindOutlineMaterial(std::string_view name) const {
    for (const auto& material : outlines_)
        if (material->Name() == name) return material;
    return nullptr;
}

}  // namespace tapcast::platform
