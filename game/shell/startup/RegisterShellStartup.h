#pragma once

namespace tapcast::shell {

class SystemsRegistry;

// The shell's own systems of the main group: the start-up switch and the backup saves.
void RegisterShellStartup(SystemsRegistry& systems);

}  // namespace tapcast::shell
