#pragma once

namespace tapcast::shell {

class ServicesRegistry;

// The screens service (the screen manager system itself belongs to the UI layer).
void RegisterShellScreens(ServicesRegistry& services);

}  // namespace tapcast::shell
