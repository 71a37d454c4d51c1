/*
 * Computes SHA-256 and SHA-1 with shared helpers for everything but the compression step. A text
 * is viewed as bytes, cut into padded 64-byte blocks, and each block is folded into a running
 * state that is finally written out big-endian and turned into hex. No state is kept between
 * calls.
 */
#include "modules/android/HashUtil.h"

#include <bit>

namespace tapcast::modules::VuskUtils {

namespace {

// Both digests pad the same way: a 1 bit, zeros, then the message length in bits as a
// big-endian 64-bit number, to a whole number of 64-byte blocks.
template <class Compress>
void ForEachPaddedBlock(std::span<const std::uint8_t> bytes, Compress&& compress) {
    std::size_t offset = 0;
    for (; offset + 64 <= bytes.size(); offset += 64) compress(bytes.data() + offset);

    // Room for two blocks: up to 63 leftover bytes plus the 0x80 marker and the 8 length bytes
    // make 72 at most.
    std::array<std::uint8_t, 128> tail{};
    const std::size_t rest = bytes.size() - offset;
    for (std::size_t i = 0; i < rest; ++i) tail[i] = bytes[offset + i];
    tail[rest] = 0x80;
    // With 55 leftover bytes, 55 + 1 + 8 = 64 just fits one block. With 56 the length no longer
    // fits, and a second block is compressed.
    const std::size_t tailSize = rest + 1 + 8 <= 64 ? 64 : 128;
    const std::uint64_t bitLength = static_cast<std::uint64_t>(bytes.size()) * 8u;
    // Writes backwards from the last byte, lowest bits first. A 3-byte message has 24 bits, so the
    // final byte is 0x18 and the seven before it are 0.
    for (int i = 0; i < 8; ++i) tail[tailSize - 1 - i] = static_cast<std::uint8_t>(bitLength >> (8 * i));
    compress(tail.data());
    if (tailSize == 128) compress(tail.data() + 64);
}

std::uint32_t ReadBigEndian(const std::uint8_t* p) {
    // Each byte is widened before shifting, so the top one never passes through a signed int.
    // Bytes 01 02 03 04 give 0x01020304.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

template <std::size_t N>
auto WriteBigEndian(const std::array<std::uint32_t, N>& words) {
    std::array<std::uint8_t, N * 4> out{};
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t b = 0; b < 4; ++b) out[i * 4 + b] = static_cast<std::uint8_t>(words[i] >> (24 - 8 * b));
    }
    return out;
}

// The round constants fixed by the SHA-256 standard; one wrong digit changes every digest.
constexpr std::array<std::uint32_t, 64> SHA256_K{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

std::span<const std::uint8_t> Utf8Bytes(std::string_view text) {
    // A std::string_view already holds the text's UTF-8 bytes.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::array<std::uint8_t, 32> HashUtil::Sha256(std::span<const std::uint8_t> bytes) {
    std::array<std::uint32_t, 8> h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    // `h` is captured by reference because each block starts from the state the previous one left.
    ForEachPaddedBlock(bytes, [&h](const std::uint8_t* block) {
        std::array<std::uint32_t, 64> w{};
        for (int i = 0; i < 16; ++i) w[i] = ReadBigEndian(block + 4 * i);
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        // This must be a copy: the rounds change a to k, while `h` keeps the block's starting
        // values for the additions afterwards.
        auto [a, b, c, d, e, f, g, k] = h;
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
            const std::uint32_t choose = (e & f) ^ (~e & g);
            // Sums are meant to wrap modulo 2^32, which unsigned arithmetic guarantees.
            const std::uint32_t t1 = k + s1 + choose + SHA256_K[i] + w[i];
            const std::uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
            const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
            const std::uint32_t t2 = s0 + majority;
            // The order matters: each variable takes its neighbour's old value before that
            // neighbour is overwritten, and t1 and t2 were computed from the old values.
            k = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        h[0] += a; h[1] += b; h[2] += c; h[3] += d;
        h[4] += e; h[5] += f; h[6] += g; h[7] += k;
    });
    return WriteBigEndian(h);
}

std::array<std::uint8_t, 20> HashUtil::Sha1(std::span<const std::uint8_t> bytes) {
    std::array<std::uint32_t, 5> h{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    ForEachPaddedBlock(bytes, [&h](const std::uint8_t* block) {
        std::array<std::uint32_t, 80> w{};
        for (int i = 0; i < 16; ++i) w[i] = ReadBigEndian(block + 4 * i);
        // The rotation by one bit is part of SHA-1's schedule; leaving it out gives a different
        // digest.
        for (int i = 16; i < 80; ++i) w[i] = std::rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        auto [a, b, c, d, e] = h;
        for (int i = 0; i < 80; ++i) {
            std::uint32_t f = 0;
            std::uint32_t k = 0;
            // Four bands of 20 rounds, each with its own mixing function and constant. In the
            // first, a set bit in b picks the bit of c and a clear one the bit of d; the third
            // takes the majority of the three.
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDC;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6;
            }
            const std::uint32_t t = std::rotl(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = std::rotl(b, 30);
            b = a;
            a = t;
        }
        h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e;
    });
    return WriteBigEndian(h);
}

std::string HashUtil::ToUpperHex(std::span<const std::uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // High half first, and always two digits: 0x0A becomes "0A". A SHA-256 digest thus gives
        // 64 characters and a SHA-1 digest 40.
        out.push_back(DIGITS[byte >> 4]);
        out.push_back(DIGITS[byte & 0x0F]);
    }
    return out;
}

std::string HashUtil::GetSHA256Str(std::string_view input) { return ToUpperHex(Sha256(Utf8Bytes(input))); }

std::string HashUtil::GetSHA1Str(std::string_view input) { return ToUpperHex(Sha1(Utf8Bytes(input))); }

}  // namespace tapcast::modules::VuskUtils
