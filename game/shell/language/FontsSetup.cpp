/*
 * Builds the base font's fallback chain for the current language and passes the resulting
 * materials to the scene's text components. Configure loads the fixed fonts and the outline
 * material and has to succeed before Setup is useful. Setup can run again after a language change,
 * because the chain is rebuilt from empty each time.
 */
#include "game/shell/language/FontsSetup.h"

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/helpers/LocalizationHelper.h"
#include "platform/scene/Scene.h"

namespace tapcast::shell {

using plix::ELogTag;
using plix::PlixLogger;

namespace {

std::shared_ptr<platform::FontAsset> LoadOrLog(platform::FontAssets& fonts, std::string_view id) {
    std::string error;
    auto font = fonts.Load(id, &error);
    if (font == nullptr) PlixLogger::Err(ELogTag::Culture, "Font '{}' cannot be loaded: {}", id, error);
    return font;
}

}  // namespace

// Nothing returns early, so one call logs every font that fails to load. A missing outline is
// reported only when the base font loaded, as otherwise the font's own error already explains it.
bool FontsSetup::Configure(platform::FontAssets& fonts) {
    enBaseFont = LoadOrLog(fonts, kBaseFontId);
    currenciesFont = LoadOrLog(fonts, kCurrenciesFontId);
    outlineMat = enBaseFont != nullptr ? enBaseFont->FindOutlineMaterial(kOutlineMaterialName) : nullptr;
    if (enBaseFont != nullptr && outlineMat == nullptr)
        PlixLogger::Err(ELogTag::Culture, "Font '{}' has no outline material '{}'", kBaseFontId, kOutlineMaterialName);
    return enBaseFont != nullptr && currenciesFont != nullptr && outlineMat != nullptr;
}

void FontsSetup::Setup() {
    const auto receivers = GetScene().FindComponents<AFontMaterialsReceiver>(true);
    SetFontAsset(LocalizedFont(), receivers);
}

// Null means no localized fallback. A locale without a font entry is accepted silently, while an
// entry that cannot be loaded gets a warning.
std::shared_ptr<platform::FontAsset> FontsSetup::LocalizedFont() {
    const auto id = LocalizationHelper::GetFont();
    if (!id) return nullptr;
    auto* fonts = platform::FontAssets::Current();
    if (fonts == nullptr) {
        PlixLogger::Warn(ELogTag::Culture, "Font '{}' of the locale cannot be loaded: there are no font assets", *id);
        return nullptr;
    }
    std::string error;
    auto font = fonts->Load(*id, &error);
    if (font == nullptr) PlixLogger::Warn(ELogTag::Culture, "Font '{}' of the locale cannot be loaded: {}", *id, error);
    return font;
}

void FontsSetup::SetFontAsset(const std::shared_ptr<platform::FontAsset>& localizedFont,
                              const std::vector<AFontMaterialsReceiver*>& receivers) {
    if (enBaseFont == nullptr) {
        PlixLogger::Err(ELogTag::Culture, "FontsSetup: no base font, the fonts are not set");
        return;
    }
    // Clearing first drops the previous language's font; the localized font is then added ahead of
    // the currencies font.
    enBaseFont->ClearFallbackFonts();
    if (localizedFont != nullptr) {
        if (!enBaseFont->AppendFallbackFont(localizedFont))
            PlixLogger::Warn(ELogTag::Culture, "Font '{}' leads back to the base font, not added as its fallback",
                             localizedFont->Name());
        // The atlas must exist before the first text is drawn.
        (void)localizedFont->AtlasTexture();
    }
    enBaseFont->AppendFallbackFont(currenciesFont);
    const auto& baseMaterial = enBaseFont->GetMaterial();
    // The outline material draws from the base font's atlas, so it takes that texture before
    // receivers get either material.
    if (outlineMat != nullptr) outlineMat->SetMainTexture(baseMaterial->MainTexture());
    for (auto* receiver : receivers)
        if (receiver != nullptr) receiver->UpdateMats(baseMaterial, outlineMat);
}

}  // namespace tapcast::shell
