#pragma once

#include "features/offline-income/Systems/OfflineScreensAccess.h"
#include "framework/systems/IPlixSystem.h"

namespace tapcast::features {

// Writes the gift's length into the boost screen once, when the main group starts.
class UiOfflineBoostScreenSystem final : public plix::IPlixInitSystem {
public:
    UiOfflineBoostScreenSystem() = default;
    explicit UiOfflineBoostScreenSystem(OfflineScreensAccess screens) : _screensAccess(std::move(screens)) {}

    void Init(plix::IPlixSystemsInitData& initData) override;

private:
    OfflineScreensAccess _screensAccess;
};

}  // namespace tapcast::features
