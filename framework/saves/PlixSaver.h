#pragma once
// The saver the game holds: loads the game's save (main file or backup) and patches it,
// writes either file, and reports every load and write as one text line on EvLogInfo or
// EvLogError.

#include <concepts>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "framework/events/PlixEvent.h"
#include "framework/saves/ELoadResult.h"
#include "framework/saves/IPlixSaveModel.h"
#include "framework/saves/PlixPatcher.h"
#include "framework/saves/PlixSaveLoad.h"

namespace plix {

class PlixSaver {
public:
    static constexpr std::string_view SAVE_FILE_NAME = "save.kvd";

    // Saves under the app files folder; throws when that folder cannot be found.
    PlixSaver();
    // Saves under `filesDirectory`, with the given preferences (tests, tools).
    PlixSaver(std::string filesDirectory, tapcast::platform::Preferences& prefs, PlixSaveLoad::Clock clock = {});

    PlixEvent<std::string> EvLogInfo;
    PlixEvent<std::string> EvLogError;

    void AddPatch(std::string name, std::function<bool(IPlixSaveModel&)> func);

    // Loads the game's save into `model` (null when nothing decoded), reports "load; <result>;
    // <log>", then patches a loaded model and reports "patch; <patch log>".
    template <class T>
        requires std::derived_from<T, IPlixSaveModel>
    ELoadResult Load(std::unique_ptr<T>& model, std::string& loadLog) {
        SetGameTarget();
        model.reset();
        const ELoadResult result = saveLoad_.TryLoad(model, loadLog);
        ReportLoad(result, loadLog);
        if (model) ApplyPatches(*model, loadLog);
        return result;
    }

    // Write the game's main or backup file; report "save main; <log>" / "save backup; <log>".
    template <class T>
    bool SaveMain(const T& model) {
        SetGameTarget();
        std::string log;
        return ReportSave("save main; ", saveLoad_.TrySaveMain(model, log), log);
    }

    template <class T>
    bool SaveBackup(const T& model) {
        SetGameTarget();
        std::string log;
        return ReportSave("save backup; ", saveLoad_.TrySaveBackup(model, log), log);
    }

    // Loads another target without patches and reports "load raw; <result>; <log>" on the
    // info event whatever the result.
    template <class T>
    std::unique_ptr<T> TryLoadRaw(const std::optional<std::string>& folderName,
                                  const std::optional<std::string>& subFolderName, std::string_view fileName) {
        saveLoad_.SetTarget(folderName, subFolderName, fileName);
        std::unique_ptr<T> model;
        std::string log;
        const ELoadResult result = saveLoad_.TryLoad(model, log);
        EvLogInfo.Raise(fmt::format("load raw; {}; {}", EnumToString(result), log));
        return model;
    }

    bool IsSaveExist(const std::optional<std::string>& folderName, const std::optional<std::string>& subFolderName,
                     std::string_view fileName);

    float GetAvailableSpaceMbOnDisk() const;

    PlixSaveLoad& SaveLoad() { return saveLoad_; }
    const PlixPatcher& Patcher() const { return patcher_; }

private:
    void SetGameTarget();
    void ReportLoad(ELoadResult result, const std::string& loadLog);
    void ApplyPatches(IPlixSaveModel& model, std::string& loadLog);
    bool ReportSave(std::string_view prefix, bool written, const std::string& log);

    PlixSaveLoad saveLoad_;
    PlixPatcher patcher_;
    std::string saveLine_;  // kept, so that reporting a save does not allocate once warm
};

}  // namespace plix
