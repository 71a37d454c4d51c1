#include "game/root/scene/GameScene.h"

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "features/bug-catcher/BugCatcher.h"
#include "features/narrative/Localization/LocalizationNarrative.h"
#include "features/qa/QaSetup.h"
#include "features/vibration/Services/VibrationManager.h"
#include "game/root/configs/AbModesLoader.h"
#include "game/root/notifications/NotificationService.h"
#include "game/root/startup/ILoadingSplash.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/language/FontsSetup.h"
#include "game/shell/language/LangSetup.h"
#include "platform/assets/DataRoot.h"
#include "platform/scene/Label.h"
#include "platform/scene/SceneObject.h"
#include "ui/console/UiConsoleBuilder.h"
#include "ui/splash/UiLoadingSplash.h"

namespace tapcast::root {

// The scene's splash as the start-up drives it.
class GameScene::SplashLink final : public ILoadingSplash {
public:
    explicit SplashLink(ui::UiLoadingSplash& splash) : _splash(splash) {}
    void Show() override {
        if (auto* s = _splash.Get()) s->Show();
    }
    void Hide() override {
        if (auto* s = _splash.Get()) s->Hide();
    }
    void SetProgress(float progress) override {
        if (auto* s = _splash.Get()) s->SetProgress(progress);
    }

private:
    platform::scene::Ref<ui::UiLoadingSplash> _splash;
};

GameScene::GameScene(platform::scene::Scene& scene, GameSceneOptions options) : _scene(scene) {
    const std::filesystem::path dataRoot = options.DataRoot.empty() ? platform::DefaultDataRoot() : options.DataRoot;
    _localization.MakeCurrent();
    if (std::string error = _localization.LoadFrom(dataRoot / "localization"); !error.empty())
        plix::PlixLogger::Err(plix::ELogTag::Culture, "GameScene: localisation tables: {}", error);
    _assets = std::make_unique<platform::AssetLoader>(scene.Host(), dataRoot);
    _modesError = AbModesLoader::LoadMode(_modes, shell::EAbMode::Ab18Main, dataRoot, *_assets);

    platform::scene::SceneObject& root = scene.CreateObject("Game");
    _startup = &root.AddComponent<GameStartup>();
    scene.Host().SetStartupComponent(_startup);
    if (options.Preset == ESettingsPreset::Debug) _startup->SetDebugSettings();
    else _startup->SetReleaseSettings();
    _startup->SetAbModesCollection(_modes);
    _startup->Environment() = std::move(options.Environment);

    platform::scene::SceneObject& uiRoot = scene.CreateUiObject("Ui");
    _ui = &uiRoot.AddComponent<UiContext>();
    platform::scene::SceneObject& splashObject = scene.CreateUiObject("LoadingSplash", &uiRoot);
    auto& splash = splashObject.AddComponent<ui::UiLoadingSplash>();
    splash.SetInfoText(&scene.CreateUiObject("InfoText", &splashObject).AddComponent<platform::scene::Label>());
    splashObject.SetActive(false);
    _splashLink = std::make_unique<SplashLink>(splash);
    _ui->SetLoadingSplash(_splashLink.get());
    _startup->Context().SetUi(*_ui);

    auto& lang = root.AddComponent<shell::LangSetup>();
    auto& fonts = root.AddComponent<shell::FontsSetup>();
    StartupParts& parts = _startup->Parts();
    parts.LoadingSplash = _splashLink.get();
    parts.SetupLanguage = [&lang](modules::CulturesManager& cultures) { lang.Setup(cultures); };
    parts.SetupFonts = [&fonts] { fonts.Setup(); };
    parts.AllowedLanguages = [&lang] { return lang.AllowedLanguages(); };
    if (ui::UiConsole* console = ui::UiConsoleBuilder::Build(scene, _startup->Game().IsQA)) (void)console;

    // The error overlay sits above the whole UI, inactive until the first exception.
    platform::scene::SceneObject& catcherObject = scene.CreateUiObject("BugCatcher", &uiRoot);
    auto& catcher = catcherObject.AddComponent<features::BugCatcher>();
    catcher.SetTexts(scene.CreateUiObject("InfoText", &catcherObject).AddComponent<platform::scene::Label>(),
                     scene.CreateUiObject("StackText", &catcherObject).AddComponent<platform::scene::Label>());
    parts.InitBugCatcher = [&catcher](GameStartup& startup) { catcher.Init(startup); };

    GameStartup* startup = _startup;
    auto& qa = root.AddComponent<features::QaSetup>(
        [startup]() -> shell::IContextForSystems* {
            return startup->Context().HasPlix() ? &startup->Context() : nullptr;
        },
        features::QaNotificationsHooks::Of<NotificationService>());
    parts.RunQaSetup = [&qa](GameStartup&) { qa.Setup(); };
    parts.CreateVibrationManager = [] { return std::make_shared<features::VibrationManager>(); };
    parts.CreateLocalizationNarrative = [] { return std::make_shared<features::LocalizationNarrative>(); };
}

GameScene::~GameScene() {
    if (_startup != nullptr) _scene.Host().SetStartupComponent(nullptr);
}

}  // namespace tapcast::root
