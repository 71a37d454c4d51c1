// A seeded driver for the scene-action parser's fuzz entry point, for compilers without
// libFuzzer: a fixed number of inputs from one seed (random bytes, grammar tokens joined by
// "_", mutations of well-formed actions), then how many it ran. The same seed gives the same
// inputs, so a failing run is repeated exactly.
//
//   tapcast_narrative_parse_fuzz [--inputs N] [--seed S]      (defaults: 100000 inputs, seed 1)

#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fuzz/FuzzDriverArgs.h"
#include "tests/fuzz/NarrativeActionFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    std::uint64_t inputs = 100000;
    std::uint64_t seed = 1;
    if (!tapcast::fuzz::ParseFuzzDriverArgs(argc, argv, inputs, seed)) return 2;
    tapcast::fuzz::NarrativeActionInputs source(seed);
    for (std::uint64_t n = 0; n < inputs; ++n) {
        const std::string input = source.Next();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    }
    std::printf("narrative parse fuzz: %llu inputs, seed %llu, no failure\n", static_cast<unsigned long long>(inputs),
                static_cast<unsigned long long>(seed));
    return 0;
}
