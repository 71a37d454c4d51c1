#include "platform/locale/DeviceLocale.h"

#include <cstdlib>

#include "platform/locale/CultureTable.h"

namespace tapcast::platform {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char ToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Letters only, of an allowed length, lower-cased; empty when not.
std::string Letters(std::string_view text, std::size_t minLength, std::size_t maxLength) {
    if (text.size() < minLength || text.size() > maxLength) return {};
    std::string out;
    for (const char c : text) {
        if (!IsAsciiLetter(c)) return {};
        out.push_back(ToLower(c));
    }
    return out;
}

}  // namespace

DeviceLocaleInfo DeviceLocale::Parse(std::string_view name) {
    // Codeset and modifier say nothing about language or region.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t underscore = name.find_first_of("_-");
    const std::string language = Letters(name.substr(0, underscore), 2, 3);
    if (language.empty()) {
        return {std::string(DEFAULT_LANGUAGE), std::string(DEFAULT_REGION)};
    }
    std::string region;
    if (underscore != std::string_view::npos) region = Letters(name.substr(underscore + 1), 2, 2);
    if (region.empty()) {
        // A bare language, or a numeric area such as "es_419": the language's usual region.
        const std::string_view usual = CultureTable::DefaultRegionOf(language);
        region = usual.empty() ? std::string(DEFAULT_REGION) : std::string(usual);
    }
    return {language, region};
}

DeviceLocaleInfo DeviceLocale::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return Parse(value);
    }
    return Parse({});
}

}  // namespace tapcast::platform
