#pragma once
// The device's language and region, as the game's culture detection sees them. On this
// platform they come from the process environment the way POSIX picks the messages locale
// (LC_ALL, then LC_MESSAGES, then LANG; the first one set and not empty wins). Only the text
// of the variable is read: the C library's locale is never switched or queried, so a
// comma-decimal locale cannot reach number texts.
//
//   "de_DE.UTF-8"      -> language "de", region "de"
//   "pt_BR@latin"      -> "pt", "br"
//   "fr"               -> "fr", region from the culture table ("fr")
//   "C", "POSIX", ""   -> the platform default, "en" / "us"

#include <string>
#include <string_view>

namespace tapcast::platform {

struct DeviceLocaleInfo {
    std::string language;  // two (or three) lower-case letters, ISO 639
    std::string region;    // two lower-case letters, ISO 3166
    bool operator==(const DeviceLocaleInfo&) const = default;
};

class DeviceLocale {
public:
    static constexpr std::string_view DEFAULT_LANGUAGE = "en";
    static constexpr std::string_view DEFAULT_REGION = "us";

    // Reads LC_ALL, LC_MESSAGES and LANG now.
    static DeviceLocaleInfo FromEnvironment();
    // One POSIX locale name ("language[_territory][.codeset][@modifier]"); a name that is not
    // of that form gives the platform default.
    static DeviceLocaleInfo Parse(std::string_view posixName);
};

}  // namespace tapcast::platform
