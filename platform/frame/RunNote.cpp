/*
 * Turns the noted group and system into readable text for a report, demangling the type name and
 * cutting its namespaces.
 */
#include "platform/frame/RunNote.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tapcast::platform {

std::string RunNote::Describe() {
    if (system_ == nullptr) return {};
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(system_->name(), nullptr, nullptr, &status),
                                                          std::free);
    std::string name = status == 0 && demangled ? demangled.get() : system_->name();
    // The class's own name: past the last "::" outside template arguments.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // For a::Box<b::Item> start ends at 3: the first "::" counts, the one inside the angle
        // brackets, at depth 1, does not, leaving Box<b::Item>.
        if (name[i] == '<') ++depth;
        else if (name[i] == '>') --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    name.erase(0, start);
    return group_ != nullptr && *group_ != '\0' ? std::string(group_) + ": " + name : name;
}

}  // namespace tapcast::platform
