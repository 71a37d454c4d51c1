/*
 * Does the untemplated part of finding a screen: a failed lookup becomes null, and the caller's
 * name goes into one warning.
 */
#include "features/area/Systems/AreaScreensAccess.h"

#include <stdexcept>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"

namespace tapcast::features {

void AreaScreensLookup::LogMissing(std::string_view system, std::string_view what) {
    plix::PlixLogger::Warn(plix::ELogTag::Mixed, "{0}: the scene has no {1}; the system stays idle", system, what);
}

ui::IUiScreen* AreaScreensLookup::FindScreen(const AreaScreensAccess& access, shell::IContextForSystems& context,
                                             shell::ScreenType type) {
    if (!access) return nullptr;
    // The lookup reports an absent screen by throwing; turning that into null lets Find handle it
    // with the same check as an unbound access.
    try {
        return &access(context).GetScreen(type);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace tapcast::features
