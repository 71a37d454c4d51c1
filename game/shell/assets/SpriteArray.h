#pragma once
// Sprite ids indexed by an id's value, as the sprite lookup assets hold them, and their
// reading from a JSON config. An index outside the array gives the empty sprite id: Lookup
// logs it as an error (a lookup that should never miss), LookupOrEmpty does not.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tapcast::shell {

class SpriteArray {
public:
    SpriteArray() = default;
    explicit SpriteArray(std::vector<std::string> sprites) : sprites_(std::move(sprites)) {}

    std::size_t Size() const { return sprites_.size(); }
    const std::vector<std::string>& Sprites() const { return sprites_; }

    // `asset` and `what` name the lookup in the error line.
    const std::string& Lookup(std::int64_t index, std::string_view asset, std::string_view what) const;
    const std::string& LookupOrEmpty(std::int64_t index) const;

    // The array member `field` of `json`: strings, at least `minCount` of them. Throws
    // std::runtime_error "<file>: field "<field>": ..." otherwise.
    static SpriteArray Read(const nlohmann::json& json, std::string_view field, std::size_t minCount, std::string_view file);
    // One string member.
    static std::string ReadSprite(const nlohmann::json& json, std::string_view field, std::string_view file);

private:
    std::vector<std::string> sprites_;
};

}  // namespace tapcast::shell
