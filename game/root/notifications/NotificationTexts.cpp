/*
 * Resolves text references through one process-wide lookup and fills placeholders by plain
 * substring replacement.
 */
#include "game/root/notifications/NotificationTexts.h"

#include <utility>

namespace tapcast::root {

namespace {

NotificationTexts::Lookup& CurrentLookup() {
    // Built at first use, so SetLookup may run during static initialisation too.
    static NotificationTexts::Lookup lookup;
    return lookup;
}

}  // namespace

void NotificationTexts::SetLookup(Lookup lookup) { CurrentLookup() = std::move(lookup); }

std::string NotificationTexts::Resolve(const LocalizedText& text) {
    const Lookup& lookup = CurrentLookup();
    return lookup ? lookup(text.Table, text.Entry) : text.Entry;
}

std::string NotificationTexts::GetString(std::string_view key) { return Resolve({"TextTable", std::string(key)}); }

std::string NotificationTexts::Format(std::string_view format, std::string_view arg) {
    return ReplaceAll(std::string(format), "{0}", arg);
}

std::string NotificationTexts::ReplaceAll(std::string text, std::string_view token, std::string_view value) {
    // An empty token matches at every position, and the loop below would never end.
    if (token.empty()) return text;
    // The search resumes behind the inserted value, so a value that contains the token is not
    // expanded again.
    for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size()))
        text.replace(at, token.size(), value);
    return text;
}

}  // namespace tapcast::root
