#pragma once

namespace tapcast::shell {

class SystemsRegistry;

// The systems the shell itself owns (the offline and time systems).
void RegisterShellSystems(SystemsRegistry& registry);

}  // namespace tapcast::shell
