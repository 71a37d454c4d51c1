#pragma once
// The body of an HTML form post (application/x-www-form-urlencoded): key=value pairs joined
// by "&", each part percent-encoded as UTF-8 bytes, a space as "+". Letters, digits and
// "-._~" stay as they are.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tapcast::platform {

class HttpForm {
public:
    static constexpr std::string_view CONTENT_TYPE = "application/x-www-form-urlencoded";

    using Pairs = std::vector<std::pair<std::string, std::string>>;

    static std::string Encode(const Pairs& pairs);
    static void AppendEscaped(std::string& out, std::string_view text);
};

}  // namespace tapcast::platform
