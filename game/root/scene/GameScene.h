#pragma once
// The main scene built in code: the start-up component with its scene-set values, the UI
// context with the loading splash, the language and fonts set-up, and the debug console in
// QA builds. The scene owns the objects; this keeps the pieces that are not scene objects
// (the A/B modes collection, the localisation tables, the asset loader, the splash link).

#include <filesystem>
#include <memory>
#include <string>

#include "game/root/startup/GameStartup.h"
#include "game/root/startup/StartupSettings.h"
#include "game/shell/configs/AbModesCollection.h"
#include "platform/assets/AssetLoader.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Scene.h"

namespace tapcast::ui {
class UiLoadingSplash;
}

namespace tapcast::root {

class UiContext;

struct GameSceneOptions {
    ESettingsPreset Preset = ESettingsPreset::Release;
    std::filesystem::path DataRoot;  // empty: the default data root
    StartupEnvironment Environment;
};

class GameScene {
public:
    GameScene(platform::scene::Scene& scene, GameSceneOptions options);
    ~GameScene();
    GameScene(const GameScene&) = delete;

    GameStartup& Startup() const { return *_startup; }
    UiContext& Ui() const { return *_ui; }
    // Why the default mode's data was refused; empty when it was loaded.
    const std::string& ModesError() const { return _modesError; }

private:
    class SplashLink;

    platform::scene::Scene& _scene;
    platform::Localization _localization;
    std::unique_ptr<platform::AssetLoader> _assets;
    shell::AbModesCollection _modes;
    std::string _modesError;
    std::unique_ptr<SplashLink> _splashLink;
    GameStartup* _startup = nullptr;
    UiContext* _ui = nullptr;
};

}  // namespace tapcast::root
