#pragma once
// Digest texts: SHA-256 and SHA-1 of a text's UTF-8 bytes, as upper-case hexadecimal digits
// without separators. Own code, so the modules need no crypto library.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tapcast::modules::VuskUtils {

class HashUtil {
public:
    static std::string GetSHA256Str(std::string_view input);
    static std::string GetSHA1Str(std::string_view input);

    static std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes);
    static std::array<std::uint8_t, 20> Sha1(std::span<const std::uint8_t> bytes);
    static std::string ToUpperHex(std::span<const std::uint8_t> bytes);
};

}  // namespace tapcast::modules::VuskUtils
