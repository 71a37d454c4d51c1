#pragma once
// The autoplay bot's twelve kinds, at their places in the main group. They act only in a
// game whose scene keeps the QaAutoTest settings (QA builds).

namespace tapcast::shell {
class SystemsRegistry;
}

namespace tapcast::features {

void RegisterQaAutoTest(shell::SystemsRegistry& systems);

}  // namespace tapcast::features
