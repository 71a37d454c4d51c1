#pragma once
// The three settings objects of the start-up component and the two presets of the kinds of
// build. Neither preset touches DefaultAbMode or ModulesLogLevel.

#include <optional>
#include <string_view>

#include "framework/logger/ELogType.h"
#include "game/shell/types/EAbMode.h"
#include "modules/logger/ELogLevel.h"

namespace tapcast::root {

struct GameSettings {
    bool IsSavesOn = true;            // false: start from an empty model and never write a save
    bool IsQA = false;                // the QA set-up and the QA report
    bool IsNarrativeOn = true;
    bool ShouldSkipNarrative = false;
};

struct ModulesSettings {
    shell::EAbMode DefaultAbMode = shell::EAbMode::Ab18Main;
    bool UseAbServerMap = true;        // whether the remote tuning step runs
    bool IsPaymentsProduction = true;  // store provider when true, test provider when false
    modules::ELogLevel ModulesLogLevel = modules::ELogLevel::Info;
};

struct LoggerSettings {
    plix::ELogType MinimalLogType = plix::ELogType::Info;
    bool IsWriteIntoFile = false;
    float WriteIntoFileInterval = 0;  // seconds
};

enum class ESettingsPreset { Debug, Release };

// "debug" or "release"; nothing for any other text.
std::optional<ESettingsPreset> ParseSettingsPreset(std::string_view text);

void ApplySettingsPreset(ESettingsPreset preset, GameSettings& game, ModulesSettings& modules, LoggerSettings& logger);

}  // namespace tapcast::root
