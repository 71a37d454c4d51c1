// tapcast_savetool: prepares and reads the game's save for the process tests, through the
// game's own saver, so a test can start the game in a state no input script could reach.
//
//   tapcast_savetool DIR postpone ITEM LVL SECS   ITEM at LVL with one held level and SECS left
//   tapcast_savetool DIR show ITEM                prints "lvl=L timer=T pending=P rvs=R"
//
// DIR is the game's --data-dir; the save must exist (a first run of the game writes it).

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "framework/values/PlixEnum.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/saves/SavesSetup.h"
#include "platform/files/AppPaths.h"
#include "platform/prefs/Preferences.h"

namespace {

using tapcast::shell::EStuffId;

int Fail(const std::string& message) {
    std::cerr << "tapcast_savetool: " << message << '\n';
    return 2;
}

std::optional<int> Int(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    namespace platform = tapcast::platform;
    namespace shell = tapcast::shell;
    if (argc < 4) return Fail("usage: DIR postpone ITEM LVL SECS | DIR show ITEM");
    const std::filesystem::path dir = argv[1];
    const std::string_view command = argv[2];
    EStuffId id{};
    if (!plix::EnumTryParse(argv[3], id)) return Fail(std::string("no item ") + argv[3]);

    platform::SetDataDirectory(dir);
    platform::Preferences& prefs = platform::Preferences::Instance();
    auto saver = shell::SavesSetup::BuildSaver(platform::FilesDirectory().string(), prefs);
    bool isNewGame = false;
    bool isSavesLost = false;
    plix::ELoadResult result{};
    auto models = shell::SavesSetup::LoadOrCreateModel(*saver, prefs, isNewGame, isSavesLost, result);
    if (isNewGame || models->Game->Stuffs.empty()) return Fail("no game save in " + dir.string());
    shell::ModelGame& game = *models->Game;
    const auto index = static_cast<std::size_t>(id);
    if (index >= game.Stuffs.size() || index >= game.StuffDelayedUpgrades.size()) return Fail("the save lacks the item");
    shell::ModelStuff& stuff = game.Stuffs[index];
    shell::ModelStuffDelayedUpgrade& delayed = game.StuffDelayedUpgrades[index];

    if (command == "show") {
        std::cout << "lvl=" << stuff.Lvl << " timer=" << delayed.UpgradeTimer << " pending=" << delayed.PendingLevels
                  << " rvs=" << delayed.RVsCount << '\n';
        return 0;
    }
    if (command == "postpone") {
        if (argc != 6) return Fail("postpone needs ITEM LVL SECS");
        const auto lvl = Int(argv[4]);
        const auto secs = Int(argv[5]);
        if (!lvl || !secs || *lvl < 0 || *secs < 1) return Fail("LVL and SECS are whole numbers, SECS at least 1");
        stuff.Lvl = *lvl;
        delayed.UpgradeDuration = *secs;
        delayed.UpgradeTimer = *secs;
        delayed.PendingLevels = 1;
        delayed.RVsCount = 0;
        // The backup first, as the game converts saves: a newer backup would be taken for a loss.
        const bool written = saver->SaveBackup(*models) && saver->SaveMain(*models);
        prefs.Save();
        if (!written) return Fail("the save was not written");
        return 0;
    }
    return Fail("unknown command " + std::string(command));
}
