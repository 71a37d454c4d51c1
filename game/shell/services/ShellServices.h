#pragma once

namespace tapcast::shell {

class ServicesRegistry;

// The services the shell itself owns (the time service).
void RegisterShellServices(ServicesRegistry& registry);

}  // namespace tapcast::shell
