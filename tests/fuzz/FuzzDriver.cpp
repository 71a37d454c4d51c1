// A seeded driver for the serializer's fuzz entry point, for compilers without libFuzzer: it
// feeds a fixed number of inputs made from one seed (random bytes, and mutations of valid
// saves and small MessagePack values) and prints how many it ran. The same seed gives the
// same inputs, so a failing run is repeated exactly.
//
//   tapcast_serializer_fuzz [--inputs N] [--seed S]        (defaults: 100000 inputs, seed 1)

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "game/shell/models/ModelsContext.h"
#include "platform/serializer/BinarySerializer.h"
#include "tests/fuzz/FuzzDriverArgs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

// MessagePack payloads (no frame) to start mutations from.
std::vector<Bytes> Seeds() {
    using tapcast::shell::ModelsContext;
    std::vector<Bytes> seeds;
    const auto payloadOf = [](const nlohmann::json& tree) { return nlohmann::json::to_msgpack(tree); };

    ModelsContext root;
    root.FixNulls();
    seeds.push_back(payloadOf(nlohmann::json(root)));
    root.Game->Money = 1.5e9f;
    root.Game->Gold = 77;
    root.Game->Area = 3;
    root.Game->Stuffs.push_back({tapcast::shell::EStuffId{}, 4});
    root.Game->Supplies.push_back({tapcast::shell::ESupplyId{}, 2, 30.5f});
    root.Game->Tasks.emplace_back();
    root.Analytics->TasksCompletedCountMap[tapcast::shell::ETaskType{}] = 3;
    seeds.push_back(payloadOf(nlohmann::json(root)));
    seeds.push_back(payloadOf(nlohmann::json::parse(R"({"level": 3, "money": 12.5, "name": "x"})")));
    seeds.push_back(payloadOf(nlohmann::json::parse(R"([1, -1, 2.5, "s", null, true, [[]], {"a": {}}])")));
    seeds.push_back(payloadOf(nlohmann::json::parse(R"({"Game": {"Tasks": [{"Reward": {"kind": "RewardMoneyFixed"}}]}})")));
    return seeds;
}

// Bytes that mean something to MessagePack: type markers, lengths at their limits.
constexpr std::uint8_t kInteresting[] = {0x00, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc1, 0xc2, 0xc3,
                                         0xc4, 0xc5, 0xc6, 0xc7, 0xca, 0xcb, 0xcc, 0xcf, 0xd0, 0xd3, 0xd4, 0xd9,
                                         0xdc, 0xdd, 0xde, 0xdf, 0xe0, 0xff};

Bytes Mutate(Bytes bytes, std::mt19937_64& rng) {
    const auto below = [&](std::size_t n) { return n == 0 ? std::size_t{0} : static_cast<std::size_t>(rng() % n); };
    const int edits = 1 + static_cast<int>(below(8));
    for (int e = 0; e < edits; ++e) {
        switch (below(7)) {
            case 0:  // flip a bit
                if (!bytes.empty()) bytes[below(bytes.size())] ^= static_cast<std::uint8_t>(1u << below(8));
                break;
            case 1:  // an interesting byte
                if (!bytes.empty()) bytes[below(bytes.size())] = kInteresting[below(sizeof kInteresting)];
                break;
            case 2:  // a random byte
                if (!bytes.empty()) bytes[below(bytes.size())] = static_cast<std::uint8_t>(rng());
                break;
            case 3:  // insert a few bytes
                for (std::size_t n = 1 + below(4); n > 0; --n)
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(below(bytes.size() + 1)),
                                 kInteresting[below(sizeof kInteresting)]);
                break;
            case 4:  // remove a range
                if (!bytes.empty()) {
                    const std::size_t at = below(bytes.size());
                    const std::size_t n = 1 + below(std::min<std::size_t>(16, bytes.size() - at));
                    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
                }
                break;
            case 5:  // cut the end
                bytes.resize(below(bytes.size() + 1));
                break;
            default:  // repeat a range somewhere else
                if (!bytes.empty() && bytes.size() < 1u << 16) {
                    const std::size_t at = below(bytes.size());
                    const std::size_t n = 1 + below(std::min<std::size_t>(32, bytes.size() - at));
                    const Bytes part(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                     bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(below(bytes.size() + 1)), part.begin(),
                                 part.end());
                }
                break;
        }
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t inputs = 100000;
    std::uint64_t seed = 1;
    if (!tapcast::fuzz::ParseFuzzDriverArgs(argc, argv, inputs, seed)) return 2;

    const std::vector<Bytes> seeds = Seeds();
    std::mt19937_64 rng(seed);
    for (std::uint64_t n = 0; n < inputs; ++n) {
        Bytes input;
        if (rng() % 8 == 0) {
            input.resize(rng() % 256);
            for (auto& b : input) b = static_cast<std::uint8_t>(rng());
        } else {
            input = Mutate(seeds[rng() % seeds.size()], rng);
            // Now and then a whole file: the frame around the mutated payload, itself mutated.
            if (rng() % 16 == 0) input = Mutate(tapcast::platform::FrameBinaryPayload(input), rng);
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("serializer fuzz: %llu inputs, seed %llu, no failure\n", static_cast<unsigned long long>(inputs),
                static_cast<unsigned long long>(seed));
    return 0;
}
