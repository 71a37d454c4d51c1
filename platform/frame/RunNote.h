#pragma once
// Where the game's code runs at this moment, for the report of an exception that escapes a
// frame step: a systems group notes its name and the system it is about to run, and clears
// the note when the whole run went through. A throw leaves the note standing, so the frame
// loop's report can name the system ("in Main: MoneyPassiveSystem"). Main thread only; the
// names are kept as pointers (no allocation per system), the text is made when asked.

#include <string>
#include <typeinfo>

namespace tapcast::platform {

class RunNote {
public:
    // `group` must outlive the note (a group's own name); `system` is typeid of the system.
    static void Set(const char* group, const std::type_info& system) {
        group_ = group;
        system_ = &system;
    }
    static void Clear() {
        group_ = nullptr;
        system_ = nullptr;
    }
    static bool IsSet() { return system_ != nullptr; }
    // "Main: MoneyPassiveSystem" (the class name without its namespaces), "" when clear.
    static std::string Describe();

private:
    static inline thread_local const char* group_ = nullptr;
    static inline thread_local const std::type_info* system_ = nullptr;
};

}  // namespace tapcast::platform
