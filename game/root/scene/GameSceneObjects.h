#pragma once
// The scene objects that an authored scene would hold, built in code and laid out by the
// values in data/scene (one file per builder, SceneValues.h): the cameras and the main
// canvas with the screen scaler, the head-up display with its panels and counters, the
// screens, and the audio sources. Each is built once per scene and outlives game restarts.
// A missing or bad value throws std::runtime_error naming the file and the field.

#include <filesystem>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace tapcast::features {
class AudioManager;
class QaAutoTest;
}

namespace tapcast::ui {
class ScreenScaler;
struct UiMainPanels;
}  // namespace tapcast::ui

namespace tapcast::world {
class WorldContext;
}

namespace tapcast::root {

class GameStartup;
class UiContext;

struct GameSceneObjects {
    // The main and back cameras, and `canvasRoot` as the main canvas drawn by the main
    // camera at the reference size (canvas units), with a screen scaler over them.
    static ui::ScreenScaler& BuildScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot,
                                         platform::scene::Vector2 referenceSize, float matchWidthOrHeight);
    // The top and bottom panels with their counters and the hold battery bar, the offer and
    // supplies columns, the fireboost's icon and effect, the flying-rewards layer and the
    // hold area, under `canvasRoot` (MainPanels.json).
    static void BuildMainPanels(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot,
                                ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The offline boost gift screen and the offline income screen with its four button
    // layouts, under `canvasRoot`, added to `ui`'s screens (OfflineScreens.json).
    static void BuildOfflineScreens(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                    const std::filesystem::path& dataRoot);
    // The race popup, added to `ui`'s screens, and the race icon on the bottom panel of
    // `panels` (RaceScreen.json).
    static void BuildRaceScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The streamer competition popup, added to `ui`'s screens (StreamerCompetitionScreen.json).
    static void BuildStreamerCompetitionScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot,
                                               UiContext& ui, ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The fireboost offer screen, added to `ui`'s screens (FireboostScreen.json).
    static void BuildFireboostScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                     const std::filesystem::path& dataRoot);
    // The area screen with its slider panel and wait view, the relocation reward screen, and
    // the area button on the top panel of `panels` (AreaScreens.json).
    static void BuildAreaScreens(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                 ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The regular and golden money bubbles and their reward popup on the head-up display,
    // placed in `panels` (MoneyBubbles.json). Without a world the bubbles spawn at the tripod
    // point and the golden one has no effect.
    static void BuildMoneyBubbles(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot,
                                  ui::UiMainPanels& panels, world::WorldContext* world,
                                  const std::filesystem::path& dataRoot);
    // The golden bubble screen, added to `ui`'s screens (MoneyBubbles.json).
    static void BuildMoneyBubbleGoldScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot,
                                           UiContext& ui, const std::filesystem::path& dataRoot);
    // The boosters shop's button with its badge on the bottom panel, the side icons of the
    // running supplies on the supplies column, and the boosters shop screen, added to `ui`'s
    // screens (BoostersShop.json).
    static void BuildGoldShops(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                               ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The donation shop's bottom-panel button and its screen with its three views, added to
    // `ui`'s screens (donate_shop.json).
    static void BuildDonateShop(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The four stuffs screens, added to `ui`'s screens, with the bottom panel's four toggles
    // and the top panel's toast (StuffsScreens.json).
    static void BuildStuffsScreens(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                   ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // One source per sound kind, the music, the boost's intro and loop, and the switch and
    // hold-click sources, under `parent` (audio.json).
    static features::AudioManager& BuildAudio(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                              const std::filesystem::path& dataRoot);
    // The settings screen with its main and language panels, added to `ui`'s screens
    // (settings.json).
    static void BuildSettingsScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                    const std::filesystem::path& dataRoot);
    // The subscriber stage's reward screen, added to `ui`'s screens (SubsStageRewardScreen.json).
    static void BuildSubsStageRewardScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot,
                                           UiContext& ui, const std::filesystem::path& dataRoot);
    // The in-game rating screen, added to `ui`'s screens (rate.json).
    static void BuildRateScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                const std::filesystem::path& dataRoot);
    // The privacy-policy age gate's screen, added to `ui`'s screens (privacy.json).
    static void BuildPrivacyPolicyScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot,
                                         UiContext& ui, const std::filesystem::path& dataRoot);
    // The subscriber bar and the piggy popup on the top panel of `panels` (TopPanelWidgets.json).
    static void BuildTopPanelWidgets(platform::scene::Scene& scene, ui::UiMainPanels& panels,
                                     const std::filesystem::path& dataRoot);
    // The restart offer screen, the restart icon on the right offers column and the narrative
    // screen with its curtains, bubble and Next button, added to `ui`'s screens (GameRestart.json).
    static void BuildGameRestart(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                 ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The hold hint over the main screen and under the screens, hidden, set on `ui`
    // (Tutorial.json's "HoldHint").
    static void BuildHoldHint(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                              const std::filesystem::path& dataRoot);
    // Above the screens, hidden: the tutorial overlay with its two darkers and the screen
    // locker with its full-screen blocker and four panels, set on `ui` (Tutorial.json).
    static void BuildTutorial(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                              const std::filesystem::path& dataRoot);
    // The money, gold and supply offers' screens and their icons on the right offers column of
    // `panels`, the no-ads-full product's screen and the top panel's ticket notifier
    // (AdOffers.json).
    static void BuildAdOffers(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                              ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The passive and tap ad boosts' screens and their icons on the left offers column of
    // `panels` (AdBoosts.json).
    static void BuildAdBoosts(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                              ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The cumulative no-interstitials offer's screen and its icon on the right offers column of
    // `panels` (AdNoAdsInter.json).
    static void BuildAdNoAdsInter(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                  ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The multi-reward video offer's screen and its button on the bottom panel of `panels`
    // (AdMultiRv.json).
    static void BuildAdMultiRv(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                               ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The progressive gold offer's screen and its icon on the right offers column of `panels`
    // (AdProgressiveGold.json).
    static void BuildAdProgressiveGold(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                       ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The tasks screen (TasksScreen.json), one row per task slot.
    static void BuildTasksScreen(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                 const std::filesystem::path& dataRoot);
    // The tasks panel of the HUD, in the main panels' tasks place.
    static void BuildTasksPanel(platform::scene::Scene& scene, ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The purchase offers' icons on the left offers column and the last-chance screen, added to
    // `ui`'s screens (DonateOffers.json).
    static void BuildDonateOffers(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                  ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The special and the money offers' screens (DonateOfferSpecialMoney.json).
    static void BuildDonateOfferSpecialMoney(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot,
                                             UiContext& ui, const std::filesystem::path& dataRoot);
    // The free gift's screen and its icon on the right offers column of `panels` (gift.json).
    static void BuildGift(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                          ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The end-of-content promo's screen and its icon on the right offers column of `panels`
    // (promo.json).
    static void BuildPromo(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                           ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
    // The welcome, starter pack and triple offers' screens, added to `ui`'s screens
    // (DonateOfferKinds.json).
    static void BuildDonateOfferKinds(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                      const std::filesystem::path& dataRoot);
    // The autoplay bot's settings (QaAutoTest.json) on an object of their own under `parent`;
    // outside QA builds the object removes itself at once and null is returned.
    static features::QaAutoTest* BuildQaAutoTest(platform::scene::Scene& scene, platform::scene::SceneObject& parent,
                                                 bool isQaBuild, GameStartup& startup, const std::filesystem::path& dataRoot);
    // The no-interstitials product's screen and its icon on the right offers column of
    // `panels` (NoAdsInter.json).
    static void BuildNoAdsInter(platform::scene::Scene& scene, platform::scene::SceneObject& canvasRoot, UiContext& ui,
                                ui::UiMainPanels& panels, const std::filesystem::path& dataRoot);
};

}  // namespace tapcast::root
