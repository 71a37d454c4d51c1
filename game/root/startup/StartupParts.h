#pragma once
// What the start-up drives that other parts of the scene and the features provide: the
// scene builder fills these from the scene's components, a test from its own stand-ins.
// A hook left empty is a step that this build has nothing for; the sequence goes on
// without it (the step's log lines and splash values stay).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/contexts/ContextTypes.h"
#include "modules/payments/GameProduct.h"

namespace tapcast::root {

class GameStartup;
class ILoadingSplash;

struct StartupParts {
    // ---- start-up, in step order ----
    // Switches the error overlay on (it watches the logged exceptions).
    std::function<void(GameStartup&)> InitBugCatcher;
    // The QA console filler; run only when the game settings ask for QA.
    std::function<void(GameStartup&)> RunQaSetup;
    // Scales the screen (the scene's screen scaler).
    std::function<void()> ScaleScreen;
    ILoadingSplash* LoadingSplash = nullptr;
    // Applies the detected language, then the fonts.
    std::function<void(modules::CulturesManager&)> SetupLanguage;
    std::function<void()> SetupFonts;
    // The product list of the mode's configs for the payments manager.
    std::function<std::vector<modules::GameProduct>(shell::ConfigsContext&)> BuildGameProducts;
    std::function<std::shared_ptr<features::VibrationManager>()> CreateVibrationManager;

    // ---- every game initialisation ----
    std::function<std::shared_ptr<features::LocalizationNarrative>()> CreateLocalizationNarrative;
    // The language codes the settings may offer.
    std::function<std::vector<std::string>()> AllowedLanguages;
    // The world: its init, the start of loading an area's scene objects, whether everything
    // asked for has loaded (polled once a frame), and its free.
    std::function<void(shell::IContextForWorld&)> InitWorld;
    std::function<void(int area)> StartLoadingArea;
    std::function<bool()> IsAreaLoaded;
    std::function<void()> FreeWorld;
    std::function<void()> InitAudio;
    std::function<void()> FreeAudio;

    // The shipped data's folder (the analytics tokens file); empty: the default data root.
    std::filesystem::path DataRoot;
};

}  // namespace tapcast::root
