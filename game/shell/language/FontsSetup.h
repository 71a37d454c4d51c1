#pragma once
// Wires the fonts at start-up, after LangSetup chose the locale: the English base font falls
// back to the current locale's font, then to the currency font (always last), the outline
// material of number texts takes the base font's atlas, and every font materials receiver in
// the scene (inactive ones too) gets the base font's material and the outline material.
// Runs once per app start.
//
// Logs under the game's Culture tag. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/fonts/AFontMaterialsReceiver.h"
#include "platform/fonts/FontAsset.h"
#include "platform/fonts/FontAssets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Material.h"

namespace tapcast::shell {

class FontsSetup final : public platform::scene::Cloneable<FontsSetup, platform::scene::Component> {
public:
    // The game's fonts (data/fonts).
    static constexpr std::string_view kBaseFontId = "Font_Main";
    static constexpr std::string_view kCurrenciesFontId = "Font_Currencies";
    static constexpr std::string_view kOutlineMaterialName = "Font_Main Outline";

    FontsSetup() = default;

    // Scene settings.
    const std::shared_ptr<platform::scene::Material>& OutlineMat() const { return outlineMat; }
    void SetOutlineMat(std::shared_ptr<platform::scene::Material> material) { outlineMat = std::move(material); }
    const std::shared_ptr<platform::FontAsset>& EnBaseFont() const { return enBaseFont; }
    void SetEnBaseFont(std::shared_ptr<platform::FontAsset> font) { enBaseFont = std::move(font); }
    const std::shared_ptr<platform::FontAsset>& CurrenciesFont() const { return currenciesFont; }
    void SetCurrenciesFont(std::shared_ptr<platform::FontAsset> font) { currenciesFont = std::move(font); }
    // Takes the settings from the game's fonts: the base font, the currency font and the base
    // font's outline material of the names above. False (with an error line) when one is
    // missing; the others are set.
    bool Configure(platform::FontAssets& fonts);

    // Finds the receivers and the current locale's font, and wires them.
    void Setup();
    // `localizedFont` may be null: the currency font is then the only fallback.
    void SetFontAsset(const std::shared_ptr<platform::FontAsset>& localizedFont,
                      const std::vector<AFontMaterialsReceiver*>& receivers);

private:
    // The font of the selected locale's "font" entry; null when there is none or it cannot
    // be loaded (logged).
    static std::shared_ptr<platform::FontAsset> LocalizedFont();

    std::shared_ptr<platform::scene::Material> outlineMat;
    std::shared_ptr<platform::FontAsset> enBaseFont;
    std::shared_ptr<platform::FontAsset> currenciesFont;
};

}  // namespace tapcast::shell
