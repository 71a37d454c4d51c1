/*
 * Builds sixteen look-up tables at compile time and folds the input through them, sixteen bytes at
 * a time and then byte by byte for the tail.
 */
#include "platform/serializer/Crc32.h"

#include <array>

namespace tapcast::platform {

namespace {

using Tables = std::array<std::array<std::uint32_t, 256>, 16>;

// Slicing by sixteen: sixteen independent table look-ups per sixteen bytes instead of one
// per byte, since every save is checked on each write and load.
constexpr Tables MakeTables() {
    Tables t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    // t[s][i] is the register after byte i and s zero bytes; each table is derived from the one
    // before, so s must rise.
    for (std::size_t s = 1; s < 16; ++s)
        for (std::size_t i = 0; i < 256; ++i) t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFFu];
    return t;
}

constexpr Tables TABLES = MakeTables();

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t previous) {
    // Undoes the final inversion of an earlier call so that pieces chain; empty input therefore
    // returns previous unchanged.
    std::uint32_t c = ~previous;
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    for (; n >= 16; n -= 16, p += 16) {
        const std::uint32_t lo = c ^ (static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                      static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
        // p[0] has fifteen bytes after it in the block, hence table 15, and p[15] has none, hence
        // table 0.
        c = TABLES[15][lo & 0xFFu] ^ TABLES[14][(lo >> 8) & 0xFFu] ^ TABLES[13][(lo >> 16) & 0xFFu] ^
            TABLES[12][lo >> 24] ^ TABLES[11][p[4]] ^ TABLES[10][p[5]] ^ TABLES[9][p[6]] ^ TABLES[8][p[7]] ^
            TABLES[7][p[8]] ^ TABLES[6][p[9]] ^ TABLES[5][p[10]] ^ TABLES[4][p[11]] ^ TABLES[3][p[12]] ^
            TABLES[2][p[13]] ^ TABLES[1][p[14]] ^ TABLES[0][p[15]];
    }
    for (; n > 0; --n, ++p) c = TABLES[0][(c ^ *p) & 0xFFu] ^ (c >> 8);
    return ~c;
}

}  // namespace tapcast::platform
