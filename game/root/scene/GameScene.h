#pragma once
// The main scene built in code: the start-up component with its scene-set values and parts,
// the cameras and canvas with the screen scaler, the UI context with the loading splash, the
// main panels and the screens, the world, the audio sources, the language and fonts set-up, the error
// overlay, the QA set-up and, in QA builds, the debug console. The scene owns the objects;
// this keeps what is not a scene object (the A/B modes collection, the localisation tables,
// the fonts, the asset loader, the tween engine, the splash link) and destroys its objects
// when it goes.

#include <filesystem>
#include <memory>
#include <string>

#include "game/root/scene/SceneValues.h"
#include "game/root/startup/GameStartup.h"
#include "game/root/startup/StartupSettings.h"
#include "game/shell/configs/AbModesCollection.h"
#include "platform/assets/AssetLoader.h"
#include "platform/fonts/FontAssets.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenEngine.h"
#include "ui/panels/UiMainPanels.h"

namespace tapcast::features {
class AudioManager;
}

namespace tapcast::ui {
class ScreenScaler;
}

namespace tapcast::world {
class WorldContext;
}

namespace tapcast::root {

class ILoadingSplash;
class UiContext;

struct GameSceneOptions {
    ESettingsPreset Preset = ESettingsPreset::Release;
    std::filesystem::path DataRoot;  // empty: the default data root
    StartupEnvironment Environment;
    // Told whatever the splash is told, after it (a test records the progress); may be null.
    ILoadingSplash* SplashObserver = nullptr;
};

class GameScene {
public:
    // The languages the game offers.
    static constexpr const char* kAllowedLanguages[] = {"en", "es", "ru", "hi"};

    // Throws std::runtime_error naming the file and the field when a scene value under
    // <data>/scene is missing or bad; the scene is then left as it was.
    GameScene(platform::scene::Scene& scene, GameSceneOptions options);
    ~GameScene();
    GameScene(const GameScene&) = delete;

    GameStartup& Startup() const { return *_startup; }
    UiContext& Ui() const { return *_ui; }
    ui::ScreenScaler& ScreenScaler() const { return *_screenScaler; }
    features::AudioManager& Audio() const { return *_audio; }
    const ui::UiMainPanels& MainPanels() const { return _mainPanels; }
    // Null when the world could not be built (WorldError says why; the start-up then fails).
    world::WorldContext* World() const { return _world; }
    const std::string& WorldError() const { return _worldError; }
    // The loaded modes; changes before the first frame reach the start-up.
    shell::AbModesCollection& Modes() { return _modes; }
    // Why the default mode's data was refused; empty when it was loaded.
    const std::string& ModesError() const { return _modesError; }

private:
    class SplashLink;

    void Build(GameSceneOptions& options, const std::filesystem::path& dataRoot);
    void DestroyObjects();
    void BuildWorld(platform::scene::SceneObject& root);
    void SetStartupParts(platform::scene::SceneObject& root);

    platform::scene::Scene& _scene;
    platform::TweenEngine _tweens;
    platform::Localization _localization;
    std::unique_ptr<platform::FontAssets> _fonts;
    std::unique_ptr<platform::AssetLoader> _assets;
    shell::AbModesCollection _modes;
    std::string _modesError;
    ui::UiMainPanels _mainPanels;
    std::unique_ptr<SplashLink> _splashLink;
    std::size_t _firstRoot = 0;  // the scene's roots from this one are this scene's objects
    GameStartup* _startup = nullptr;
    UiContext* _ui = nullptr;
    ui::ScreenScaler* _screenScaler = nullptr;
    SceneRect _consoleOpenButtonRect{};
    features::AudioManager* _audio = nullptr;
    world::WorldContext* _world = nullptr;
    std::string _worldError;
};

}  // namespace tapcast::root
