#pragma once
// Reads the members of one JSON object of a config file. Every fault throws
// std::runtime_error "<file>: field \"<prefix><name>\": <what>", so a bad asset stops the
// mode's loading with one line that names the file and the field.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tapcast::shell {
class ConfigReward;
}

namespace tapcast::features {

class ConfigFieldsReader {
public:
    // Throws when `object` is not an object.
    ConfigFieldsReader(const nlohmann::json& object, std::string_view file, std::string prefix = {});

    [[noreturn]] void Fail(std::string_view field, std::string_view what) const;

    // Missing or null members throw "missing".
    const nlohmann::json& Member(const char* name) const;
    bool Has(const char* name) const;
    int Int(const char* name) const;
    float Float(const char* name) const;  // finite numbers only
    bool Bool(const char* name) const;
    const nlohmann::json& Array(const char* name) const;
    std::vector<float> Floats(const char* name) const;
    std::vector<int> Ints(const char* name) const;
    // A reward asset written in place: {"AssetId", "AssetKind", "_reward"}.
    std::shared_ptr<shell::ConfigReward> Reward(const char* name) const;

    // A reader of a nested object, its fields named "<prefix><name>.<field>".
    ConfigFieldsReader Object(const char* name) const;
    // A reader of entry `index` of the array member `name`.
    ConfigFieldsReader Entry(const char* name, std::size_t index) const;

    // Throws unless `size` equals the number of areas.
    void NeedPerArea(const char* name, std::size_t size, int areasCount) const;

private:
    float ToFloat(const nlohmann::json& v, std::string_view field) const;

    const nlohmann::json& _object;
    std::string_view _file;
    std::string _prefix;
};

}  // namespace tapcast::features
