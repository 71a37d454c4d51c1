/*
 * Ties the file handling, the patches and the two log events together. Operations on a save set
 * the target first, because saveLoad_ holds one target at a time and an earlier call may have
 * pointed it elsewhere. A load is reported before its patches run, so listeners learn the file
 * result even when a patch throws.
 */
#include "framework/saves/PlixSaver.h"

#include <stdexcept>

#include "framework/saves/PlixSavesHelper.h"

namespace plix {

PlixSaver::PlixSaver() = default;

PlixSaver::PlixSaver(std::string filesDirectory, tapcast::platform::Preferences& prefs, PlixSaveLoad::Clock clock)
    : saveLoad_(std::move(filesDirectory), prefs, std::move(clock)) {}

void PlixSaver::AddPatch(std::string name, std::function<bool(IPlixSaveModel&)> func) {
    patcher_.AddPatch(std::move(name), std::move(func));
}

void PlixSaver::SetGameTarget() { saveLoad_.SetTarget(std::nullopt, std::nullopt, SAVE_FILE_NAME); }

void PlixSaver::ReportLoad(ELoadResult result, const std::string& loadLog) {
    // A load rescued by the backup still goes to the error event, although the caller gets a
    // usable model. The pointer stays null only for a value outside the enum.
    PlixEvent<std::string>* event = nullptr;
    switch (result) {
        case ELoadResult::MainLoaded:
        case ELoadResult::NoSaves:
            event = &EvLogInfo;
            break;
        case ELoadResult::BackupNewerLoaded:
        case ELoadResult::BackupNewerFailedMainLoaded:
        case ELoadResult::MainFailedBackupLoaded:
        case ELoadResult::MainFailedBackupFailed:
            event = &EvLogError;
            break;
    }
    if (event == nullptr) throw std::runtime_error(fmt::format("{} is not supported", EnumToString(result)));
    event->Raise(fmt::format("load; {}; {}", EnumToString(result), loadLog));
}

void PlixSaver::ApplyPatches(IPlixSaveModel& model, std::string& loadLog) {
    std::string patchLog;
    patcher_.ApplyPatches(model, patchLog);
    loadLog += "\npatch; " + patchLog;
    EvLogInfo.Raise("patch; " + patchLog);
}

bool PlixSaver::ReportSave(std::string_view prefix, bool written, const std::string& log) {
    saveLine_.assign(prefix);
    saveLine_ += log;
    (written ? EvLogInfo : EvLogError).Raise(saveLine_);
    return written;
}

bool PlixSaver::IsSaveExist(const std::optional<std::string>& folderName,
                            const std::optional<std::string>& subFolderName, std::string_view fileName) {
    // This query has side effects: it creates missing folders and leaves the target switched.
    saveLoad_.SetTarget(folderName, subFolderName, fileName);
    return saveLoad_.IsMainExist() || saveLoad_.IsBackupExist();
}

float PlixSaver::GetAvailableSpaceMbOnDisk() const { return PlixSavesHelper::SpaceMbOf(saveLoad_.BaseDirectory()); }

}  // namespace plix
