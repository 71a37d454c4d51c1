#pragma once
// Stored key-value preferences: ints, floats and strings kept in one JSON file. A changed
// value is written through at once (atomic replace), so a killed process keeps what was set.
// A file that cannot be read as preferences is reported on the console and moved aside
// ("<file>.corrupt-<utc time>"), and the preferences start empty.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "platform/files/Files.h"

namespace tapcast::platform {

class Preferences {
public:
    static constexpr std::string_view FILE_NAME = "prefs.json";

    // Preferences kept in `file`; read on first use.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The game's preferences, in the data directory as it is at the first call (set the
    // directory before anything reads a preference).
    static Preferences& Instance();

    bool HasKey(std::string_view key) const;
    // A key that is missing or holds another type reads as the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes unsaved changes (a write-through that failed is retried here).
    FileResult Save();

    const std::filesystem::path& FilePath() const { return file_; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    void EnsureLoaded() const;
    void Set(std::string_view key, Value value);
    std::string Encode() const;
    FileResult WriteLocked();  // with the lock held
    void WriteThrough();

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    mutable bool loaded_ = false;
    mutable std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace tapcast::platform
