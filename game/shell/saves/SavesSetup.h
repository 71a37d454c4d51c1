#pragma once
// How start-up obtains the save model: the saver with the game's patches and logging, the
// load of the current save, and the one-time conversion of the older save layout when no
// current save exists.
//
// The older layout kept three files (game, settings, analytics) in the folder "legacy" under
// the app files folder, each with the saver's "b_" copy. A conversion writes the current
// save and its backup at once; the older files stay where they are, so the conversion runs
// again at every start for as long as no current save exists.
//
// A conversion that fails (an older file is there and none of its copies decodes, or the
// conversion itself throws) is reported as lost saves: an error line "legacy: <reason>" and
// isSavesLost true, and the game starts new. An older file that does not decode is moved
// aside by the saver ("<name>.corrupt-<utc>") and so leaves the next attempt; a file that
// decoded is never moved, so a later failure keeps it for the next start.
//
// The failure is remembered in the preference "legacy_conversion_pending" (1): the game
// played after it writes a current save, which would otherwise hide the older files, so a
// start that finds the mark converts again even though a current save loads. A conversion
// that succeeds then takes the place of that save (whose files are kept beside it as
// "<name>.before-legacy-<utc>") and removes the mark; one that fails again keeps the loaded
// save and the mark. Only a failed conversion sets the mark and a successful one always
// clears it, so a converted save is never converted again.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/saves/ELoadResult.h"
#include "framework/saves/IPlixSaveModel.h"
#include "framework/saves/PlixSaver.h"
#include "game/shell/models/ModelsContext.h"
#include "platform/prefs/Preferences.h"

namespace tapcast::shell {

class SavesSetup {
public:
    static constexpr std::string_view LEGACY_FOLDER_NAME = "legacy";
    static constexpr std::string_view PP_GAME_MODE = "game_mode";
    static constexpr std::string_view PP_LEGACY_CONVERSION_PENDING = "legacy_conversion_pending";
    static constexpr std::string_view PATCH_AB17_AB18 = "ab17-ab18";
    static constexpr std::string_view PATCH_AB18_AB18_MAIN = "ab18-ab18Main";

    // A saver over the app files folder, its lines going to the game logger (info and error
    // entries, tag Saves), with the patches "ab17-ab18" and "ab18-ab18Main" in this order.
    static std::unique_ptr<plix::PlixSaver> BuildSaver();
    // The same over a given folder and preferences (tools, tests).
    static std::unique_ptr<plix::PlixSaver> BuildSaver(std::string filesDirectory, platform::Preferences& prefs,
                                                       plix::PlixSaveLoad::Clock clock = {});

    // Loads the current save, or converts the older saves when there is none, or makes an
    // empty root; the root is never null and has had FixNulls. `isNewGame`: the root held no
    // game state. `isSavesLost`: the load result was neither MainLoaded nor NoSaves, or an
    // older save was there and could not be converted (the result then stays NoSaves, which
    // is what the current save files say). A converted save is reported as MainLoaded.
    // "game_mode" is read from `prefs` (the game's preferences by default), and the mark of a
    // conversion still to do is kept there.
    static std::unique_ptr<ModelsContext> LoadOrCreateModel(plix::PlixSaver& saver, bool& isNewGame,
                                                            bool& isSavesLost, plix::ELoadResult& result);
    static std::unique_ptr<ModelsContext> LoadOrCreateModel(plix::PlixSaver& saver, platform::Preferences& prefs,
                                                            bool& isNewGame, bool& isSavesLost,
                                                            plix::ELoadResult& result);

    // The current model built from the older files: null when there is no older game file;
    // throws std::runtime_error when an older file is there and does not decode. Logs
    // "legacy save detected" once the older game record is read. No A/B chain, no writes.
    static std::unique_ptr<ModelsContext> ConvertLegacySaves(plix::PlixSaver& saver, const platform::Preferences& prefs);

    // The first step of the A/B chain, for converted saves only: the first five modes become
    // their later counterparts (0-2 support, 3 reg, 4 inters hard).
    static void ConvertToAb17(ModelsContext& root);

    // Save patches; true when they changed the model. A model that is not a ModelsContext, or
    // holds no game state, is left alone.
    static bool PatchAb17ToAb18(plix::IPlixSaveModel& model);
    static bool PatchAb18ToAb18Main(plix::IPlixSaveModel& model);
};

}  // namespace tapcast::shell
