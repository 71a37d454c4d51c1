#pragma once
// The game's binary object serializer. Objects go through a JSON tree (their to_json /
// from_json, found by argument-dependent lookup) and the tree is stored as MessagePack inside
// a small frame:
//
//   offset 0  4 bytes  magic "TCBS"
//          4  2 bytes  format version (little-endian), currently 1
//          6  2 bytes  reserved, 0
//          8  4 bytes  payload length (little-endian)
//         12  4 bytes  CRC-32 of bytes 0..11 followed by the payload
//         16  payload  MessagePack
//
// so a truncated or damaged file is refused rather than decoded into wrong values. Doubles
// keep their exact bits (MessagePack holds IEEE floats). Decoding never throws, and refuses
// input nested deeper than MAX_DEPTH instead of recursing without bound.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace tapcast::platform {

struct BinaryFormat {
    static constexpr std::uint8_t MAGIC[4] = {'T', 'C', 'B', 'S'};
    static constexpr std::uint16_t VERSION = 1;
    static constexpr std::size_t HEADER_SIZE = 16;
    static constexpr std::uint32_t MAX_PAYLOAD = 256u * 1024u * 1024u;
    static constexpr std::size_t MAX_DEPTH = 256;
};

// Encodes the tree; empty only when the tree cannot be encoded (a valid frame never is).
std::vector<std::uint8_t> SerializeBinary(const nlohmann::json& tree);
std::optional<std::vector<std::uint8_t>> TrySerializeBinary(const nlohmann::json& tree, std::string* error);

// The tree, or nothing with the reason in `error` (when given).
std::optional<nlohmann::json> DeserializeBinary(std::span<const std::uint8_t> bytes, std::string* error);

// Frames an already encoded MessagePack payload. For tools and tests that need a frame with
// a valid checksum around arbitrary payload bytes.
std::vector<std::uint8_t> FrameBinaryPayload(std::span<const std::uint8_t> payload);

namespace serializer_detail {
inline void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}
}  // namespace serializer_detail

template <class T>
std::optional<std::vector<std::uint8_t>> TrySerialize(const T& value, std::string* error) {
    try {
        const nlohmann::json tree = value;
        return TrySerializeBinary(tree, error);
    } catch (const std::exception& e) {
        serializer_detail::SetError(error, e.what());
    } catch (...) {
        serializer_detail::SetError(error, "unknown error while encoding");
    }
    return std::nullopt;
}

// Empty when the value cannot be encoded.
template <class T>
std::vector<std::uint8_t> Serialize(const T& value) {
    auto bytes = TrySerialize(value, nullptr);
    return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

// Builds an object from a decoded tree: default-constructed, then filled by from_json.
// A null tree decodes to nothing.
template <class T>
std::unique_ptr<T> FromTree(const nlohmann::json& tree, std::string* error) {
    static_assert(std::is_default_constructible_v<T>, "decoded types start from their defaults");
    if (tree.is_null()) {
        serializer_detail::SetError(error, "decoded to nothing");
        return nullptr;
    }
    try {
        auto out = std::make_unique<T>();
        tree.get_to(*out);
        return out;
    } catch (const std::exception& e) {
        serializer_detail::SetError(error, e.what());
    } catch (...) {
        serializer_detail::SetError(error, "unknown error while decoding");
    }
    return nullptr;
}

template <class T>
std::unique_ptr<T> Deserialize(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto tree = DeserializeBinary(bytes, error);
    if (!tree) return nullptr;
    return FromTree<T>(*tree, error);
}

}  // namespace tapcast::platform
