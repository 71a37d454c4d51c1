#pragma once
// The file-level part of the saver: one target (a main file and its "b_" backup), choosing
// which of the two to load, and writing each.
//
// Writes replace a file atomically, so a failed or interrupted write leaves the previous
// file whole. A file that is present but cannot be decoded is renamed to
// "<file>.corrupt-<utc time>" as soon as it failed, so nothing written later can destroy it,
// and the load log says where it went. When a file was present and none decoded, the load
// is reported as lost saves whatever the "SaveFileCreated" preference says: "no saves" is
// kept for the case with no file at all.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/saves/ELoadResult.h"
#include "platform/prefs/Preferences.h"
#include "platform/serializer/BinarySerializer.h"

namespace plix {

class PlixSaveLoad {
public:
    static constexpr std::string_view SAVES_FOLDER_NAME = "saves";
    static constexpr std::string_view PP_SAVE_FILE_CREATED = "SaveFileCreated";

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // The app files folder and the game's preferences.
    PlixSaveLoad();
    // A given base folder and preferences; `clock` stamps the names of files moved aside.
    PlixSaveLoad(std::string baseDirectory, tapcast::platform::Preferences& prefs, Clock clock = {});

    // Main = base/<folder or "saves">[/<subfolder>]/<file>, backup = same folder + "/b_" + file.
    // Missing folders are created; a failure to create one throws std::filesystem_error.
    void SetTarget(const std::optional<std::string>& folderName, const std::optional<std::string>& subFolderName,
                   std::string_view fileName);

    template <class T>
    ELoadResult TryLoad(std::unique_ptr<T>& model, std::string& log) {
        return TryLoadWith(MakeDecoder(model), log);
    }

    template <class T>
    bool TryLoadFile(const std::string& filePath, std::unique_ptr<T>& model, std::string& log) {
        return TryLoadFileWith(filePath, MakeDecoder(model), log);
    }

    template <class T>
    bool TrySaveFile(const std::string& filePath, const T& model, std::string& log) {
        return SaveTo(std::filesystem::path(filePath), model, log);
    }

    template <class T>
    bool TrySaveMain(const T& model, std::string& log) {
        return MarkCreatedIf(SaveTo(mainFsPath_, model, log));
    }

    template <class T>
    bool TrySaveBackup(const T& model, std::string& log) {
        return MarkCreatedIf(SaveTo(backupFsPath_, model, log));
    }

    bool IsMainExist() const;
    bool IsBackupExist() const;
    // Both exist and the backup was written strictly later.
    bool IsBackupNewer() const;
    // The "SaveFileCreated" preference reads 1.
    bool ShouldAnySaveExist() const;

    const std::string& BaseDirectory() const { return baseDirectory_; }
    const std::string& MainPath() const { return mainPath_; }
    const std::string& BackupPath() const { return backupPath_; }

private:
    struct DecodeOutcome {
        enum class Kind { Success, Null, Fail } kind;
        std::string error;
    };
    using Decoder = std::function<DecodeOutcome(std::span<const std::uint8_t>)>;

    template <class T>
    static Decoder MakeDecoder(std::unique_ptr<T>& model) {
        return [&model](std::span<const std::uint8_t> bytes) -> DecodeOutcome {
            using Status = tapcast::platform::DecodeStatus;
            std::string error;
            switch (tapcast::platform::DecodeInto(bytes, model, &error)) {
                case Status::Decoded: return {DecodeOutcome::Kind::Success, {}};
                case Status::Nothing: return {DecodeOutcome::Kind::Null, {}};
                case Status::Failed: break;
            }
            return {DecodeOutcome::Kind::Fail, error};
        };
    }

    // Encodes into a buffer kept between writes, so a warm save does not allocate for it.
    template <class T>
    bool SaveTo(const std::filesystem::path& filePath, const T& model, std::string& log) {
        std::string error;
        if (!tapcast::platform::SerializeInto(model, encoded_, &error)) {
            log = "fail: " + error + ";";
            return false;
        }
        return WriteFile(filePath, encoded_, log);
    }

    ELoadResult TryLoadWith(const Decoder& decode, std::string& log);
    bool TryLoadFileWith(const std::string& filePath, const Decoder& decode, std::string& log);
    void SetAside(const std::string& filePath, std::string& log);
    bool WriteFile(const std::filesystem::path& filePath, std::span<const std::uint8_t> bytes, std::string& log);
    bool MarkCreatedIf(bool written);

    std::string baseDirectory_;
    tapcast::platform::Preferences& prefs_;
    Clock clock_;
    std::string mainPath_;
    std::string backupPath_;
    // The last target as given, and its folders and files as paths, so that setting the same
    // target again (every save does) builds nothing.
    bool hasTarget_ = false;
    std::optional<std::string> targetFolder_;
    std::optional<std::string> targetSubFolder_;
    std::string targetFile_;
    std::filesystem::path folderPath_;
    std::filesystem::path subFolderPath_;
    std::filesystem::path mainFsPath_;
    std::filesystem::path backupFsPath_;
    std::vector<std::uint8_t> encoded_;
};

}  // namespace plix
