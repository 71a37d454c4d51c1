#pragma once
// The root of the save model: everything the saver writes. Services take references into
// the four records and change them in place.

#include <optional>

#include "framework/saves/IPlixSaveModel.h"
#include "game/shell/models/ModelAnalytics.h"
#include "game/shell/models/ModelGame.h"
#include "game/shell/models/ModelQA.h"
#include "game/shell/models/ModelSettings.h"
#include "game/shell/models/RecordJson.h"

namespace tapcast::shell {

class ModelsContext : public plix::IPlixSaveModel {
public:
    std::optional<ModelGame> Game;            // empty in a model that was never played
    std::optional<ModelAnalytics> Analytics;
    std::optional<ModelSettings> Settings;
    std::optional<ModelQA> QA;                // only while the QA report is on

    // Fills what a root needs before the game is built: a new game state, settings (all on)
    // and analytics when missing, then the analytics collections. QA stays as it is.
    void FixNulls();

    friend bool operator==(const ModelsContext& a, const ModelsContext& b) {
        return a.Game == b.Game && a.Analytics == b.Analytics && a.Settings == b.Settings && a.QA == b.QA;
    }
};

TAPCAST_RECORD_JSON(ModelsContext, Game, Analytics, Settings, QA)

}  // namespace tapcast::shell
