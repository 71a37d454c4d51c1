#pragma once
// The command line of the seeded fuzz drivers: [--inputs N] [--seed S].

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace tapcast::fuzz {

inline bool ParseCount(std::string_view text, std::uint64_t& out) {
    if (text.empty()) return false;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || value > (UINT64_MAX - 9) / 10) return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    out = value;
    return true;
}

// Leaves the defaults in `inputs` and `seed` for options not given; false (with the usage
// printed) for anything else.
inline bool ParseFuzzDriverArgs(int argc, char** argv, std::uint64_t& inputs, std::uint64_t& seed) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::uint64_t* target = arg == "--inputs" ? &inputs : arg == "--seed" ? &seed : nullptr;
        if (target == nullptr || i + 1 >= argc || !ParseCount(argv[i + 1], *target)) {
            std::fprintf(stderr, "usage: %s [--inputs N] [--seed S]\n", argv[0]);
            return false;
        }
        ++i;
    }
    return true;
}

}  // namespace tapcast::fuzz
