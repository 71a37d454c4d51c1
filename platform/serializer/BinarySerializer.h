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
//
// A type that writes and reads itself as MessagePack (TapcastPack / TapcastUnpack, found by
// argument-dependent lookup; the saved records have them) skips the tree: it is written
// straight into a buffer, in the same bytes the tree would give, and read straight from the
// payload. When that reader meets anything it is not sure about, the payload is decoded
// through the tree instead, so odd input keeps the tree's rules.

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/serializer/MsgPack.h"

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

// Writing a frame in place: BeginFrame empties `out` (keeping its room) and leaves space for
// the header; the payload is appended; EndFrame fills the header, false (with the reason)
// when the payload is too large.
void BeginFrame(std::vector<std::uint8_t>& out);
bool EndFrame(std::vector<std::uint8_t>& out, std::string* error);

// The payload of a sound frame, or nothing with the reason.
std::optional<std::span<const std::uint8_t>> OpenFrame(std::span<const std::uint8_t> bytes, std::string* error);

// The tree of a bare MessagePack value (no frame), refusing what DeserializeBinary refuses.
std::optional<nlohmann::json> DecodePayloadTree(std::span<const std::uint8_t> payload, std::string* error);

template <class T>
concept DirectlyPacked = requires(MsgPackWriter& w, MsgPackReader& r, const T& in, T& out) {
    TapcastPack(w, in);
    { TapcastUnpack(r, out) } -> std::same_as<bool>;
};

namespace serializer_detail {
inline void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}
}  // namespace serializer_detail

// Encodes into `out`, reusing its room; false (with the reason) when the value cannot be
// encoded.
template <class T>
bool SerializeInto(const T& value, std::vector<std::uint8_t>& out, std::string* error) {
    try {
        if constexpr (DirectlyPacked<T>) {
            BeginFrame(out);
            MsgPackWriter writer(out);
            TapcastPack(writer, value);
            return EndFrame(out, error);
        } else {
            const nlohmann::json tree = value;
            auto bytes = TrySerializeBinary(tree, error);
            if (!bytes) return false;
            out = std::move(*bytes);
            return true;
        }
    } catch (const std::exception& e) {
        serializer_detail::SetError(error, e.what());
    } catch (...) {
        serializer_detail::SetError(error, "unknown error while encoding");
    }
    return false;
}

template <class T>
std::optional<std::vector<std::uint8_t>> TrySerialize(const T& value, std::string* error) {
    std::vector<std::uint8_t> out;
    if (!SerializeInto(value, out, error)) return std::nullopt;
    return out;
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

// Reads a payload straight into a new object; nothing when the reader was not sure (the
// tree decides then). Never throws.
template <class T>
std::unique_ptr<T> UnpackPayload(std::span<const std::uint8_t> payload) {
    if constexpr (DirectlyPacked<T>) {
        try {
            MsgPackReader reader(payload, BinaryFormat::MAX_DEPTH);
            auto out = std::make_unique<T>();
            if (TapcastUnpack(reader, *out) && reader.AtEnd()) return out;
        } catch (...) {
        }
    }
    return nullptr;
}

enum class DecodeStatus { Decoded, Nothing, Failed };

// Decodes a frame into `out`: Decoded, Nothing (the frame holds a null) or Failed with the
// reason in `error`. Never throws.
template <class T>
DecodeStatus DecodeInto(std::span<const std::uint8_t> bytes, std::unique_ptr<T>& out, std::string* error) {
    out.reset();
    const auto payload = OpenFrame(bytes, error);
    if (!payload) return DecodeStatus::Failed;
    if ((out = UnpackPayload<T>(*payload))) return DecodeStatus::Decoded;
    const auto tree = DecodePayloadTree(*payload, error);
    if (!tree) return DecodeStatus::Failed;
    if (tree->is_null()) return DecodeStatus::Nothing;
    out = FromTree<T>(*tree, error);
    return out ? DecodeStatus::Decoded : DecodeStatus::Failed;
}

template <class T>
std::unique_ptr<T> Deserialize(std::span<const std::uint8_t> bytes, std::string* error) {
    std::unique_ptr<T> out;
    if (DecodeInto(bytes, out, error) == DecodeStatus::Nothing) serializer_detail::SetError(error, "decoded to nothing");
    return out;
}

}  // namespace tapcast::platform
