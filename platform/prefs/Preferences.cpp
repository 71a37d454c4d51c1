/*
 * Keeps a map of typed values in memory and mirrors it to a JSON file with one section per type.
 * Lookups, setters, deletions and Save first take the mutex, then call EnsureLoaded, which fills
 * the map on the first such call. A setter or deletion that alters the map sets dirty_ and runs
 * WriteThrough, which encodes the whole map and replaces the file. The private helpers expect the
 * mutex to be held already and must not lock it again, since it is not recursive.
 */
#include "platform/prefs/Preferences.h"

#include <charconv>
#include <chrono>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/console/Console.h"
#include "platform/files/AppPaths.h"

namespace tapcast::platform {

namespace {

using Json = nlohmann::json;

constexpr const char* INTS = "ints";
constexpr const char* FLOATS = "floats";
constexpr const char* STRINGS = "strings";

// Floats are kept as their shortest round-trip text: exact, locale-free, and able to hold
// infinities and NaN, which JSON numbers cannot.
std::string FloatText(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc{} ? end : buffer);
}

// Succeeds only when the number takes up the whole text: "1.5" is read, while "1.5x" fails because
// parsing stops before the end.
bool ParseFloat(const std::string& text, float& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// Called while the preferences mutex is held, so whatever handles the line must not call back into
// the same Preferences object.
void ReportOnConsole(const std::string& line) { Console::LogError(line); }

// Copies one section into out through convert, which checks and converts a single value. A missing
// section counts as empty and succeeds; a section that is not an object, or one value that convert
// refuses, fails the whole read.
template <class Value>
bool ReadSection(const Json& root, const char* name, std::map<std::string, Value, std::less<>>& out,
                 bool (*convert)(const Json&, Value&)) {
    const auto it = root.find(name);
    if (it == root.end()) return true;
    if (!it->is_object()) return false;
    for (const auto& [key, value] : it->items()) {
        Value v{};
        if (!convert(value, v)) return false;
        out.emplace(key, std::move(v));
    }
    return true;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {}

Preferences& Preferences::Instance() {
    static Preferences instance(DataDirectory() / FILE_NAME);
    return instance;
}

// Needs the mutex held. It is const because lookups trigger it too, which is why the map and the
// loaded flag are mutable.
void Preferences::EnsureLoaded() const {
    if (loaded_) return;
    // Set before reading, so a file that fails to load is reported once and not tried again at
    // each lookup.
    loaded_ = true;
    values_.clear();
    if (!FileExists(file_)) return;

    std::string error;
    const auto text = ReadAllText(file_, &error);
    std::map<std::string, Value, std::less<>> parsed;
    bool valid = false;
    if (text) {
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object and so leaves valid false.
        const Json root = Json::parse(*text, nullptr, false);
        if (root.is_object()) {
            std::map<std::string, std::int32_t, std::less<>> ints;
            std::map<std::string, float, std::less<>> floats;
            std::map<std::string, std::string, std::less<>> strings;
            valid = ReadSection<std::int32_t>(root, INTS, ints,
                        [](const Json& j, std::int32_t& v) {
                            if (!j.is_number_integer()) return false;
                            // Read as 64 bits so that the range can be checked before narrowing:
                            // 2147483648 is refused here instead of wrapping to a negative int.
                            const auto wide = j.get<std::int64_t>();
                            if (wide < std::numeric_limits<std::int32_t>::min() ||
                                wide > std::numeric_limits<std::int32_t>::max())
                                return false;
                            v = static_cast<std::int32_t>(wide);
                            return true;
                        }) &&
                    ReadSection<float>(root, FLOATS, floats,
                        [](const Json& j, float& v) { return j.is_string() && ParseFloat(j.get<std::string>(), v); }) &&
                    ReadSection<std::string>(root, STRINGS, strings, [](const Json& j, std::string& v) {
                        if (!j.is_string()) return false;
                        v = j.get<std::string>();
                        return true;
                    });
            // emplace keeps the first entry for a key, so if a file names "a" under both ints and
            // strings, the int wins.
            for (auto& [k, v] : ints) parsed.emplace(k, v);
            for (auto& [k, v] : floats) parsed.emplace(k, v);
            for (auto& [k, v] : strings) parsed.emplace(k, std::move(v));
        }
        if (!valid) error = "not a preferences file";
    }
    if (valid) {
        // The map is replaced only after all three sections were read, so a file that is partly
        // good leaves no values behind.
        values_ = std::move(parsed);
        return;
    }
    const auto moved = MoveAside(file_, ".corrupt-" + CompactUtcStamp(std::chrono::system_clock::now()));
    ReportOnConsole(fmt::format("Preferences '{}' unreadable ({}); starting empty; {}", file_.string(), error,
                                moved ? "moved to '" + moved->string() + "'" : std::string("could not be moved aside")));
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    return values_.find(key) != values_.end();
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<std::int32_t>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Stores the value under the key whatever type was there before, so a key holds one type at a
// time: SetInt on a key holding a string replaces the string.
void Preferences::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // Compared as text for floats so that a NaN stored again is no change.
        const bool same = it->second.index() == value.index() &&
                          (std::holds_alternative<float>(value)
                               ? FloatText(std::get<float>(it->second)) == FloatText(std::get<float>(value))
                               : it->second == value);
        // An equal value skips the write, even if an earlier write failed; Save is what retries
        // that one. The float text also tells 0 from -0, so storing one over the other counts as a
        // change.
        if (same) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    dirty_ = true;
    WriteThrough();
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
    WriteThrough();
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
    WriteThrough();
}

FileResult Preferences::Save() {
    std::lock_guard lock(mutex_);
    EnsureLoaded();
    return dirty_ ? WriteLocked() : FileResult::Ok();
}

FileResult Preferences::WriteLocked() {
    // A bare file name has no parent path, so there is no folder to create.
    if (const auto folder = file_.parent_path(); !folder.empty()) {
        if (auto made = CreateDirectories(folder); !made) return made;
    }
    auto result = WriteFileAtomic(file_, Encode());
    // Cleared only after a successful write; a failure leaves it set, and the next Save or change
    // writes the whole map again.
    if (result) dirty_ = false;
    return result;
}

void Preferences::WriteThrough() {
    if (const auto result = WriteLocked(); !result)
        ReportOnConsole(fmt::format("Preferences '{}' not written: {}", file_.string(), result.error));
}

std::string Preferences::Encode() const {
    // All three sections are written even when empty. A float goes out as text, so 0.5f under
    // "volume" becomes "0.5" in floats, the form ParseFloat reads back.
    Json root = {{INTS, Json::object()}, {FLOATS, Json::object()}, {STRINGS, Json::object()}};
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) root[INTS][key] = *i;
        else if (const auto* f = std::get_if<float>(&value)) root[FLOATS][key] = FloatText(*f);
        else root[STRINGS][key] = std::get<std::string>(value);
    }
    // Text that is not UTF-8 cannot go into JSON as it is; it is stored with replacement marks.
    return root.dump(1, '\t', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace tapcast::platform
