#pragma once
// The texts of the notification kinds, looked up in the current language when a pause
// prepares them. The localisation tables are reached through one lookup that start-up
// installs; with none installed a key reads as itself, so a missing table shows which text
// is missing instead of an empty notification.

#include <functional>
#include <string>
#include <string_view>

namespace tapcast::root {

// A reference to one localised text: a table and an entry of it.
struct LocalizedText {
    std::string Table = "TextTable";
    std::string Entry;

    friend bool operator==(const LocalizedText&, const LocalizedText&) = default;
};

class NotificationTexts {
public:
    using Lookup = std::function<std::string(std::string_view table, std::string_view entry)>;

    // An empty lookup puts the key-as-text default back.
    static void SetLookup(Lookup lookup);

    static std::string Resolve(const LocalizedText& text);
    // The text of `key` in the string table "TextTable".
    static std::string GetString(std::string_view key);

    // `format` with every "{0}" replaced by `arg`. Formats come from configuration; a
    // replacement cannot fail on a malformed one, as a full formatter would in the middle of
    // a pause.
    static std::string Format(std::string_view format, std::string_view arg);
    // Every `token` in `text` replaced by `value`.
    static std::string ReplaceAll(std::string text, std::string_view token, std::string_view value);
};

}  // namespace tapcast::root
