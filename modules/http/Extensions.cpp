/*
 * Turns URLs and exceptions into the short texts that the HTTP client puts in its log lines. The
 * type name functions build on each other: the demangled name is rewritten with dots, then cut
 * down to its last part.
 */
#include "modules/http/Extensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace tapcast::modules {

std::string Extensions::GetEndPoint(std::string_view url) {
    const std::size_t slash = url.rfind('/');
    return std::string(slash == std::string_view::npos ? url : url.substr(slash + 1));
}

std::string Extensions::GetFullTypeName(const std::exception& failure) {
    const char* mangled = typeid(failure).name();
    int status = 0;
    // The demangler allocates with malloc, so the result is released with free. On failure the
    // status is not 0 and the mangled name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    // This view points into the demangled buffer, which must outlive it.
    const std::string_view cpp = status == 0 && demangled ? std::string_view(demangled.get()) : std::string_view(mangled);
    // "a::b::C" becomes "a.b.C"; separators inside template arguments stay as they are.
    std::string out;
    out.reserve(cpp.size());
    // Depth counts open angle brackets: "a::B<c::D>" becomes "a.B<c::D>".
    int depth = 0;
    for (std::size_t i = 0; i < cpp.size(); ++i) {
        const char c = cpp[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':') {
            out += '.';
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

std::string Extensions::GetShortType(std::string_view fullTypeName) {
    // The last part outside template arguments.
    int depth = 0;
    // Start moves past each dot at depth 0, so "a.B<c.D>" gives "B<c.D>" and a name without dots
    // comes back whole.
    std::size_t start = 0;
    for (std::size_t i = 0; i < fullTypeName.size(); ++i) {
        const char c = fullTypeName[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (c == '.' && depth == 0) start = i + 1;
    }
    return std::string(fullTypeName.substr(start));
}

std::string Extensions::GetShortType(const std::exception& failure) { return GetShortType(GetFullTypeName(failure)); }

}  // namespace tapcast::modules
