#pragma once
// Crash-report breadcrumbs: the last lines before a crash. Safe from any thread.

#include <string_view>

namespace tapcast::modules {

class QLPCrashTool {
public:
    static void AddBreadCrumb(std::string_view text);
};

}  // namespace tapcast::modules
