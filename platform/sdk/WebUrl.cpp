/*
 * Judges an address first by its bytes and then by its parts, returning the verdict for the first
 * rule it breaks. CheckWebUrl refuses bad bytes and escapes before it looks for the scheme, so the
 * later steps slice text already known to be printable ASCII. What stands between the scheme and
 * the path goes to IsGoodAuthority, which splits off the port and checks the host.
 */
#include "platform/sdk/WebUrl.h"

namespace tapcast::platform {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsRefusedCharacter(char c) {
    // The cast makes bytes from 0x80 up compare as 128 to 255 whether char is signed or not.
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7F) return true;
    switch (c) {
        case '!': case '"': case '$': case '\'': case '(': case ')': case '*': case ';':
        case '<': case '>': case '\\': case '`': case '{': case '|': case '}': case '^':
        case '[': case ']':
            return true;
        default:
            return false;
    }
}

// Only `text` is folded to lower case, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Host labels of letters, digits and "-", separated by single dots; then an optional port.
bool IsGoodAuthority(std::string_view authority) {
    std::string_view host = authority;
    if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        const std::string_view port = authority.substr(colon + 1);
        // A colon must bring a port: "a.b:" is refused, "a.b:8080" goes on with the host "a.b".
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (!IsDigit(c)) return false;
    }
    if (host.empty() || host.front() == '.' || host.back() == '.' || host.front() == '-') return false;
    char previous = '\0';
    for (char c : host) {
        if (!(IsAsciiLetter(c) || IsDigit(c) || c == '-' || c == '.')) return false;
        if (c == '.' && previous == '.') return false;
        previous = c;
    }
    return true;
}

}  // namespace

EWebUrlVerdict CheckWebUrl(std::string_view url) {
    if (url.empty()) return EWebUrlVerdict::Empty;
    if (url.size() > MAX_WEB_URL_LENGTH) return EWebUrlVerdict::TooLong;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (IsRefusedCharacter(url[i])) return EWebUrlVerdict::BadCharacter;
        // The bound is tested first, so "%4" at the very end is refused without reading past it.
        if (url[i] == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2])))
            return EWebUrlVerdict::BadEscape;
    }
    std::size_t schemeEnd = 0;
    if (StartsWithNoCase(url, "https://")) schemeEnd = 8;
    else if (StartsWithNoCase(url, "http://")) schemeEnd = 7;
    else return EWebUrlVerdict::NotHttp;

    const std::string_view rest = url.substr(schemeEnd);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Must come before the host check, which would report "a@b" as BadHost. An "@" in the path or
    // query is allowed.
    if (authority.find('@') != std::string_view::npos) return EWebUrlVerdict::UserInfo;
    if (!IsGoodAuthority(authority)) return EWebUrlVerdict::BadHost;
    return EWebUrlVerdict::Ok;
}

std::string_view WebUrlVerdictName(EWebUrlVerdict verdict) {
    switch (verdict) {
        case EWebUrlVerdict::Ok: return "Ok";
        case EWebUrlVerdict::Empty: return "Empty";
        case EWebUrlVerdict::TooLong: return "TooLong";
        case EWebUrlVerdict::NotHttp: return "NotHttp";
        case EWebUrlVerdict::BadHost: return "BadHost";
        case EWebUrlVerdict::BadCharacter: return "BadCharacter";
        case EWebUrlVerdict::BadEscape: return "BadEscape";
        case EWebUrlVerdict::UserInfo: return "UserInfo";
    }
    return "Unknown";
}

}  // namespace tapcast::platform
