#pragma once
// Reads the fields of one JSON object of a config asset. Every fault throws std::runtime_error
// as `<file>: field "<prefix><field>": <what>`, so a bad asset stops start-up with one line
// that names the file and the field.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tapcast::features {

class ConfigJsonReader {
public:
    // Throws when `object` is not a JSON object. `object` and `file` must outlive the reader.
    ConfigJsonReader(const nlohmann::json& object, std::string_view file, std::string prefix = {});

    [[noreturn]] void Fail(std::string_view field, std::string_view what) const;

    // The member, present and not null.
    const nlohmann::json& Member(const char* name) const;
    int Int(const char* name) const;
    // A finite number, read as float.
    float Float(const char* name) const;
    bool Bool(const char* name) const;
    const nlohmann::json& Array(const char* name) const;
    std::vector<float> Floats(const char* name) const;
    std::vector<int> Ints(const char* name) const;
    // Fails unless a per-area array holds one entry per area.
    void NeedCount(const char* name, std::size_t size, int count) const;

    std::string_view File() const { return _file; }
    const std::string& Prefix() const { return _prefix; }

private:
    float ToFloat(const nlohmann::json& v, std::string_view field) const;

    const nlohmann::json& _object;
    std::string_view _file;
    std::string _prefix;
};

}  // namespace tapcast::features
