#pragma once
#include "game/shell/contexts/ContextTypes.h"

namespace tapcast::shell {

// What the world's scene objects see of the game context.
class IContextForWorld {
public:
    virtual ~IContextForWorld() = default;
    virtual plix::PlixSignalsContext& PlixSignals() const = 0;
    virtual AssetsContext& Assets() const = 0;
    virtual ui::IScreenHelper& ScreenHelper() const = 0;
};

}  // namespace tapcast::shell
