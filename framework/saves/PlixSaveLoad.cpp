/*
 * Resolves the paths of a main file and its backup, then loads or replaces them and describes each
 * outcome in a log string. SetTarget has to come before loading or saving the pair, because those
 * calls use the paths it cached. The header's templates wrap the model in a decoder, so
 * TryLoadWith can choose files and TryLoadFileWith can read them without knowing the model type. A
 * successful write to either target file also sets a preference, which a later load uses to tell
 * lost saves from no saves.
 */
#include "framework/saves/PlixSaveLoad.h"

#include "framework/saves/PlixSavesHelper.h"
#include "platform/files/Files.h"

namespace plix {

namespace fs = std::filesystem;
namespace platform = tapcast::platform;

PlixSaveLoad::PlixSaveLoad() : PlixSaveLoad(PlixSavesHelper::GetPath(), platform::Preferences::Instance()) {}

PlixSaveLoad::PlixSaveLoad(std::string baseDirectory, platform::Preferences& prefs, Clock clock)
    : baseDirectory_(std::move(baseDirectory)), prefs_(prefs), clock_(std::move(clock)) {
    // Calling an empty std::function would throw once a file has to be set aside, so the system
    // clock fills in.
    if (!clock_) clock_ = [] { return std::chrono::system_clock::now(); };
}

void PlixSaveLoad::SetTarget(const std::optional<std::string>& folderName,
                             const std::optional<std::string>& subFolderName, std::string_view fileName) {
    // The cached paths still hold for a repeated target, but its folders are checked again because
    // they may have been deleted since.
    if (hasTarget_ && targetFolder_ == folderName && targetSubFolder_ == subFolderName && targetFile_ == fileName) {
        if (!fs::is_directory(folderPath_)) fs::create_directories(folderPath_);
        if (!subFolderPath_.empty() && !fs::is_directory(subFolderPath_)) fs::create_directories(subFolderPath_);
        return;
    }
    std::string folder = baseDirectory_ + "/" + (folderName ? *folderName : std::string(SAVES_FOLDER_NAME));
    fs::path folderPath = folder;
    if (!fs::is_directory(folderPath)) fs::create_directories(folderPath);
    fs::path subFolderPath;
    if (subFolderName && !subFolderName->empty()) {
        folder += "/" + *subFolderName;
        subFolderPath = folder;
        if (!fs::is_directory(subFolderPath)) fs::create_directories(subFolderPath);
    }
    // Members change only after the folders exist, so a failed creation leaves the previous target
    // intact. With base "/d", no folder name, subfolder "a" and file "s", the paths are
    // "/d/saves/a/s" and "/d/saves/a/b_s".
    mainPath_ = folder + "/" + std::string(fileName);
    backupPath_ = folder + "/b_" + std::string(fileName);
    mainFsPath_ = mainPath_;
    backupFsPath_ = backupPath_;
    folderPath_ = std::move(folderPath);
    subFolderPath_ = std::move(subFolderPath);
    targetFolder_ = folderName;
    targetSubFolder_ = subFolderName;
    targetFile_ = fileName;
    hasTarget_ = true;
}

bool PlixSaveLoad::IsMainExist() const { return platform::FileExists(mainFsPath_); }
bool PlixSaveLoad::IsBackupExist() const { return platform::FileExists(backupFsPath_); }

bool PlixSaveLoad::IsBackupNewer() const {
    const auto mainTime = platform::LastWriteTime(mainFsPath_);
    const auto backupTime = platform::LastWriteTime(backupFsPath_);
    // Equal times give false, so the main file is tried first on a tie.
    return mainTime && backupTime && *backupTime > *mainTime;
}

bool PlixSaveLoad::ShouldAnySaveExist() const { return prefs_.GetInt(PP_SAVE_FILE_CREATED, 0) == 1; }

ELoadResult PlixSaveLoad::TryLoadWith(const Decoder& decode, std::string& log) {
    log.clear();
    const bool mainExists = IsMainExist();
    const bool backupExists = IsBackupExist();
    bool anyFailed = false;
    // The renaming is done here and not in TryLoadFileWith, so loading a single file through
    // TryLoadFile leaves a bad one in place. The flag remembers the failure after the file has
    // left its path.
    const auto load = [&](const std::string& path) {
        if (TryLoadFileWith(path, decode, log)) return true;
        anyFailed = true;
        SetAside(path, log);
        return false;
    };

    if (mainExists && backupExists && IsBackupNewer()) {
        log += "backup newer; ";
        if (load(backupPath_)) return ELoadResult::BackupNewerLoaded;
        log += "main; ";
        if (load(mainPath_)) return ELoadResult::BackupNewerFailedMainLoaded;
    } else if (mainExists) {
        log += "main; ";
        if (load(mainPath_)) return ELoadResult::MainLoaded;
        if (backupExists) {
            log += "backup; ";
            if (load(backupPath_)) return ELoadResult::MainFailedBackupLoaded;
        } else {
            log += "no backup; ";
        }
    } else if (backupExists) {
        log += "no main; ";
        log += "backup; ";
        // A missing main file shares its result with one that failed to decode; only the log tells
        // them apart.
        if (load(backupPath_)) return ELoadResult::MainFailedBackupLoaded;
    } else {
        log += "no main; no backup; ";
    }

    // A file that was there and did not decode is a lost save, even when the preference that
    // records earlier writes is missing (it lives in another file and may be lost on its own).
    if (anyFailed || ShouldAnySaveExist()) {
        log += "saves lost";
        return ELoadResult::MainFailedBackupFailed;
    }
    return ELoadResult::NoSaves;
}

bool PlixSaveLoad::TryLoadFileWith(const std::string& filePath, const Decoder& decode, std::string& log) {
    std::string error;
    const auto bytes = platform::ReadAllBytes(filePath, &error);
    if (!bytes) {
        decode({});  // leaves the model empty
        log += "fail: " + error + "; ";
        return false;
    }
    const DecodeOutcome outcome = decode(*bytes);
    switch (outcome.kind) {
        case DecodeOutcome::Kind::Success:
            log += "success; ";
            return true;
        // Data that decodes to nothing counts as a failed load, so TryLoadWith sets the file aside
        // and goes on to the other one if it is still untried.
        case DecodeOutcome::Kind::Null:
            log += "null; ";
            return false;
        case DecodeOutcome::Kind::Fail:
            break;
    }
    log += "fail: " + outcome.error + "; ";
    return false;
}

void PlixSaveLoad::SetAside(const std::string& filePath, std::string& log) {
    // The read may have failed because the file vanished after the existence check, which leaves
    // nothing to rename.
    if (!platform::FileExists(filePath)) return;
    const auto moved = platform::MoveAside(filePath, ".corrupt-" + platform::CompactUtcStamp(clock_()));
    log += moved ? "moved to " + moved->string() + "; " : std::string("not moved aside; ");
}

bool PlixSaveLoad::WriteFile(const fs::path& filePath, std::span<const std::uint8_t> bytes, std::string& log) {
    const auto result = platform::WriteFileAtomic(filePath, bytes);
    // Replaces the log, whereas the load functions append to it step by step.
    log = result ? "success;" : "fail: " + result.error + ";";
    return result.ok;
}

bool PlixSaveLoad::MarkCreatedIf(bool written) {
    // The preference is written only while it does not read 1, so later saves skip it.
    if (written && !ShouldAnySaveExist()) prefs_.SetInt(PP_SAVE_FILE_CREATED, 1);
    return written;
}

}  // namespace plix
