/*
 * Applies each settings preset to objects filled with contrary values, then checks which fields
 * the preset writes and which it leaves alone. A second pass compares untouched objects with ones
 * given the release preset, so that the defaults and the preset can't drift apart. The last test
 * covers the parsing of preset names from text.
 */
#include "game/root/startup/StartupSettings.h"

#include <gtest/gtest.h>

namespace tapcast::root {
namespace {

TEST(StartupSettings, TheReleasePresetIsTheDefaultAndDebugDiffersOnlyWhereABuildKindDoes) {
    struct Case {
        const char* name;
        ESettingsPreset preset;
        bool isQa;
        plix::ELogType minimal;
        bool writeFile;
        bool paymentsProduction;
    };
    const Case cases[] = {
        {"debug", ESettingsPreset::Debug, true, plix::ELogType::Verbose, true, false},
        {"release", ESettingsPreset::Release, false, plix::ELogType::Info, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSettings game;
        // These values are the opposite of what both presets must leave behind. A preset that
        // forgot to write one of them would fail below, instead of passing on a default that
        // happened to be right.
        game.IsSavesOn = false;
        game.ShouldSkipNarrative = true;
        ModulesSettings modules;
        // The mode and the log level get unusual values for the other reason: they have to come
        // through the preset unchanged.
        modules.DefaultAbMode = shell::EAbMode::Ab17Offer;
        modules.ModulesLogLevel = modules::ELogLevel::Error;
        modules.UseAbServerMap = false;
        LoggerSettings logger;
        logger.WriteIntoFileInterval = 3;

        ApplySettingsPreset(c.preset, game, modules, logger);

        EXPECT_TRUE(game.IsSavesOn);
        EXPECT_EQ(game.IsQA, c.isQa);
        EXPECT_TRUE(game.IsNarrativeOn);
        EXPECT_FALSE(game.ShouldSkipNarrative);
        EXPECT_EQ(logger.MinimalLogType, c.minimal);
        EXPECT_EQ(logger.IsWriteIntoFile, c.writeFile);
        EXPECT_EQ(logger.WriteIntoFileInterval, 0);
        EXPECT_TRUE(modules.UseAbServerMap);
        EXPECT_EQ(modules.IsPaymentsProduction, c.paymentsProduction);
        // Neither preset touches the mode or the modules' log level.
        EXPECT_EQ(modules.DefaultAbMode, shell::EAbMode::Ab17Offer);
        EXPECT_EQ(modules.ModulesLogLevel, modules::ELogLevel::Error);
    }

    // Unset objects hold the release values.
    GameSettings game;
    ModulesSettings modules;
    LoggerSettings logger;
    GameSettings releaseGame;
    ModulesSettings releaseModules;
    LoggerSettings releaseLogger;
    ApplySettingsPreset(ESettingsPreset::Release, releaseGame, releaseModules, releaseLogger);
    EXPECT_EQ(game.IsQA, releaseGame.IsQA);
    EXPECT_EQ(logger.MinimalLogType, releaseLogger.MinimalLogType);
    EXPECT_EQ(logger.IsWriteIntoFile, releaseLogger.IsWriteIntoFile);
    EXPECT_EQ(modules.IsPaymentsProduction, releaseModules.IsPaymentsProduction);
    // Presets don't write the mode, so this default comes from `ModulesSettings` itself.
    EXPECT_EQ(modules.DefaultAbMode, shell::EAbMode::Ab18Main);
}

TEST(StartupSettings, PresetNamesParseExactly) {
    EXPECT_EQ(ParseSettingsPreset("debug"), ESettingsPreset::Debug);
    EXPECT_EQ(ParseSettingsPreset("release"), ESettingsPreset::Release);
    // Matching is exact: a different case, an unknown word or a trailing space gives a result that
    // tests as false, with no fallback to a preset.
    for (const char* text : {"", "Debug", "RELEASE", "fast", "debug "}) EXPECT_FALSE(ParseSettingsPreset(text)) << text;
}

}  // namespace
}  // namespace tapcast::root
