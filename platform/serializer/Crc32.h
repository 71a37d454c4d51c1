#pragma once
// CRC-32 (IEEE 802.3, reflected, as zlib computes it). Feed pieces by passing the previous
// result back in.

#include <cstdint>
#include <span>

namespace tapcast::platform {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t previous = 0);

}  // namespace tapcast::platform
