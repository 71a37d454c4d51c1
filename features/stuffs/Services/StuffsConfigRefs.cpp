/*
 * Fetches the shared configs and the saved game for the equipment services, and throws
 * std::logic_error naming the service and the missing part, so callers get a reference they need
 * not test.
 */
#include "features/stuffs/Services/StuffsConfigRefs.h"

#include <stdexcept>
#include <string>

namespace tapcast::features::detail {

namespace {
// Marked as not returning because it always throws; the callers dereference right after their null
// test.
[[noreturn]] void Missing(const char* service, const char* what) {
    throw std::logic_error(std::string(service) + " needs " + what);
}
}  // namespace

const ConfigArea& NeedAreaConfig(const shell::ConfigsContext& configs, const char* service) {
    if (configs.Area == nullptr) Missing(service, "ConfigArea");
    return *configs.Area;
}

const ConfigStuffs& NeedStuffsConfig(const shell::ConfigsContext& configs, const char* service) {
    if (configs.Stuffs == nullptr) Missing(service, "ConfigStuffs");
    return *configs.Stuffs;
}

shell::ModelGame& NeedGame(shell::ModelsContext& models, const char* service) {
    if (!models.Game) Missing(service, "a game model");
    return *models.Game;
}

}  // namespace tapcast::features::detail
