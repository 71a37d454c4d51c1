/*
 * Writes form fields into one string in the order given, working byte by byte, so multi-byte UTF-8
 * needs no special case.
 */
#include "platform/http/HttpForm.h"

namespace tapcast::platform {

void HttpForm::AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // The unsigned value keeps both indexes within 0 to 15; byte C3 becomes "%C3".
            out += HEX[c >> 4];
            out += HEX[c & 0x0F];
        }
    }
}

std::string HttpForm::Encode(const Pairs& pairs) {
    std::string out;
    for (const auto& [key, value] : pairs) {
        // Each pair writes at least "=", so out is empty only before the first one.
        if (!out.empty()) out += '&';
        AppendEscaped(out, key);
        out += '=';
        AppendEscaped(out, value);
    }
    return out;
}

}  // namespace tapcast::platform
