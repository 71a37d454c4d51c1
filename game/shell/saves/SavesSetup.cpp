/*
 * Produces the model the game starts with and says whether it is new or follows a loss.
 * LoadOrCreateModel asks the saver first; without a save, or with the pending mark set, TryConvert
 * builds a model from the older files and moves its A/B mode through the chain step by step. A
 * converted model is written at once and replaces the loaded one, and an empty root is the last
 * resort. The two patches serve both ways: the saver gets them in SetUp, and TryConvert calls them
 * directly.
 */
#include "game/shell/saves/SavesSetup.h"

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "game/shell/saves/LegacyModelAnalytics.h"
#include "game/shell/saves/LegacyModelGame.h"
#include "game/shell/saves/LegacyModelSettings.h"
#include "game/shell/saves/LegacySavesCarry.h"
#include "platform/files/Files.h"

namespace tapcast::shell {

namespace {

using plix::ELoadResult;
using plix::ELogTag;
using plix::PlixLogger;
using plix::PlixSaver;

// The patches are added in chain order, because the second works on a result of the first:
// Ab17Trailer becomes Ab18SupTrailer, which then becomes Ab18Main.
void SetUp(PlixSaver& saver) {
    saver.EvLogInfo.Subscribe([](const std::string& text) { PlixLogger::Info(ELogTag::Saves, text); });
    saver.EvLogError.Subscribe([](const std::string& text) { PlixLogger::Err(ELogTag::Saves, text); });
    saver.AddPatch(std::string(SavesSetup::PATCH_AB17_AB18), &SavesSetup::PatchAb17ToAb18);
    saver.AddPatch(std::string(SavesSetup::PATCH_AB18_AB18_MAIN), &SavesSetup::PatchAb18ToAb18Main);
}

void LogLegacyLost(std::string_view reason) {
    PlixLogger::Err(ELogTag::Saves, fmt::format("legacy: {}", reason));
}

// The pointer form of dynamic_cast gives null for another model type instead of throwing, so the
// patches handle a foreign model and a missing game state with one test.
ModelGame* GameOf(plix::IPlixSaveModel& model) {
    auto* root = dynamic_cast<ModelsContext*>(&model);
    return root != nullptr && root->Game ? &*root->Game : nullptr;
}

// The first older file of `names` whose main file or copy decodes. Each name that is there
// and does not decode has been moved aside by the saver; when no name decodes although one
// was there, the older record is lost and the conversion fails.
template <class T>
std::unique_ptr<T> ReadLegacy(PlixSaver& saver, std::initializer_list<std::string_view> names, std::string_view what) {
    const std::optional<std::string> folder{std::string(SavesSetup::LEGACY_FOLDER_NAME)};
    bool found = false;
    for (const std::string_view name : names) {
        if (!saver.IsSaveExist(folder, std::nullopt, name)) continue;
        found = true;
        if (auto model = saver.TryLoadRaw<T>(folder, std::nullopt, name)) return model;
    }
    // A null result therefore means that none of the names was there, which callers treat as
    // normal, while unreadable files end the whole conversion.
    if (found) throw std::runtime_error(fmt::format("older {} save could not be read", what));
    return nullptr;
}

// The backup first: the saver loads a backup that is newer than the main file and reports
// that as a loss, which a converted save is not. A failed write keeps the converted state in
// play (the next save writes it) and leaves the older files for another conversion.
bool WriteConverted(PlixSaver& saver, const ModelsContext& root) {
    bool written = false;
    std::string thrown;
    try {
        written = saver.SaveBackup(root);
        // SaveMain stands on the left so that it runs even when the backup was written. If it
        // throws, the assignment does not happen and `written` still tells how the backup went.
        written = saver.SaveMain(root) || written;
    } catch (const std::exception& e) {
        thrown = e.what();
    }
    if (!written)
        PlixLogger::Err(ELogTag::Saves, fmt::format("legacy: converted save not written ({}); the older files stay for "
                                                    "the next start",
                                                    thrown.empty() ? "both writes failed" : thrown));
    else if (!thrown.empty())
        PlixLogger::Err(ELogTag::Saves, fmt::format("legacy: converted save written in part ({})", thrown));
    return written;
}

// The older saves converted and taken through the A/B chain; null when there is no older
// game file. Failures are logged and reported in `failed`.
std::unique_ptr<ModelsContext> TryConvert(PlixSaver& saver, const platform::Preferences& prefs, bool& failed) {
    failed = false;
    std::unique_ptr<ModelsContext> converted;
    try {
        converted = SavesSetup::ConvertLegacySaves(saver, prefs);
        if (converted) {
            // Each step accepts only the modes the step before it can leave, so the order is
            // fixed. Ab16Reg, for example, becomes Ab17Reg and then Ab18Support, which the last
            // patch does not change.
            SavesSetup::ConvertToAb17(*converted);
            SavesSetup::PatchAb17ToAb18(*converted);
            SavesSetup::PatchAb18ToAb18Main(*converted);
        }
    } catch (const std::exception& e) {
        LogLegacyLost(e.what());
        // The exception may come from the middle of the chain, so a half-patched model is dropped;
        // `failed` set to true always goes with a null result.
        converted.reset();
        failed = true;
    } catch (...) {
        LogLegacyLost("unknown error");
        converted.reset();
        failed = true;
    }
    return converted;
}

// Copies the current save files that the converted save is about to replace.
void KeepReplacedSave(PlixSaver& saver) {
    // Taken once before the loop, so the main file and its backup are kept under the same stamp.
    const std::string stamp = platform::CompactUtcStamp(std::chrono::system_clock::now());
    const std::filesystem::path folder =
        std::filesystem::path(saver.SaveLoad().BaseDirectory()) / plix::PlixSaveLoad::SAVES_FOLDER_NAME;
    for (const std::string& name : {std::string(PlixSaver::SAVE_FILE_NAME), "b_" + std::string(PlixSaver::SAVE_FILE_NAME)}) {
        const std::filesystem::path path = folder / name;
        if (!platform::FileExists(path)) continue;
        const std::filesystem::path kept = folder / (name + ".before-legacy-" + stamp);
        std::string error;
        const auto bytes = platform::ReadAllBytes(path, &error);
        // Nothing is written when the read failed. A failed copy is logged and does not stop the
        // caller.
        const bool copied = bytes && platform::WriteFileAtomic(kept, *bytes).ok;
        if (copied)
            PlixLogger::Info(ELogTag::Saves, fmt::format("legacy: the save played since is kept as {}", kept.string()));
        else
            PlixLogger::Err(ELogTag::Saves, fmt::format("legacy: the save played since could not be kept as {}{}",
                                                        kept.string(), error.empty() ? "" : " (" + error + ")"));
    }
}

}  // namespace

std::unique_ptr<PlixSaver> SavesSetup::BuildSaver() {
    auto saver = std::make_unique<PlixSaver>();
    SetUp(*saver);
    return saver;
}

std::unique_ptr<PlixSaver> SavesSetup::BuildSaver(std::string filesDirectory, platform::Preferences& prefs,
                                                  plix::PlixSaveLoad::Clock clock) {
    auto saver = std::make_unique<PlixSaver>(std::move(filesDirectory), prefs, std::move(clock));
    // Done before the saver is handed out, so that the first load already has its log lines and
    // patches.
    SetUp(*saver);
    return saver;
}

std::unique_ptr<ModelsContext> SavesSetup::LoadOrCreateModel(PlixSaver& saver, bool& isNewGame, bool& isSavesLost,
                                                             ELoadResult& result) {
    return LoadOrCreateModel(saver, platform::Preferences::Instance(), isNewGame, isSavesLost, result);
}

std::unique_ptr<ModelsContext> SavesSetup::LoadOrCreateModel(PlixSaver& saver, platform::Preferences& prefs,
                                                             bool& isNewGame, bool& isSavesLost, ELoadResult& result) {
    std::unique_ptr<ModelsContext> root;
    std::string loadLog;
    result = saver.Load(root, loadLog);

    // The mark makes a retry only when there was something to load. With NoSaves the conversion
    // runs anyway, and a failure then counts as a new loss even if the mark was already 1.
    const bool isRetry = result != ELoadResult::NoSaves && prefs.GetInt(PP_LEGACY_CONVERSION_PENDING) == 1;
    bool isLegacyLost = false;
    if (result == ELoadResult::NoSaves || isRetry) {
        if (isRetry)
            PlixLogger::Info(ELogTag::Saves, "legacy: the conversion of the older saves failed at an earlier start; "
                                             "converting again");
        bool failed = false;
        std::unique_ptr<ModelsContext> converted = TryConvert(saver, prefs, failed);
        if (failed) {
            // The older game file is still there (an unreadable one was moved aside): try again
            // at the next start, whatever is saved in between. A retry's failure was already
            // reported as a loss by the start that failed first.
            prefs.SetInt(PP_LEGACY_CONVERSION_PENDING, 1);
            isLegacyLost = !isRetry;
        } else {
            // Also reached when there is no older game file, for instance after the unreadable
            // ones were moved aside. The mark then goes and the loaded save stays in use.
            prefs.DeleteKey(PP_LEGACY_CONVERSION_PENDING);
        }
        if (converted) {
            // Has to come before WriteConverted, which replaces these files. Without a retry no
            // current save was found, so there is nothing to keep.
            if (isRetry) KeepReplacedSave(saver);
            WriteConverted(saver, *converted);
            root = std::move(converted);
            result = ELoadResult::MainLoaded;
        }
    }

    if (!root) root = std::make_unique<ModelsContext>();
    // Must be read before FixNulls, which fills in a missing Game and would make each start look
    // like a continued one.
    isNewGame = !root->Game;
    // After a first failed conversion `result` is still NoSaves, so only isLegacyLost reports the
    // loss.
    isSavesLost = isLegacyLost || (result != ELoadResult::MainLoaded && result != ELoadResult::NoSaves);
    root->FixNulls();
    return root;
}

// Only the game file decides whether there is anything to convert. Missing settings or analytics
// leave the model's defaults, but if either is there and unreadable, the exception discards the
// game record carried so far as well.
std::unique_ptr<ModelsContext> SavesSetup::ConvertLegacySaves(PlixSaver& saver, const platform::Preferences& prefs) {
    const auto oldGame = ReadLegacy<LegacyModelGame>(saver, {"GAME.kvd", "B_GAME.kvd"}, "game");
    if (!oldGame) return nullptr;
    PlixLogger::Info(ELogTag::Saves, "legacy save detected");

    auto root = std::make_unique<ModelsContext>();
    // Creates the Game and Settings objects that are dereferenced below.
    root->FixNulls();
    LegacySavesCarry::CarryGame(*oldGame, *root->Game);

    if (const auto oldSettings = ReadLegacy<LegacyModelSettings>(saver, {"SETTINGS.kvd", "B_SETTINGS.kvd"}, "settings"))
        LegacySavesCarry::CarrySettings(*oldSettings, *root->Settings);

    if (auto oldAnalytics = ReadLegacy<LegacyModelAnalytics>(saver, {"ANALYTICS.kvd", "B_ANALYTICS.kvd"}, "analytics")) {
        oldAnalytics->FixNulls();
        LegacySavesCarry::CarryAnalytics(*oldAnalytics, *root->Game);
    }

    std::optional<int32_t> gameMode;
    // HasKey keeps a value that was never stored apart from a stored 0; the empty optional ends as
    // Ab16Support.
    if (prefs.HasKey(PP_GAME_MODE)) gameMode = prefs.GetInt(PP_GAME_MODE);
    root->Game->AbMode = LegacySavesCarry::AbModeFromGameMode(gameMode);
    return root;
}

void SavesSetup::ConvertToAb17(ModelsContext& root) {
    if (!root.Game) return;
    // A reference, so the assignments in the switch change the model itself. Later modes fall to
    // the default, and a second call changes nothing.
    EAbMode& mode = root.Game->AbMode;
    switch (mode) {
        case EAbMode::Ab16Support:
        case EAbMode::Ab16Main:
        case EAbMode::Ab16Rv:
            mode = EAbMode::Ab17Support;
            break;
        case EAbMode::Ab16Reg:
            mode = EAbMode::Ab17Reg;
            break;
        case EAbMode::Ab16IntersHard:
            mode = EAbMode::Ab17IntersHard;
            break;
        default:
            break;
    }
}

bool SavesSetup::PatchAb17ToAb18(plix::IPlixSaveModel& model) {
    ModelGame* game = GameOf(model);
    if (game == nullptr) return false;
    // None of the resulting modes is a case here, so running the patch again returns false. The
    // trailer mode gets its own target because the next patch moves it on, while Ab18Support
    // stays.
    switch (game->AbMode) {
        case EAbMode::Ab17Trailer:
            game->AbMode = EAbMode::Ab18SupTrailer;
            return true;
        case EAbMode::Ab17Offer:
            // That mode's offers do not exist later: the offers are filled anew.
            game->DonateOffers.reset();
            game->AbMode = EAbMode::Ab18Support;
            return true;
        case EAbMode::Ab17Support:
        case EAbMode::Ab17Main:
        case EAbMode::Ab17Audio:
        case EAbMode::Ab17Reg:
        case EAbMode::Ab17IntersHard:
            game->AbMode = EAbMode::Ab18Support;
            return true;
        default:
            return false;
    }
}

bool SavesSetup::PatchAb18ToAb18Main(plix::IPlixSaveModel& model) {
    ModelGame* game = GameOf(model);
    if (game == nullptr) return false;
    // Ab18Reg and Ab18IntersHard do not come from the patch before; they are found only in saves
    // already in those modes.
    switch (game->AbMode) {
        case EAbMode::Ab18SupTrailer:
        case EAbMode::Ab18Reg:
        case EAbMode::Ab18IntersHard:
            game->AbMode = EAbMode::Ab18Main;
            return true;
        default:
            return false;
    }
}

}  // namespace tapcast::shell
