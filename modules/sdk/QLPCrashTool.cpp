#include "modules/sdk/QLPCrashTool.h"

#include "platform/sdk/SdkStandIn.h"

namespace tapcast::modules {

void QLPCrashTool::AddBreadCrumb(std::string_view text) { platform::SdkStandIn::Current().AddBreadcrumb(text); }

}  // namespace tapcast::modules
