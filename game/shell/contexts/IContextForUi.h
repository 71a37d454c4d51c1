#pragma once
#include "game/shell/contexts/ContextTypes.h"

namespace tapcast::shell {

// What screens and widgets see of the game context.
class IContextForUi {
public:
    virtual ~IContextForUi() = default;
    virtual plix::PlixSignalsContext& PlixSignals() const = 0;
    virtual AssetsContext& Assets() const = 0;
    virtual ui::IScreenHelper& ScreenHelper() const = 0;
    virtual modules::PaymentsManager& PaymentsManager() const = 0;
    virtual features::LocalizationNarrative& LocalizationNarrative() const = 0;
};

}  // namespace tapcast::shell
