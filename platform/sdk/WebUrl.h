#pragma once
// Which addresses the SDK stand-in agrees to open. Only plain web addresses pass: the scheme
// "http" or "https" (any letter case) followed by "://", a host of letters, digits, "-" and
// "." with an optional ":port", then an optional path, query and fragment. The whole address
// is printable ASCII (other bytes must be percent-encoded, and every "%" starts a valid
// escape), at most MAX_LENGTH bytes, and holds none of the characters a shell or a launcher
// script could act on: blanks, controls, ! " $ ' ( ) * ; < > \ ` { | } ^ [ ].
// User names before the host ("http://a@b") are refused, so the host shown is the host
// opened.

#include <cstddef>
#include <string_view>

namespace tapcast::platform {

enum class EWebUrlVerdict {
    Ok,
    Empty,
    TooLong,
    NotHttp,          // another scheme (file:, javascript:, data:, intent:, market: ...) or none
    BadHost,
    BadCharacter,     // a control, blank, non-ASCII byte or shell metacharacter
    BadEscape,        // "%" not followed by two hexadecimal digits
    UserInfo,
};

inline constexpr std::size_t MAX_WEB_URL_LENGTH = 2048;

EWebUrlVerdict CheckWebUrl(std::string_view url);
inline bool IsOpenableWebUrl(std::string_view url) { return CheckWebUrl(url) == EWebUrlVerdict::Ok; }
std::string_view WebUrlVerdictName(EWebUrlVerdict verdict);

}  // namespace tapcast::platform
