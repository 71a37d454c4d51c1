#pragma once
// Opens a web address in the platform's browser. Only http and https addresses pass (see
// platform/sdk/WebUrl.h); others are refused with a warning. The address never reaches a
// shell; on this machine it is logged and a browser starts only when the SDK stand-in's
// settings allow it.

#include <string_view>

namespace tapcast::modules {

class QLPOpenURL {
public:
    // True when the address was accepted.
    static bool Open(std::string_view url);
};

}  // namespace tapcast::modules
