/*
 * These tests drive GameContext in the order start-up does: unset, then filled by setters, then
 * read through narrower views. The first reads the getters of an empty context and checks the
 * exact error text. The second replaces the game model inside the models object and expects AbMode
 * to follow. The third sets configs, assets, launch type, restart handler and Plix, then compares
 * addresses through the service, system, UI and world views. Plix comes last because it is built
 * from the context itself.
 */
#include "game/root/GameContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/root/PlixOrderedSystemsContainer.h"
#include "game/shell/configs/AbModesCollection.h"
#include "game/shell/models/ModelsContext.h"

namespace {

using tapcast::root::GameContext;
using tapcast::shell::EAbMode;

TEST(GameContextTest, AGetterOfAnythingUnsetThrowsNamingIt) {
    GameContext context;
    struct Case {
        std::string name;
        std::function<void()> get;
    };
    // The name is the part reported missing, not the getter called: PlixSignals goes through Plix
    // and AbMode goes through Models, so those two names appear twice.
    const Case cases[] = {
        {"Configs", [&] { (void)context.Configs(); }},
        {"Assets", [&] { (void)context.Assets(); }},
        {"Models", [&] { (void)context.Models(); }},
        {"Services", [&] { (void)context.Services(); }},
        {"Plix", [&] { (void)context.Plix(); }},
        {"Plix", [&] { (void)context.PlixSignals(); }},
        {"Ui", [&] { (void)context.Ui(); }},
        {"World", [&] { (void)context.World(); }},
        {"ScreenHelper", [&] { (void)context.ScreenHelper(); }},
        {"AudioManager", [&] { (void)context.AudioManager(); }},
        {"OfflineManager", [&] { (void)context.OfflineManager(); }},
        {"LocalizationNarrative", [&] { (void)context.LocalizationNarrative(); }},
        {"VibrationManager", [&] { (void)context.VibrationManager(); }},
        {"CulturesManager", [&] { (void)context.CulturesManager(); }},
        {"AnalyticsManager", [&] { (void)context.AnalyticsManager(); }},
        {"AdsManager", [&] { (void)context.AdsManager(); }},
        {"PaymentsManager", [&] { (void)context.PaymentsManager(); }},
        {"NotificationManager", [&] { (void)context.NotificationManager(); }},
        {"Models", [&] { (void)context.AbMode(); }},
    };
    for (const Case& c : cases) {
        try {
            c.get();
            // ADD_FAILURE is not fatal, so one getter that hands something out does not hide the
            // result of the others.
            ADD_FAILURE() << c.name << " handed out without being set";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), "GameContext: " + c.name + " is not set.");
        }
    }
    // The launch type is the exception among these getters: it has a starting value, First, and
    // does not throw.
    EXPECT_EQ(context.GameLaunchType(), tapcast::shell::EGameLaunchType::First);
}

TEST(GameContextTest, AbModeFollowsAReplacedGameModel) {
    GameContext context;
    auto models = std::make_unique<tapcast::shell::ModelsContext>();
    // The reference is taken before the pointer moves into the context. Moving a unique_ptr leaves
    // the object where it is, so kept still edits the models that the context owns.
    tapcast::shell::ModelsContext& kept = *models;
    context.SetModels(std::move(models));
    EXPECT_THROW((void)context.AbMode(), std::logic_error);  // no game model yet

    kept.Game.emplace();
    kept.Game->AbMode = EAbMode::Ab17Offer;
    EXPECT_EQ(context.AbMode(), EAbMode::Ab17Offer);

    // A restart replaces the game model inside the same models object.
    tapcast::shell::ModelGame fresh;
    fresh.AbMode = EAbMode::Ab18Reg;
    kept.Game = fresh;
    EXPECT_EQ(context.AbMode(), EAbMode::Ab18Reg);
}

TEST(GameContextTest, ViewsHandOutWhatStartUpSet) {
    GameContext context;
    tapcast::shell::AbModesCollection collection;
    collection.Modes.push_back({EAbMode::Ab18Main, {}, {}});
    context.SetConfigs(collection.GetConfigs(EAbMode::Ab18Main));
    context.SetAssets(collection.GetAssets(EAbMode::Ab18Main));
    context.SetGameLaunchType(tapcast::shell::EGameLaunchType::Restart);
    int restarts = 0;
    context.SetGameRestart([&](std::function<void()> onDone) {
        ++restarts;
        if (onDone) onDone();
    });

    const tapcast::shell::IContextForServices& forServices = context;
    tapcast::shell::IContextForSystems& forSystems = tapcast::shell::AsContextForSystems(context);
    // Comparing addresses shows that the view hands out the collection's own object and not an
    // equal copy.
    EXPECT_EQ(&forServices.Configs(), &collection.Modes[0].Configs);
    EXPECT_EQ(&forSystems.Assets(), &collection.Modes[0].Assets);
    EXPECT_EQ(forSystems.GameLaunchType(), tapcast::shell::EGameLaunchType::Restart);
    bool done = false;
    forSystems.GameRestart()([&] { done = true; });
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(done);

    const auto registry = tapcast::root::PlixOrderedSystemsContainer::CreateRegistry();
    context.SetPlix(std::make_unique<tapcast::root::PlixContext>(context, registry));
    const tapcast::shell::IContextForUi& forUi = context;
    const tapcast::shell::IContextForWorld& forWorld = context;
    EXPECT_EQ(&forUi.PlixSignals(), &context.Plix().Signals());
    EXPECT_EQ(&forWorld.PlixSignals(), &forSystems.Plix().Signals());
}

}  // namespace
