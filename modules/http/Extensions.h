#pragma once
// Small functions of the HTTP module, also used in its log lines.

#include <exception>
#include <string>
#include <string_view>

namespace tapcast::modules {

class Extensions {
public:
    // The text after the last "/" of the URL ("" when it ends with "/"; the whole URL when it
    // has none).
    static std::string GetEndPoint(std::string_view url);

    // The failure's kind without its namespace: the last part of its full type name, written
    // with "." between the parts ("tapcast.platform.RequestTimedOut" gives "RequestTimedOut").
    static std::string GetShortType(const std::exception& failure);
    static std::string GetShortType(std::string_view fullTypeName);
    // The dynamic type's full name with "." between the parts.
    static std::string GetFullTypeName(const std::exception& failure);
};

}  // namespace tapcast::modules
