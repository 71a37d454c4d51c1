/*
 * Turns JSON trees into checksummed MessagePack frames and back. Encoding reserves the header with
 * BeginFrame, appends the payload behind it and lets EndFrame fill the header once the size is
 * known. Decoding runs the other way: OpenFrame proves the frame sound and yields a view of its
 * payload, which DecodePayloadTree feeds through the parser into DepthLimitedBuilder. Failures
 * come back as an empty result or false, with the reason in `error` when the caller gave one.
 */
#include "platform/serializer/BinarySerializer.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "platform/serializer/Crc32.h"

namespace tapcast::platform {

namespace {

using Json = nlohmann::json;
using serializer_detail::SetError;

// Shifts rather than a memory copy fix the byte order on every machine: 0x0102 is stored as 02 01.
void PutLe16(std::uint8_t* out, std::uint16_t v) {
    out[0] = static_cast<std::uint8_t>(v);
    out[1] = static_cast<std::uint8_t>(v >> 8);
}

void PutLe32(std::uint8_t* out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint16_t GetLe16(const std::uint8_t* in) { return static_cast<std::uint16_t>(in[0] | (in[1] << 8)); }

std::uint32_t GetLe32(const std::uint8_t* in) {
    std::uint32_t v = 0;
    // Widened before the shift, because a byte promotes to int and a high bit moved by 24 would
    // land in the sign.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return v;
}

// Chains two runs: the CRC of the first 12 header bytes seeds the one over the payload. Stopping
// at 12 leaves out the checksum's own field, so callers may pass a whole frame as `header`, but
// never fewer than 12 bytes.
std::uint32_t FrameChecksum(std::span<const std::uint8_t> header, std::span<const std::uint8_t> payload) {
    return Crc32(payload, Crc32(header.first(12)));
}

// Builds the tree from parser events, refusing nesting beyond the limit before the parser
// recurses into it (the stock builder has no such limit, and a crafted file could exhaust
// the stack).
class DepthLimitedBuilder {
public:
    explicit DepthLimitedBuilder(Json& root) : root_(root) {}

    bool null() { return Put(Json(nullptr)) != nullptr; }
    bool boolean(bool v) { return Put(Json(v)) != nullptr; }
    bool number_integer(Json::number_integer_t v) { return Put(Json(v)) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(Json(v)) != nullptr; }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Put(Json(v)) != nullptr; }
    bool string(Json::string_t& v) { return Put(Json(std::move(v))) != nullptr; }
    bool binary(Json::binary_t& v) {
        Json j(Json::value_t::binary);
        j.get_binary() = std::move(v);
        return Put(std::move(j)) != nullptr;
    }
    // The announced element count is ignored, so a huge count in damaged input reserves no memory.
    bool start_object(std::size_t) { return Open(Json(Json::value_t::object)); }
    bool key(Json::string_t& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json(Json::value_t::array)); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error_ = e.what();
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    // Places a value where the parser stands and returns its final address: the root when no
    // container is open, the end of an open array, or the slot of key_ in an open object. For
    // {"a":[1]} the object becomes the root, the array goes into slot "a", and 1 is appended to
    // that array.
    Json* Put(Json&& value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.get_ref<Json::array_t&>().push_back(std::move(value));
            return &parent.get_ref<Json::array_t&>().back();
        }
        // A repeated key finds its existing slot, so the last value wins.
        Json& slot = parent.get_ref<Json::object_t&>()[key_];
        slot = std::move(value);
        return &slot;
    }

    bool Open(Json&& container) {
        // Counts the containers already open: the 256th still opens, the 257th is refused.
        // Returning false stops the parser.
        if (stack_.size() >= BinaryFormat::MAX_DEPTH) {
            error_ = fmt::format("nested deeper than {} levels", BinaryFormat::MAX_DEPTH);
            return false;
        }
        Json* placed = Put(std::move(container));
        stack_.push_back(placed);
        return true;
    }

    bool Close() {
        if (stack_.empty()) return false;
        stack_.pop_back();
        return true;
    }

    Json& root_;
    // The open containers, outermost first. The pointers stay valid because only the innermost
    // container grows; a parent array gets no new element, and so cannot move its children, until
    // the child is closed.
    std::vector<Json*> stack_;
    // Holds good only until the next value is placed. Nested keys may overwrite it, since the
    // outer container already has its slot by then.
    std::string key_;
    std::string error_;
};

}  // namespace

void BeginFrame(std::vector<std::uint8_t>& out) { out.assign(BinaryFormat::HEADER_SIZE, 0); }

bool EndFrame(std::vector<std::uint8_t>& out, std::string* error) {
    // Counts on BeginFrame having put the 16 header bytes in `out`.
    const std::size_t size = out.size() - BinaryFormat::HEADER_SIZE;
    // Checked before the header is written, so the size fits its 32-bit field. On failure the
    // header stays zeroed and `out` is not a valid frame.
    if (size > BinaryFormat::MAX_PAYLOAD) {
        SetError(error, fmt::format("encoded size {} exceeds the limit of {} bytes", size, BinaryFormat::MAX_PAYLOAD));
        return false;
    }
    std::memcpy(out.data(), BinaryFormat::MAGIC, 4);
    PutLe16(out.data() + 4, BinaryFormat::VERSION);
    PutLe16(out.data() + 6, 0);
    PutLe32(out.data() + 8, static_cast<std::uint32_t>(size));
    const std::span<const std::uint8_t> all(out);
    // Must be written last, since it covers the magic, version, reserved and length bytes set
    // above.
    PutLe32(out.data() + 12, FrameChecksum(all, all.subspan(BinaryFormat::HEADER_SIZE)));
    return true;
}

std::vector<std::uint8_t> FrameBinaryPayload(std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> out;
    out.reserve(BinaryFormat::HEADER_SIZE + payload.size());
    // Also leaves the reserved bytes 6 and 7 at zero, which OpenFrame insists on.
    BeginFrame(out);
    out.insert(out.end(), payload.begin(), payload.end());
    std::memcpy(out.data(), BinaryFormat::MAGIC, 4);
    PutLe16(out.data() + 4, BinaryFormat::VERSION);
    PutLe32(out.data() + 8, static_cast<std::uint32_t>(payload.size()));
    PutLe32(out.data() + 12, FrameChecksum(out, payload));
    return out;
}

std::optional<std::vector<std::uint8_t>> TrySerializeBinary(const Json& tree, std::string* error) {
    try {
        std::vector<std::uint8_t> out;
        BeginFrame(out);
        // Appends behind the reserved header rather than replacing it.
        Json::to_msgpack(tree, out);
        if (!EndFrame(out, error)) return std::nullopt;
        return out;
    } catch (const std::exception& e) {
        SetError(error, e.what());
    } catch (...) {
        SetError(error, "unknown error while encoding");
    }
    return std::nullopt;
}

std::vector<std::uint8_t> SerializeBinary(const Json& tree) {
    auto bytes = TrySerializeBinary(tree, nullptr);
    return bytes ? std::move(*bytes) : std::vector<std::uint8_t>{};
}

// The returned span points into `bytes`, which must outlive it. The size test comes first because
// the later steps read fixed offsets up to 15.
std::optional<std::span<const std::uint8_t>> OpenFrame(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < BinaryFormat::HEADER_SIZE) {
        SetError(error, fmt::format("{} bytes are too few for a frame", bytes.size()));
        return std::nullopt;
    }
    if (std::memcmp(bytes.data(), BinaryFormat::MAGIC, 4) != 0) {
        SetError(error, "not a serialized object (bad magic)");
        return std::nullopt;
    }
    if (const auto version = GetLe16(bytes.data() + 4); version != BinaryFormat::VERSION) {
        SetError(error, fmt::format("unsupported format version {}", version));
        return std::nullopt;
    }
    if (GetLe16(bytes.data() + 6) != 0) {
        SetError(error, "damaged frame header");
        return std::nullopt;
    }
    const std::uint32_t length = GetLe32(bytes.data() + 8);
    const std::size_t actual = bytes.size() - BinaryFormat::HEADER_SIZE;
    // The length must match exactly, so both a cut file and one with extra bytes at the end are
    // refused: 20 bytes must announce a payload of 4.
    if (length > BinaryFormat::MAX_PAYLOAD || length != actual) {
        SetError(error, fmt::format("payload length {} does not match the {} bytes present", length, actual));
        return std::nullopt;
    }
    const auto payload = bytes.subspan(BinaryFormat::HEADER_SIZE);
    if (FrameChecksum(bytes, payload) != GetLe32(bytes.data() + 12)) {
        SetError(error, "checksum mismatch");
        return std::nullopt;
    }
    return payload;
}

std::optional<Json> DecodePayloadTree(std::span<const std::uint8_t> payload, std::string* error) {
    try {
        Json tree;
        DepthLimitedBuilder builder(tree);
        // The final `true` demands that the value use up the whole payload; leftover bytes are an
        // error.
        if (!Json::sax_parse(payload.begin(), payload.end(), &builder, Json::input_format_t::msgpack, true)) {
            SetError(error, "undecodable payload: " + (builder.Error().empty() ? std::string("incomplete") : builder.Error()));
            return std::nullopt;
        }
        // An encoded null gives a filled optional holding a null tree, which callers can tell from
        // the empty optional of a failure.
        return tree;
    } catch (const std::exception& e) {
        SetError(error, std::string("undecodable payload: ") + e.what());
    } catch (...) {
        SetError(error, "undecodable payload");
    }
    return std::nullopt;
}

std::optional<Json> DeserializeBinary(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto payload = OpenFrame(bytes, error);
    if (!payload) return std::nullopt;
    return DecodePayloadTree(*payload, error);
}

}  // namespace tapcast::platform
