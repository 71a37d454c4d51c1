/*
 * Builds the game's whole scene in the constructor and takes it apart in the destructor. The
 * constructor first makes the tween engine, localisation, fonts and asset loader current, since
 * the objects built afterwards rely on them, then notes how many roots the scene already has and
 * lets Build add its own. Build ties the objects to the start-up component in two ways: through
 * its context, and through its parts, callbacks that the start-up runs later. A failed world build
 * is kept as text and raised only when the start-up initialises the world; an exception that
 * escapes Build undoes the objects and leaves the constructor.
 */
#include "game/root/scene/GameScene.h"

#include <stdexcept>
#include <vector>

#include "features/audio/Services/AudioManager.h"
#include "features/bug-catcher/BugCatcher.h"
#include "features/qa/QAFpsCounter.h"
#include "features/donate/Configs/ConfigDonatesProducts.h"
#include "features/narrative/Localization/LocalizationNarrative.h"
#include "features/qa/QaSetup.h"
#include "features/vibration/Services/VibrationManager.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/root/configs/AbModesLoader.h"
#include "game/root/notifications/NotificationService.h"
#include "game/root/scene/GameSceneObjects.h"
#include "game/root/scene/GameSceneParts.h"
#include "game/root/scene/SceneValues.h"
#include "game/root/startup/ILoadingSplash.h"
#include "game/root/ui/UiContext.h"
#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/language/FontsSetup.h"
#include "game/shell/language/LangSetup.h"
#include "platform/assets/DataRoot.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Label.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "ui/console/UiConsole.h"
#include "ui/console/UiConsoleBuilder.h"
#include "ui/scaling/ScreenScaler.h"
#include "ui/splash/UiLoadingSplash.h"
#include "world/WorldContext.h"
#include "world/assets/WorldSpriteSizes.h"

namespace tapcast::root {

using platform::scene::SceneObject;

// The scene's splash as the start-up drives it, and the observer after it.
class GameScene::SplashLink final : public ILoadingSplash {
public:
    // The observer is borrowed and has to outlive the calls made through this link. Each call goes
    // to the splash first, then to the observer.
    SplashLink(ui::UiLoadingSplash& splash, ILoadingSplash* observer) : _splash(splash), _observer(observer) {}
    void Show() override {
        // The splash is looked up again on every call; when there is none, the observer is still
        // told.
        if (auto* s = _splash.Get()) s->Show();
        if (_observer != nullptr) _observer->Show();
    }
    void Hide() override {
        if (auto* s = _splash.Get()) s->Hide();
        if (_observer != nullptr) _observer->Hide();
    }
    void SetProgress(float progress) override {
        if (auto* s = _splash.Get()) s->SetProgress(progress);
        if (_observer != nullptr) _observer->SetProgress(progress);
    }
    void StartShowFor(float secs) override {
        if (auto* s = _splash.Get()) s->StartShowFor(secs);
        if (_observer != nullptr) _observer->StartShowFor(secs);
    }

private:
    platform::scene::Ref<ui::UiLoadingSplash> _splash;
    ILoadingSplash* _observer;
};

// The options are taken by value because Build moves the environment out of them.
GameScene::GameScene(platform::scene::Scene& scene, GameSceneOptions options) : _scene(scene) {
    const std::filesystem::path dataRoot = options.DataRoot.empty() ? platform::DefaultDataRoot() : options.DataRoot;
    _tweens.MakeCurrent();
    _tweens.Attach(scene.Host());
    _localization.MakeCurrent();
    // Unreadable tables are logged and the build goes on, so a scene can exist without its texts.
    if (std::string error = _localization.LoadFrom(dataRoot / "localization"); !error.empty())
        plix::PlixLogger::Err(plix::ELogTag::Culture, "GameScene: localisation tables: {}", error);
    _fonts = std::make_unique<platform::FontAssets>(dataRoot / "fonts");
    _fonts->MakeCurrent();
    _assets = std::make_unique<platform::AssetLoader>(scene.Host(), dataRoot);
    _assets->MakeCurrent();
    // Needs the asset loader made just above. A refusal does not stop the build: the reason stays
    // in _modesError for the caller to ask for.
    _modesError = AbModesLoader::LoadMode(_modes, shell::EAbMode::Ab18Main, dataRoot, *_assets);

    // Counted before anything is created, to tell this scene's roots from those already there.
    // With 2 roots present it is 2, and if Build adds 2 more, DestroyObjects takes the roots 2 and
    // 3 and leaves 0 and 1.
    _firstRoot = scene.RootCount();
    try {
        Build(options, dataRoot);
    } catch (...) {
        // A bad scene value stops here: nothing half-built stays in the scene.
        DestroyObjects();
        // The destructor does not run for an object whose constructor threw, so the engine
        // attached above has to be detached here. The members are then destroyed by the language
        // as the exception leaves.
        _tweens.Detach();
        throw;
    }
}

// The order of the steps matters. The panels come before the builders that hang widgets on them,
// and the scaler, splash link, audio and world come before SetStartupParts, whose callbacks copy
// some of these pointers as they are at that moment.
void GameScene::Build(GameSceneOptions& options, const std::filesystem::path& dataRoot) {
    platform::scene::Scene& scene = _scene;
    const SceneValues file(dataRoot, "GameScene");
    const shell::ConfigJsonReader& values = file.Root();
    SceneObject& root = scene.CreateObject("Game");
    _startup = &root.AddComponent<GameStartup>();
    // The host keeps this pointer until DestroyObjects sets it back to null.
    scene.Host().SetStartupComponent(_startup);
    if (options.Preset == ESettingsPreset::Debug) _startup->SetDebugSettings();
    else _startup->SetReleaseSettings();
    // Handed over by reference from the member, which is how later changes made through Modes()
    // can still reach the start-up.
    _startup->SetAbModesCollection(_modes);
    _startup->Environment() = std::move(options.Environment);
    _startup->Parts().DataRoot = dataRoot;
    GameContext& context = _startup->Context();

    // Read here although the console is built only in the QA set-up: a bad rectangle then fails
    // the scene's construction rather than a later step, and the values file is gone once Build
    // returns.
    _consoleOpenButtonRect = SceneReads::ReadRect(values.Object("Console"), "OpenButton");
    SceneObject& uiRoot = scene.CreateUiObject("Ui");
    const shell::ConfigJsonReader canvasValues = values.Object("Canvas");
    const platform::scene::Vector2 referenceSize = SceneReads::Vector2(canvasValues, "ReferenceSize");
    // Both sides have to be above zero, so 1080 by 0 is refused before the scaler gets it.
    if (!(referenceSize.x > 0 && referenceSize.y > 0)) canvasValues.Fail("ReferenceSize", "must be positive");
    const float match = canvasValues.Float("MatchWidthOrHeight");
    // The ends are allowed: 0 and 1 pass, 1.2 is refused.
    if (match < 0 || match > 1) canvasValues.Fail("MatchWidthOrHeight", "must be within 0 and 1");
    _screenScaler = &GameSceneObjects::BuildScreen(scene, uiRoot, referenceSize, match);
    context.SetScreenHelper(*_screenScaler);

    _ui = &uiRoot.AddComponent<UiContext>();
    // Fills _mainPanels, which has to happen before the builders below that take it:
    // BuildAdBoosts, for one, requires the left offers panel and BuildAdMultiRv the bottom panel.
    GameSceneObjects::BuildMainPanels(scene, uiRoot, _mainPanels, dataRoot);
    _ui->SetMainPanels(&_mainPanels);
    GameSceneObjects::BuildHoldHint(scene, uiRoot, *_ui, dataRoot);
    GameSceneObjects::BuildOfflineScreens(scene, uiRoot, *_ui, dataRoot);
    GameSceneObjects::BuildFireboostScreen(scene, uiRoot, *_ui, dataRoot);
    GameSceneObjects::BuildAreaScreens(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildMoneyBubbleGoldScreen(scene, uiRoot, *_ui, dataRoot);
    GameSceneObjects::BuildGoldShops(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildDonateShop(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildStuffsScreens(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildSettingsScreen(scene, uiRoot, *_ui, dataRoot);
    GameSceneObjects::BuildSubsStageRewardScreen(scene, uiRoot, *_ui, dataRoot);
    GameSceneObjects::BuildRateScreen(scene, uiRoot, *_ui, dataRoot);
    GameSceneObjects::BuildPrivacyPolicyScreen(scene, uiRoot, *_ui, dataRoot);
    GameSceneObjects::BuildTopPanelWidgets(scene, _mainPanels, dataRoot);
    GameSceneObjects::BuildGameRestart(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildAdOffers(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildTasksScreen(scene, uiRoot, *_ui, dataRoot);
    GameSceneObjects::BuildTasksPanel(scene, _mainPanels, dataRoot);
    GameSceneObjects::BuildAdBoosts(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildRaceScreen(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildDonateOffers(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildDonateOfferSpecialMoney(scene, uiRoot, *_ui, dataRoot);
    GameSceneObjects::BuildDonateOfferKinds(scene, uiRoot, *_ui, dataRoot);
    GameSceneObjects::BuildAdNoAdsInter(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildStreamerCompetitionScreen(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildNoAdsInter(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildGift(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildPromo(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildAdMultiRv(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    GameSceneObjects::BuildAdProgressiveGold(scene, uiRoot, *_ui, _mainPanels, dataRoot);
    // The tutorial's overlay goes last of the screens: it is drawn above every one of them.
    GameSceneObjects::BuildTutorial(scene, uiRoot, *_ui, dataRoot);
    // Created after the tutorial, so the splash covers the tutorial's overlay too.
    const shell::ConfigJsonReader splashValues = values.Object("LoadingSplash");
    SceneObject& splashObject = SceneReads::Object(scene, uiRoot, "LoadingSplash", splashValues);
    SceneReads::ImageOn(splashObject, splashValues);
    auto& splash = splashObject.AddComponent<ui::UiLoadingSplash>();
    GameSceneParts::AddText(scene, splashObject, splashValues, "Title");
    splash.SetInfoText(&SceneReads::AddLabel(scene, splashObject, splashValues, "InfoText"));
    splashObject.SetActive(false);
    // The context gets the link and not the splash itself, so the observer hears whatever the game
    // tells the splash.
    _splashLink = std::make_unique<SplashLink>(splash, options.SplashObserver);
    _ui->SetLoadingSplash(_splashLink.get());
    context.SetUi(*_ui);

    _audio = &GameSceneObjects::BuildAudio(scene, root, dataRoot);
    context.SetAudioManager(*_audio);
    // Does not throw for a std::exception, so the steps below run even when there is no world;
    // BuildMoneyBubbles is then given a null world pointer.
    BuildWorld(root);
    GameSceneObjects::BuildMoneyBubbles(scene, uiRoot, _mainPanels, _world, dataRoot);
    // Has to follow the splash link, the audio and the world: the parts take the first two by
    // value here, and a pointer set later would not reach them.
    SetStartupParts(root);
    GameSceneObjects::BuildQaAutoTest(scene, root, options.Preset == ESettingsPreset::Debug, *_startup, dataRoot);

    // The fps counter of QA builds in a corner above the panels; the QA set-up activates it.
    const shell::ConfigJsonReader fpsValues = values.Object("QaFps");
    SceneObject& fpsObject = SceneReads::Object(scene, uiRoot, "QaFps", fpsValues);
    fpsObject.AddComponent<features::QAFpsCounter>(&SceneReads::AddLabel(scene, fpsObject, fpsValues, "Text"));
    fpsObject.SetActive(false);

    // The error overlay sits above the whole UI, inactive until the first exception.
    const shell::ConfigJsonReader catcherValues = values.Object("BugCatcher");
    SceneObject& catcherObject = SceneReads::Object(scene, uiRoot, "BugCatcher", catcherValues);
    SceneReads::ImageOn(catcherObject, catcherValues);
    auto& catcher = catcherObject.AddComponent<features::BugCatcher>();
    catcher.SetTexts(SceneReads::AddLabel(scene, catcherObject, catcherValues, "InfoText"),
                     SceneReads::AddLabel(scene, catcherObject, catcherValues, "StackText"));
    catcherObject.SetActive(false);
    // Holds the catcher by reference, which is valid as long as the scene's objects are;
    // DestroyObjects ends both.
    _startup->Parts().InitBugCatcher = [&catcher](GameStartup& startup) { catcher.Init(startup); };
}

// Turns a std::exception into a log line and the text in _worldError, so the UI and the rest of
// the scene can still be built. The start-up learns of it when it calls InitWorld.
void GameScene::BuildWorld(SceneObject& root) {
    try {
        // When this call throws, _world keeps its initial null, which InitWorld and FreeWorld test
        // for.
        _world = &world::WorldContext::Build(&root, _scene, *_assets);
        world::WorldSpriteSizes::Register(_scene, *_assets);
        _startup->Context().SetWorld(*_world);
    } catch (const std::exception& e) {
        _worldError = e.what();
        plix::PlixLogger::Err(plix::ELogTag::Startup, "GameScene: the world cannot be built: {}", _worldError);
    }
}

// Fills the callbacks through which the start-up reaches the scene without knowing its classes.
// The language, fonts and QA components they refer to sit on the same root object as the start-up,
// so they go away together with it.
void GameScene::SetStartupParts(SceneObject& root) {
    StartupParts& parts = _startup->Parts();
    parts.LoadingSplash = _splashLink.get();
    // Copies the pointer, so the scaler has to be built already.
    parts.ScaleScreen = [scaler = _screenScaler] { scaler->InitAndScale(); };

    auto& lang = root.AddComponent<shell::LangSetup>();
    lang.SetAllowedLanguages({std::begin(kAllowedLanguages), std::end(kAllowedLanguages)});
    auto& fonts = root.AddComponent<shell::FontsSetup>();
    (void)fonts.Configure(*_fonts);  // a missing font is logged; the others still serve
    parts.SetupLanguage = [&lang](modules::CulturesManager& cultures) { lang.Setup(cultures); };
    parts.SetupFonts = [&fonts] { fonts.Setup(); };
    parts.AllowedLanguages = [&lang] { return lang.AllowedLanguages(); };

    GameStartup* startup = _startup;
    auto& qa = root.AddComponent<features::QaSetup>(
        [startup]() -> shell::IContextForSystems* {
            // Evaluated whenever the QA set-up asks, not once here: the answer is null until the
            // context has its Plix and the context itself from then on.
            return startup->Context().HasPlix() ? &startup->Context() : nullptr;
        },
        features::QaNotificationsHooks::Of<NotificationService>());
    // Built when the QA set-up runs: only QA builds have the console.
    parts.RunQaSetup = [&qa, &scene = _scene, openRect = _consoleOpenButtonRect](GameStartup& s) {
        // An existing console is kept, so a second run does not build another. The button is moved
        // only when a console was built just now, and a null from Build skips that step without
        // stopping the set-up.
        if (scene.FindComponent<ui::UiConsole>(true) == nullptr && ui::UiConsoleBuilder::Build(scene, s.Game().IsQA) != nullptr) {
            // Out of the hold area: a player holds the middle of the screen.
            if (SceneObject* open = scene.Find(std::string(ui::UiConsoleBuilder::ROOT_NAME) + "/open_button"))
                openRect.ApplyTo(*open->GetRectTransform());
        }
        // Runs whether or not a console was built.
        qa.Setup();
    };
    // A mode without the products config cannot start: the exception leaves through the start-up
    // that called this part.
    parts.BuildGameProducts = [](shell::ConfigsContext& configs) {
        if (!configs.DonatesProducts) throw std::runtime_error("the mode has no ConfigDonatesProducts");
        return configs.DonatesProducts->BuildGameProducts();
    };
    parts.CreateVibrationManager = [] { return std::make_shared<features::VibrationManager>(); };
    parts.CreateLocalizationNarrative = [] { return std::make_shared<features::LocalizationNarrative>(); };

    parts.InitWorld = [this](shell::IContextForWorld& context) {
        // The delayed end of a failed world build: the text kept by BuildWorld becomes the
        // start-up's error.
        if (_world == nullptr) throw std::runtime_error("the world cannot be built: " + _worldError);
        _world->Init(context);
    };
    // This part and the next use _world without a null check, so they may be called only after
    // InitWorld has succeeded.
    parts.StartLoadingArea = [this](int area) { _world->Stuffs.Require().StartLoadingArea(area); };
    parts.IsAreaLoaded = [this] { return _world->Stuffs.Require().TryLoadPended(); };
    // Checked for null because freeing may be asked for when the world was never built.
    parts.FreeWorld = [this] {
        if (_world != nullptr) _world->Free();
    };
    parts.InitAudio = [audio = _audio] { audio->Init(); };
    parts.FreeAudio = [audio = _audio] { audio->Free(); };
}

// The objects go first, while the fonts, the asset loader, the panels and the splash link they
// borrow still exist; the members are destroyed only after this body ends.
GameScene::~GameScene() {
    DestroyObjects();
    _tweens.Detach();
}

// Shared by the destructor and the constructor's failure path, so it has to cope with a scene that
// is only partly built.
void GameScene::DestroyObjects() {
    // Cleared before the component is destroyed, so the host is not left with a dangling pointer.
    _scene.Host().SetStartupComponent(nullptr);
    // Every object made since this was built, the start-up first: the game it runs borrows
    // the others.
    std::vector<SceneObject*> roots;
    // The roots are gathered first and destroyed afterwards, so the indexes cannot shift under the
    // loop. The list is in creation order, which puts the "Game" root with the start-up at its
    // head.
    for (std::size_t i = _firstRoot; i < _scene.RootCount(); ++i) roots.push_back(&_scene.Root(i));
    for (SceneObject* object : roots) _scene.Destroy(*object);
    // Releases the destroyed objects now rather than at some later point, when the members they
    // borrow would be gone.
    _scene.FreeDestroyed();
}

}  // namespace tapcast::root
