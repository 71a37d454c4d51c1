/*
 * Fills the missing parts of the save root and holds the one compiled copy of its JSON and
 * MessagePack code.
 */
#include "game/shell/models/ModelsContext.h"

namespace tapcast::shell {

void ModelsContext::FixNulls() {
    if (!Game) Game.emplace();
    if (!Settings) Settings.emplace();
    if (!Analytics) Analytics.emplace();
    // Must follow the emplace above, since dereferencing an empty optional is undefined; it also
    // runs on analytics that were already present.
    Analytics->FixNulls();
}

template void to_json<nlohmann::json>(nlohmann::json& out, const ModelsContext& record);
template void from_json<nlohmann::json>(const nlohmann::json& in, ModelsContext& record);
template void TapcastPack<platform::MsgPackWriter>(platform::MsgPackWriter& w, const ModelsContext& record);
template bool TapcastUnpack<platform::MsgPackReader>(platform::MsgPackReader& r, ModelsContext& record);

}  // namespace tapcast::shell
