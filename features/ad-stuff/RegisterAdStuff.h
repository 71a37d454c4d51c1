#pragma once
// The ad-for-equipment offer's services.

namespace tapcast::shell {
class ServicesRegistry;
}  // namespace tapcast::shell

namespace tapcast::features {

void RegisterAdStuff(shell::ServicesRegistry& services);

}  // namespace tapcast::features
