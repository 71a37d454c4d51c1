/*
 * Turns the name of a build kind into a preset and writes that preset over the three settings
 * objects, replacing whatever the fields it assigns held before.
 */
#include "game/root/startup/StartupSettings.h"

namespace tapcast::root {

// The match is exact and case-sensitive: "Debug" or an empty text gives nullopt.
std::optional<ESettingsPreset> ParseSettingsPreset(std::string_view text) {
    if (text == "debug") return ESettingsPreset::Debug;
    if (text == "release") return ESettingsPreset::Release;
    return std::nullopt;
}

void ApplySettingsPreset(ESettingsPreset preset, GameSettings& game, ModulesSettings& modules, LoggerSettings& logger) {
    const bool isDebug = preset == ESettingsPreset::Debug;
    game.IsSavesOn = true;
    game.IsQA = isDebug;
    game.IsNarrativeOn = true;
    game.ShouldSkipNarrative = false;
    logger.MinimalLogType = isDebug ? plix::ELogType::Verbose : plix::ELogType::Info;
    logger.IsWriteIntoFile = isDebug;
    logger.WriteIntoFileInterval = 0;
    modules.UseAbServerMap = true;
    modules.IsPaymentsProduction = !isDebug;
}

}  // namespace tapcast::root
