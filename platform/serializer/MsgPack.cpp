/*
 * Writes MessagePack values to the end of a byte vector and reads them back from a borrowed span
 * with one moving position. The writer picks a form by the value's range; its array and map
 * headers carry only a count, so the caller must follow them with that many entries. The reader
 * looks at the tag, checks the length against the bytes left, and then takes the payload. Skip
 * walks a value with these same readers, and ReadTree uses it to find the slice to decode.
 */
#include "platform/serializer/MsgPack.h"

#include <bit>
#include <cstring>
#include <limits>

#include "platform/serializer/BinarySerializer.h"

namespace tapcast::platform {

namespace {

// Room for `n` more bytes at the end of `out`, where the caller writes them (cheaper than
// inserting ranges, for the many small values of a save).
std::uint8_t* Extend(std::vector<std::uint8_t>& out, std::size_t n) {
    // The offset is taken first because resize may move the buffer; for the same reason the
    // returned pointer holds only until out grows again.
    const std::size_t at = out.size();
    out.resize(at + n);
    return out.data() + at;
}

void PutBe(std::uint8_t* to, std::uint64_t v, int bytes) {
    // Highest byte first: 0x1234 in two bytes gives 0x12, then 0x34. A count of zero writes
    // nothing, which Str uses for short strings.
    for (int i = 0; i < bytes; ++i) to[i] = static_cast<std::uint8_t>(v >> (8 * (bytes - 1 - i)));
}

}  // namespace

void MsgPackWriter::Put(std::uint8_t tag, std::uint64_t v, int bytes) {
    std::uint8_t* to = Extend(out_, 1 + static_cast<std::size_t>(bytes));
    to[0] = tag;
    PutBe(to + 1, v, bytes);
}

void MsgPackWriter::UInt(std::uint64_t v) {
    // A value below 128 is its own tag: 127 is 7F, while 200 becomes CC C8 and 256 becomes CD 01
    // 00.
    if (v < 128)
        out_.push_back(static_cast<std::uint8_t>(v));
    else if (v <= std::numeric_limits<std::uint8_t>::max())
        Put(0xCC, v, 1);
    else if (v <= std::numeric_limits<std::uint16_t>::max())
        Put(0xCD, v, 2);
    else if (v <= std::numeric_limits<std::uint32_t>::max())
        Put(0xCE, v, 4);
    else
        Put(0xCF, v, 8);
}

void MsgPackWriter::Int(std::int64_t v) {
    if (v >= 0) {
        UInt(static_cast<std::uint64_t>(v));
        return;
    }
    // PutBe keeps the low bytes of the two's complement pattern, so -200 is written as D1 FF 38.
    const auto bits = static_cast<std::uint64_t>(v);
    if (v >= -32)
        out_.push_back(static_cast<std::uint8_t>(v));
    else if (v >= std::numeric_limits<std::int8_t>::min())
        Put(0xD0, bits, 1);
    else if (v >= std::numeric_limits<std::int16_t>::min())
        Put(0xD1, bits, 2);
    else if (v >= std::numeric_limits<std::int32_t>::min())
        Put(0xD2, bits, 4);
    else
        Put(0xD3, bits, 8);
}

void MsgPackWriter::Float(double v) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wfloat-equal"
    // The range test comes first because casting a double outside float's range is undefined.
    // Infinities and NaN fail it and take 64 bits; 0.5 fits in 32, while 0.1 changes in the round
    // trip and needs 64.
    if (v >= static_cast<double>(std::numeric_limits<float>::lowest()) &&
        v <= static_cast<double>(std::numeric_limits<float>::max()) && static_cast<double>(static_cast<float>(v)) == v) {
        Put(0xCA, std::bit_cast<std::uint32_t>(static_cast<float>(v)), 4);
        return;
    }
#pragma GCC diagnostic pop
    Put(0xCB, std::bit_cast<std::uint64_t>(v), 8);
}

void MsgPackWriter::Str(std::string_view s) {
    const std::size_t n = s.size();
    int size = 0;
    // Holds only up to 31; a longer string replaces the tag below, so 40 bytes get the header D9
    // 28.
    std::uint8_t tag = static_cast<std::uint8_t>(0xA0 | n);
    if (n > 31) {
        if (n <= std::numeric_limits<std::uint8_t>::max()) {
            tag = 0xD9;
            size = 1;
        } else if (n <= std::numeric_limits<std::uint16_t>::max()) {
            tag = 0xDA;
            size = 2;
        } else {
            tag = 0xDB;
            size = 4;
        }
    }
    // Growing may move the buffer, so s must not point into out_.
    std::uint8_t* to = Extend(out_, 1 + static_cast<std::size_t>(size) + n);
    to[0] = tag;
    PutBe(to + 1, n, size);
    // An empty view may hold a null pointer, which memcpy must not be given.
    if (n != 0) std::memcpy(to + 1 + size, s.data(), n);
}

void MsgPackWriter::ArrayHeader(std::size_t n) {
    if (n <= 15)
        out_.push_back(static_cast<std::uint8_t>(0x90 | n));
    else if (n <= std::numeric_limits<std::uint16_t>::max())
        Put(0xDC, n, 2);
    else
        Put(0xDD, n, 4);
}

void MsgPackWriter::MapHeader(std::size_t n) {
    if (n <= 15)
        out_.push_back(static_cast<std::uint8_t>(0x80 | n));
    else if (n <= std::numeric_limits<std::uint16_t>::max())
        Put(0xDE, n, 2);
    else
        Put(0xDF, n, 4);
}

void MsgPackWriter::Tree(const nlohmann::json& tree) { nlohmann::json::to_msgpack(tree, out_); }

MsgPackReader::MsgPackReader(std::span<const std::uint8_t> bytes, std::size_t maxDepth)
    : bytes_(bytes), maxDepth_(maxDepth) {}

// Does no bounds check of its own; the caller must have confirmed the bytes with Need.
std::uint64_t MsgPackReader::Be(int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | bytes_[pos_ + static_cast<std::size_t>(i)];
    pos_ += static_cast<std::size_t>(bytes);
    return v;
}

bool MsgPackReader::TakeNil() {
    if (!Need(1) || bytes_[pos_] != 0xC0) return false;
    ++pos_;
    return true;
}

bool MsgPackReader::ReadBool(bool& v) {
    if (!Need(1)) return false;
    const std::uint8_t tag = bytes_[pos_];
    if (tag != 0xC2 && tag != 0xC3) return false;
    v = tag == 0xC3;
    ++pos_;
    return true;
}

bool MsgPackReader::ReadNumber(Number& v) {
    if (!Need(1)) return false;
    const std::uint8_t tag = bytes_[pos_];
    using Kind = Number::Kind;
    // The one-byte forms hold the value in the tag itself: 05 is unsigned 5, and FF read as int8
    // is -1.
    if (tag <= 0x7F || tag >= 0xE0) {
        v.kind = tag <= 0x7F ? Kind::Unsigned : Kind::Signed;
        v.u = tag;
        v.i = static_cast<std::int8_t>(tag);
        ++pos_;
        return true;
    }
    int size = 0;
    switch (tag) {
        case 0xCA: size = 4; break;
        case 0xCB: size = 8; break;
        case 0xCC: case 0xD0: size = 1; break;
        case 0xCD: case 0xD1: size = 2; break;
        case 0xCE: case 0xD2: size = 4; break;
        case 0xCF: case 0xD3: size = 8; break;
        default: return false;
    }
    // Tag and payload are checked together before the position moves, so a cut-off number leaves
    // it on the tag.
    if (!Need(1 + static_cast<std::size_t>(size))) return false;
    ++pos_;
    const std::uint64_t raw = Be(size);
    if (tag == 0xCA) {
        v.kind = Kind::Float;
        v.f = static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(raw)));
    } else if (tag == 0xCB) {
        v.kind = Kind::Float;
        v.f = std::bit_cast<double>(raw);
    } else if (tag <= 0xCF) {
        v.kind = Kind::Unsigned;
        v.u = raw;
    } else {
        // Sign-extend the stored width.
        const int shift = 64 - 8 * size;
        v.kind = Kind::Signed;
        // For D0 DF the shift is 56: DF moves to the top byte and the arithmetic shift back gives
        // -33.
        v.i = static_cast<std::int64_t>(raw << shift) >> shift;
    }
    return true;
}

bool MsgPackReader::ReadStr(std::string_view& v) {
    if (!Need(1)) return false;
    const std::uint8_t tag = bytes_[pos_];
    std::size_t n = 0;
    std::size_t head = 1;
    if (tag >= 0xA0 && tag <= 0xBF) {
        n = tag & 0x1Fu;
    } else if (tag >= 0xD9 && tag <= 0xDB) {
        // D9, DA and DB give 1, 2 and 4 length bytes.
        const int size = 1 << (tag - 0xD9);
        if (!Need(1 + static_cast<std::size_t>(size))) return false;
        ++pos_;
        n = static_cast<std::size_t>(Be(size));
        // Be has already moved past the length, while a short string still has its tag to pass.
        head = 0;
    } else {
        return false;
    }
    pos_ += head;
    if (!Need(n)) return false;
    v = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return true;
}

// The header is already behind pos_ here. With a limit of 2, a third nested container is refused.
bool MsgPackReader::Enter(std::size_t n) {
    // Every entry takes at least one byte, so a count beyond the bytes left is damage.
    if (depth_ >= maxDepth_ || n > bytes_.size() - pos_) return false;
    ++depth_;
    return true;
}

namespace {

// The entry count of an array or map header: the fixed form (`fixBase` with the count in its
// low four bits) or the 16- and 32-bit forms (`tag16`, then `tag16` + 1). Moves `pos` past it.
bool ContainerCount(std::span<const std::uint8_t> bytes, std::size_t& pos, std::uint8_t fixBase, std::uint8_t tag16,
                    std::size_t& n) {
    if (pos >= bytes.size()) return false;
    const std::uint8_t tag = bytes[pos];
    if ((tag & 0xF0u) == fixBase) {
        n = tag & 0x0Fu;
        ++pos;
        return true;
    }
    if (tag != tag16 && tag != tag16 + 1) return false;
    const std::size_t size = tag == tag16 ? 2 : 4;
    if (bytes.size() - pos < 1 + size) return false;
    n = 0;
    // Big-endian count after the tag: DC 01 00 gives 256.
    for (std::size_t i = 1; i <= size; ++i) n = (n << 8) | bytes[pos + i];
    pos += 1 + size;
    return true;
}

}  // namespace

bool MsgPackReader::EnterArray(std::size_t& n) { return ContainerCount(bytes_, pos_, 0x90, 0xDC, n) && Enter(n); }

bool MsgPackReader::EnterMap(std::size_t& n) { return ContainerCount(bytes_, pos_, 0x80, 0xDE, n) && Enter(n); }

// Recursion goes no deeper than maxDepth_, because each nested container passes Enter. A failure
// abandons the read: position and depth stay as reached.
bool MsgPackReader::Skip() {
    if (!Need(1)) return false;
    const std::uint8_t tag = bytes_[pos_];
    if (tag == 0xC0 || tag == 0xC2 || tag == 0xC3) {
        ++pos_;
        return true;
    }
    if ((tag >= 0xA0 && tag <= 0xBF) || (tag >= 0xD9 && tag <= 0xDB)) {
        std::string_view ignored;
        return ReadStr(ignored);
    }
    std::size_t n = 0;
    if ((tag >= 0x90 && tag <= 0x9F) || tag == 0xDC || tag == 0xDD) {
        if (!EnterArray(n)) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (!Skip()) return false;
        Leave();
        return true;
    }
    if ((tag >= 0x80 && tag <= 0x8F) || tag == 0xDE || tag == 0xDF) {
        if (!EnterMap(n)) return false;
        for (std::size_t i = 0; i < n; ++i) {
            std::string_view key;
            if (!ReadStr(key) || !Skip()) return false;  // the tree decoder takes only text keys
        }
        Leave();
        return true;
    }
    // The remaining tags end here, and ReadNumber refuses those that are not numbers, such as C4.
    Number ignored;
    return ReadNumber(ignored);
}

bool MsgPackReader::ReadTree(nlohmann::json& out) {
    const std::size_t from = pos_;
    if (!Skip()) return false;
    // Skip has moved pos_ to the end of the value, so the slice holds just that value. If decoding
    // fails, out is untouched.
    auto tree = DecodePayloadTree(bytes_.subspan(from, pos_ - from), nullptr);
    if (!tree) return false;
    out = std::move(*tree);
    return true;
}

}  // namespace tapcast::platform
