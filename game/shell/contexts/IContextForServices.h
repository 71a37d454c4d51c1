#pragma once
#include "game/shell/contexts/ContextTypes.h"

namespace tapcast::shell {

// What services see of the game context.
class IContextForServices {
public:
    virtual ~IContextForServices() = default;
    virtual ConfigsContext& Configs() const = 0;
    virtual ModelsContext& Models() const = 0;
};

}  // namespace tapcast::shell
