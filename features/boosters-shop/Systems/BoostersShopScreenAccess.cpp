/*
 * Resolves the shop screen through the bound lookup and turns both ways of failing into one null
 * result, which callers must check before use.
 */
#include "features/boosters-shop/Systems/BoostersShopScreenAccess.h"

#include "features/boosters-shop/UI/UiBoostersShopScreen.h"
#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"
#include "ui/screens/FindScreen.h"

namespace tapcast::features {

UiBoostersShopScreen* FindBoostersShopScreen(const BoostersShopScreensAccess& access, shell::IContextForSystems& context,
                                             std::string_view system) {
    // An unbound lookup is tested first, since calling an empty std::function throws.
    UiBoostersShopScreen* screen = access ? ui::FindScreen<UiBoostersShopScreen>(access(context)) : nullptr;
    if (screen == nullptr)
        plix::PlixLogger::Warn(plix::ELogTag::Mixed, "{}: the scene has no boosters shop screen; the system stays idle",
                               system);
    return screen;
}

}  // namespace tapcast::features
