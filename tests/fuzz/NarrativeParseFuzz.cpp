// Fuzz entry point for the scene-action parser: any bytes as one action, parsed with every set
// of callbacks. Each parse must return or throw the parse error whose text begins "failed to
// parse " and the input; anything else ends the run. Built as a libFuzzer target under Clang
// (-fsanitize=fuzzer) and, everywhere, with the seeded driver of NarrativeParseFuzzDriver.cpp.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/fuzz/NarrativeActionFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto sets = tapcast::fuzz::NarrativeCallbackSets();
    const std::string_view action(reinterpret_cast<const char*>(data), size);
    if (const std::string failure = tapcast::fuzz::ProbeNarrativeAction(action, sets); !failure.empty()) {
        std::fprintf(stderr, "narrative parse fuzz: input of %zu bytes: %s\n", size, failure.c_str());
        std::abort();
    }
    return 0;
}
