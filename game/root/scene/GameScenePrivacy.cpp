// The privacy-policy age gate's screen, laid out by data/scene/privacy.json: a window over the
// whole game with its head, the info text with the two links, the age line, a keypad of the
// ten digits on a grid (1 to 9 in rows, 0 below the middle column) with clear beside the 0,
// and the confirm and cancel buttons at the foot. The two page addresses are http or https.

#include <string>

#include "features/privacy-policy/UI/UiPrivacyPolicyScreen.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/ui/UiContext.h"
#include "platform/scene/Image.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "ui/widgets/UiButton.h"

namespace tapcast::root {

namespace {

using platform::scene::SceneObject;
using shell::ConfigJsonReader;

// The grid cell of a digit: 1 to 9 fill the rows left to right, 0 sits below the 8.
platform::scene::Vector2 KeyCell(int digit, int columns) {
    if (digit == 0) return {1, 3};
    return {static_cast<float>((digit - 1) % columns), static_cast<float>((digit - 1) / columns)};
}

void BuildKeys(platform::scene::Scene& scene, SceneObject& window, features::UiPrivacyPolicyScreen& screen,
               const ConfigJsonReader& r) {
    const platform::scene::Vector2 origin = SceneReads::Vector2(r, "Origin");
    const platform::scene::Vector2 step = SceneReads::Vector2(r, "Step");
    const int columns = r.NotNegativeInt("Columns");
    if (columns != 3) r.Fail("Columns", "the keypad has 3 columns");
    for (int digit = 0; digit <= 9; ++digit) {
        ui::UiButton& key = GameSceneParts::AddButton(scene, window, r, "Key");
        key.Owner().SetName("Key" + std::to_string(digit));
        const platform::scene::Vector2 cell = KeyCell(digit, columns);
        key.Owner().GetRectTransform()->SetAnchoredPosition({origin.x + step.x * cell.x, origin.y + step.y * cell.y});
        SceneObject* caption = GameSceneParts::CaptionOf(key.Owner());
        if (caption == nullptr) r.Object("Key").Fail("Label", "missing");
        caption->GetComponent<platform::scene::Label>()->SetText(std::to_string(digit));
        screen._numberButtons.emplace_back(&key);
    }
}

}  // namespace

void GameSceneObjects::BuildPrivacyPolicyScreen(platform::scene::Scene& scene, SceneObject& canvasRoot, UiContext& ui,
                                                const std::filesystem::path& dataRoot) {
    const SceneValues file(dataRoot, "privacy");
    const ConfigJsonReader& r = file.Root();
    const GameSceneParts::Popup popup = GameSceneParts::BuildPopup(scene, canvasRoot, "PrivacyPolicyScreen", r);
    auto& screen = GameSceneParts::AddScreen<features::UiPrivacyPolicyScreen>(popup);
    SceneObject& window = *popup.window;
    platform::scene::Label& info = SceneReads::AddLabel(scene, window, r, "Info");
    info.SetRichTextEnabled(true);
    info.SetWordWrapping(true);
    screen._infoText = &info;
    screen._ageText = &SceneReads::AddLabel(scene, window, r, "Age");
    BuildKeys(scene, window, screen, r.Object("Keys"));
    screen._clearButton = &GameSceneParts::AddButton(scene, window, r, "Clear");
    ui::UiButton& confirm = GameSceneParts::AddButton(scene, window, r, "Confirm");
    screen._confirmButton = &confirm;
    screen._confirmButtonImage = confirm.Owner().GetComponent<platform::scene::Image>();
    screen._cancelButton = &GameSceneParts::AddButton(scene, window, r, "Cancel");
    screen._spriteEnabledButton = r.String("SpriteEnabled");
    screen._spriteDisabledButton = r.String("SpriteDisabled");
    screen._termsURL = SceneReads::WebAddress(r, "TermsURL");
    screen._privacyURL = SceneReads::WebAddress(r, "PrivacyURL");
    ui.AddScreen(screen);
}

}  // namespace tapcast::root
