#pragma once
// The ad multi rv feature's services.

namespace tapcast::shell {
class ServicesRegistry;
}

namespace tapcast::features {

void RegisterAdMultiRv(shell::ServicesRegistry& services);

}  // namespace tapcast::features
