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
#include "platform/serializer/MsgPack.h"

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

// The save's whole record tree is written and read through these four, compiled once in
// ModelsContext.cpp instead of in every unit that saves or loads the models.
extern template void to_json<nlohmann::json>(nlohmann::json& out, const ModelsContext& record);
extern template void from_json<nlohmann::json>(const nlohmann::json& in, ModelsContext& record);
extern template void TapcastPack<platform::MsgPackWriter>(platform::MsgPackWriter& w, const ModelsContext& record);
extern template bool TapcastUnpack<platform::MsgPackReader>(platform::MsgPackReader& r, ModelsContext& record);

}  // namespace tapcast::shell
