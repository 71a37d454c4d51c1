/*
 * Reads sprite ids from JSON strictly and hands them out by index leniently. A malformed config
 * stops the reading with an exception that names the file, while a bad index at lookup time only
 * gives an empty string. Lookups return references, so a result from the array is valid only as
 * long as the array itself.
 */
#include "game/shell/assets/SpriteArray.h"

#include <stdexcept>

#include <fmt/format.h>

#include "framework/logger/ELogTag.h"
#include "framework/logger/PlixLogger.h"

namespace tapcast::shell {

namespace {

// Static because the lookups return it by reference; a local string would be destroyed on return.
const std::string& NoSprite() {
    static const std::string empty;
    return empty;
}

[[noreturn]] void Fail(std::string_view file, std::string_view field, std::string_view what) {
    throw std::runtime_error(fmt::format("{}: field \"{}\": {}", file, field, what));
}

}  // namespace

const std::string& SpriteArray::Lookup(std::int64_t index, std::string_view asset, std::string_view what) const {
    // The comparison is made in 64 bits before narrowing to size_t, so where size_t has 32 bits an
    // index of 4294967296 is refused and does not wrap to 0.
    if (index >= 0 && static_cast<std::uint64_t>(index) < sprites_.size()) return sprites_[static_cast<std::size_t>(index)];
    plix::PlixLogger::Err(plix::ELogTag::Mixed, "{0}: no sprite for {1} {2} (it holds {3})", asset, what, index, sprites_.size());
    return NoSprite();
}

const std::string& SpriteArray::LookupOrEmpty(std::int64_t index) const {
    if (index >= 0 && static_cast<std::uint64_t>(index) < sprites_.size()) return sprites_[static_cast<std::size_t>(index)];
    return NoSprite();
}

SpriteArray SpriteArray::Read(const nlohmann::json& json, std::string_view field, std::size_t minCount, std::string_view file) {
    // Without this test a non-object would be reported as a missing field, since find gives end()
    // on it.
    if (!json.is_object()) throw std::runtime_error(fmt::format("{}: an object is expected", file));
    const auto it = json.find(field);
    if (it == json.end()) Fail(file, field, "missing");
    if (!it->is_array()) Fail(file, field, "an array of sprite ids is expected");
    // Only a minimum: with minCount 3, two ids fail, while five are all kept and can be looked up.
    if (it->size() < minCount) Fail(file, field, fmt::format("{} sprite ids are expected, it has {}", minCount, it->size()));
    std::vector<std::string> sprites;
    sprites.reserve(it->size());
    for (std::size_t i = 0; i < it->size(); ++i) {
        // The position goes into the field name, so a number in third place is reported as
        // "Icons[2]".
        if (!(*it)[i].is_string()) Fail(file, fmt::format("{}[{}]", field, i), "a sprite id (string) is expected");
        sprites.push_back((*it)[i].get<std::string>());
    }
    return SpriteArray(std::move(sprites));
}

std::string SpriteArray::ReadSprite(const nlohmann::json& json, std::string_view field, std::string_view file) {
    if (!json.is_object()) throw std::runtime_error(fmt::format("{}: an object is expected", file));
    const auto it = json.find(field);
    if (it == json.end()) Fail(file, field, "missing");
    if (!it->is_string()) Fail(file, field, "a sprite id (string) is expected");
    return it->get<std::string>();
}

}  // namespace tapcast::shell
