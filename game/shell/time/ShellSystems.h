#pragma once

namespace tapcast::shell {

class SystemsRegistry;

// The systems the shell itself owns (the time system).
void RegisterShellSystems(SystemsRegistry& registry);

}  // namespace tapcast::shell
