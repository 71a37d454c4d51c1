#pragma once
// A saver built by SavesSetup over a private folder and preferences, the game log it
// writes, and the files of the older layout placed the way the older version left them.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/logger/PlixLogger.h"
#include "game/shell/saves/SavesSetup.h"
#include "platform/console/Console.h"
#include "platform/files/Files.h"
#include "platform/prefs/Preferences.h"
#include "platform/serializer/BinarySerializer.h"
#include "tests/platform/FilesTestSupport.h"

namespace tapcast::shell::test {

struct Loaded {
    std::unique_ptr<ModelsContext> root;
    bool isNewGame = false;
    bool isSavesLost = false;
    plix::ELoadResult result{};
};

class SavesSetupTest : public ::testing::Test {
protected:
    SavesSetupTest() : prefs(dir / "prefs.json") {
        plix::PlixLogger::Init({});
        plix::PlixLogger::EvLog.Subscribe([this](const plix::LogItem& item) { logs.push_back(item); });
        Restart();
    }
    ~SavesSetupTest() override {
        platform::FileFaults::FailWrites(false);
        plix::PlixLogger::Init({});
    }

    // No files, preferences or log lines, as on a device that never ran the game.
    void Wipe() {
        std::filesystem::remove_all(dir / "saves");
        std::filesystem::remove_all(dir / "legacy");
        prefs.DeleteAll();
        logs.clear();
        Restart();
    }

    // A new saver over the same files, as the next start of the app has.
    void Restart() { saver = SavesSetup::BuildSaver(dir.path().string(), prefs); }

    Loaded Load() {
        Loaded out;
        out.root = SavesSetup::LoadOrCreateModel(*saver, prefs, out.isNewGame, out.isSavesLost, out.result);
        return out;
    }

    std::filesystem::path LegacyPath(const std::string& name) const { return dir / "legacy" / name; }
    std::filesystem::path SavesPath(const std::string& name) const { return dir / "saves" / name; }

    template <class T>
    void PutFile(const std::filesystem::path& path, const T& model) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(testing::WritePlain(path, platform::Serialize(model)));
    }
    void PutGarbage(const std::filesystem::path& path) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(testing::WritePlain(path, std::string_view("not a save at all")));
    }
    template <class T>
    void PutLegacy(const std::string& name, const T& model) {
        PutFile(LegacyPath(name), model);
    }

    // Messages of the game log under the Saves tag at one level, in order.
    std::vector<std::string> Logged(plix::ELogType type) const {
        std::vector<std::string> out;
        for (const auto& item : logs)
            if (item.Type == type && item.Tag == "DM_LOG:: Saves") out.push_back(item.Msg);
        return out;
    }
    bool HasLogged(plix::ELogType type, const std::string& part) const {
        for (const auto& msg : Logged(type))
            if (msg.find(part) != std::string::npos) return true;
        return false;
    }

    // Names in a folder that start with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::filesystem::path& folder, const std::string& prefix) const {
        std::vector<std::string> out;
        if (!std::filesystem::is_directory(folder)) return out;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) out.push_back(name);
        }
        return out;
    }

    testing::TempDir dir;
    platform::ConsoleRecorder console;  // keeps the log echo out of the test output
    platform::Preferences prefs;
    std::unique_ptr<plix::PlixSaver> saver;
    std::vector<plix::LogItem> logs;
};

}  // namespace tapcast::shell::test
