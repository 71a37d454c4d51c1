#pragma once
// Contexts for tests of services and of systems that use them.

#include "game/shell/configs/ConfigsContext.h"
#include "game/shell/contexts/IContextForSystems.h"
#include "game/shell/models/ModelsContext.h"
#include "game/shell/services/ServiceBase.h"
#include "game/shell/services/ServicesContext.h"
#include "tests/support/TestContextForSystems.h"

namespace tapcast::shell::test {

// A models root with a new game state and configs with no objects in them.
class ServicesTestContexts {
public:
    ServicesTestContexts() { _models.FixNulls(); }

    ConfigsContext& Configs() { return _configs; }
    ModelsContext& Models() { return _models; }

private:
    ConfigsContext _configs;
    ModelsContext _models;
};

// The systems' view of the game context with only the services registry behind it.
class ServicesOnlyContextForSystems final : public testing::TestContextForSystems {
public:
    explicit ServicesOnlyContextForSystems(ServicesContext& servicesContext) { services = &servicesContext; }
};

}  // namespace tapcast::shell::test
