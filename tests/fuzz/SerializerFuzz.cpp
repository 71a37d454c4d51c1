// Fuzz entry point for the object serializer and the save model: any bytes as a whole file,
// and the same bytes as a payload inside a valid frame (past the checksum, where the decoder
// itself is reached). Decoding must return, to a value or a refusal; whatever decodes must
// encode again to the same bytes every time, and a decoded tree is also read as a save. The
// straight reader of saves gets the same payload: whatever it reads must equal what the tree
// reads, and a save it reads must write again to the bytes the tree writes for it.
// Built as a libFuzzer target under Clang (-fsanitize=fuzzer) and, everywhere, with the
// seeded driver of FuzzDriver.cpp.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "game/shell/models/ModelsContext.h"
#include "platform/serializer/BinarySerializer.h"

namespace {

struct Probe {
    int level = 0;
    double money = 0;
    std::string name;
};

void from_json(const nlohmann::json& j, Probe& p) {
    if (auto it = j.find("level"); it != j.end()) it->get_to(p.level);
    if (auto it = j.find("money"); it != j.end()) it->get_to(p.money);
    if (auto it = j.find("name"); it != j.end()) it->get_to(p.name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tapcast::platform;
    const std::span<const std::uint8_t> input(data, size);
    std::string error;
    if (const auto whole = DeserializeBinary(input, &error)) (void)FromTree<tapcast::shell::ModelsContext>(*whole, &error);

    const auto framed = FrameBinaryPayload(input);
    const auto tree = DeserializeBinary(framed, &error);
    const auto straight = UnpackPayload<tapcast::shell::ModelsContext>(input);
    if (!tree) {
        if (straight) std::abort();  // read straight what the tree refuses
        return 0;
    }
    (void)FromTree<Probe>(*tree, &error);
    const auto save = FromTree<tapcast::shell::ModelsContext>(*tree, &error);
    if (save) {
        // A save that loads can be written again.
        if (!TrySerialize(*save, &error)) std::abort();
    }
    if (straight) {
        // Compared by their stored form, which a NaN does not upset.
        if (!save) std::abort();
        const nlohmann::json stored = *straight;
        const auto bytes = SerializeBinary(stored);
        if (bytes != SerializeBinary(nlohmann::json(*save)) || Serialize(*straight) != bytes) std::abort();
    }
    const auto once = SerializeBinary(*tree);
    const auto back = DeserializeBinary(once, &error);
    if (!back || SerializeBinary(*back) != once) std::abort();
    return 0;
}
