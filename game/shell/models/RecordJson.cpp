/*
 * Logs stored enum values that match no member, printed as JSON so that the text "2" differs from
 * the number 2.
 */
#include "game/shell/models/RecordJson.h"

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"

namespace tapcast::shell::record_json {

void LogUnknownEnum(std::string_view typeName, const nlohmann::json& stored, std::string_view kept) {
    plix::PlixLogger::Err(plix::ELogTag::Saves, "stored {} {} is no member; {}", typeName, stored.dump(), kept);
}

}  // namespace tapcast::shell::record_json
