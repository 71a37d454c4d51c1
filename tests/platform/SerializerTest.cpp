/*
 * Feeds trees, typed records and hand-made bytes through the serializer and checks what comes
 * back, or which reason is given for a refusal. A value becomes a Json tree, then a payload, then
 * a frame whose header holds the magic, version, length and checksum; reading goes the other way
 * and yields an empty result with a text in `error` on failure. The tests climb that path: first
 * the checksum, then exact values, then typed records with absent members. The last ones damage
 * the frame, and finally put bad payloads inside a correct frame so that the header checks cannot
 * hide the decoder's own.
 */
#include "platform/serializer/BinarySerializer.h"

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "platform/serializer/Crc32.h"

namespace tapcast::platform {
namespace {

using Json = nlohmann::json;

// The defaults differ from zero and from the values the tests write, so a member that was absent
// from the input can be told from one that was read. `level` 3, for instance, appears in no test
// input.
struct Record {
    int level = 3;
    double money = 0.0;
    std::string name = "default";
    std::vector<float> speeds;
};

void to_json(Json& j, const Record& r) {
    j = Json{{"level", r.level}, {"money", r.money}, {"name", r.name}, {"speeds", r.speeds}};
}

// A key that is absent leaves its member as it was, which is how older data keeps the defaults. A
// key that is present with the wrong type makes get_to throw, and Deserialize has to turn that
// into an error text.
void from_json(const Json& j, Record& r) {
    if (auto it = j.find("level"); it != j.end()) it->get_to(r.level);
    if (auto it = j.find("money"); it != j.end()) it->get_to(r.money);
    if (auto it = j.find("name"); it != j.end()) it->get_to(r.name);
    if (auto it = j.find("speeds"); it != j.end()) it->get_to(r.speeds);
}

// Compares doubles by representation, because == treats -0.0 and 0.0 as equal and would miss a
// lost sign.
std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }

TEST(SerializerTest, Crc32MatchesTheStandardCheckValue) {
    const std::string text = "123456789";
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    EXPECT_EQ(Crc32(bytes), 0xCBF43926u);
    // The second argument continues from an earlier result: the checksum of "1234" is passed in
    // while "56789" is read, and the outcome must equal the one-pass value.
    EXPECT_EQ(Crc32(bytes.subspan(4), Crc32(bytes.first(4))), 0xCBF43926u) << "fed in pieces";

    // Against the plain bit-by-bit definition, over lengths that end at every offset of a block.
    std::vector<std::uint8_t> data(1000);
    // The seed is fixed so that a failing length can be reproduced with the same bytes.
    std::mt19937 random(7);
    for (auto& b : data) b = static_cast<std::uint8_t>(random());
    for (std::size_t n : {0, 1, 7, 8, 9, 15, 16, 17, 999, 1000}) {
        // The register starts with all bits set and is inverted at the end, so for n = 0 the
        // expected checksum is ~0xFFFFFFFF, which is 0.
        std::uint32_t c = 0xFFFFFFFFu;
        for (std::size_t i = 0; i < n; ++i) {
            c ^= data[i];
            // One step per bit, lowest bit first: the register shifts right, and the reflected
            // polynomial is mixed in when the bit shifted out was 1.
            for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        EXPECT_EQ(Crc32(std::span(data).first(n)), ~c) << n;
    }
}

// Any detour through float or decimal text with too few digits would show here. 16777217.0 is 2^24
// + 1, the first whole number a float cannot hold, while 0.5f fits a float exactly and must still
// come back as the same double.
TEST(SerializerTest, DoublesKeepTheirExactBits) {
    const std::vector<double> values = {
        0.1, -0.0, 0.0, 1.0 / 3.0, 3.141592653589793, 1e308, -1e-308,
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(), std::numeric_limits<double>::epsilon(),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        16777217.0, 0.5f, 123456789012345.678};
    Json tree = Json::array();
    for (double v : values) tree.push_back(v);
    // NaN stays out of `values` because it is held to a weaker rule: it must come back as some
    // NaN, with no demand on its bits.
    tree.push_back(std::numeric_limits<double>::quiet_NaN());

    std::string error;
    const auto back = DeserializeBinary(SerializeBinary(tree), &error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->size(), values.size() + 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(Bits((*back)[i].get<double>()), Bits(values[i])) << "value " << values[i];
    EXPECT_TRUE(std::isnan(back->back().get<double>()));
}

TEST(SerializerTest, TreesRoundTrip) {
    // Covers both ends of the signed range, an unsigned value beyond it, empty containers and
    // binary data. The text is given its length, 19 bytes in UTF-8 with ü and ï taking two each,
    // because a plain C string would end at the embedded NUL after 4.
    Json tree = {
        {"ints", {std::numeric_limits<std::int64_t>::min(), -1, 0, 255, std::numeric_limits<std::int64_t>::max()}},
        {"big", std::numeric_limits<std::uint64_t>::max()},
        {"text", std::string("nul \0 inside, ünï", 19)},
        {"empty", {{"a", Json::array()}, {"o", Json::object()}, {"s", ""}}},
        {"flags", {true, false, nullptr}},
        {"bytes", Json::binary({0, 1, 254, 255})},
    };
    std::string error;
    const auto back = DeserializeBinary(SerializeBinary(tree), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, tree);
}

TEST(SerializerTest, TypedRoundTripAndOlderFiles) {
    // 1e-7f has no short binary form, but float to double and back loses nothing, so `speeds` can
    // be compared with plain equality.
    Record r{42, 1234567.890123, "streamer", {0.25f, 1e-7f}};
    std::string error;
    auto back = Deserialize<Record>(Serialize(r), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->level, 42);
    EXPECT_EQ(Bits(back->money), Bits(r.money));
    EXPECT_EQ(back->name, "streamer");
    EXPECT_EQ(back->speeds, r.speeds);

    // A file written before "name" and "speeds" existed keeps their defaults.
    back = Deserialize<Record>(SerializeBinary(Json{{"level", 7}}), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->level, 7);
    EXPECT_EQ(back->name, "default");
}

// Bytes that decode well may still not fit the type. Null needs its own refusal: find() on a null
// tree gives end(), so from_json would accept it and quietly return a Record made of defaults.
TEST(SerializerTest, DecodingToTheWrongShapeOrToNothingFails) {
    std::string error;
    EXPECT_FALSE(Deserialize<Record>(SerializeBinary(Json{{"level", "seven"}}), &error));
    EXPECT_NE(error.find("type must be number"), std::string::npos) << error;
    EXPECT_FALSE(Deserialize<Record>(SerializeBinary(Json(nullptr)), &error));
    EXPECT_EQ(error, "decoded to nothing");
}

TEST(SerializerTest, EveryTruncationAndEveryBitFlipIsRefused) {
    const auto bytes = Serialize(Record{9, 2.5, "abc", {1.0f}});
    // Makes sure there is payload behind the header, so the loops below damage both parts.
    ASSERT_GT(bytes.size(), BinaryFormat::HEADER_SIZE);
    std::string error;
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(DeserializeBinary(std::span(bytes).first(n), &error)) << "cut at " << n;
    for (std::size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        auto damaged = bytes;
        // Bit 13, for example, is in byte 13 / 8 = 1 under the mask 1 << 5 = 0x20.
        damaged[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
        EXPECT_FALSE(DeserializeBinary(damaged, &error)) << "bit " << bit;
    }
    auto longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(DeserializeBinary(longer, &error));
    EXPECT_NE(error.find("does not match"), std::string::npos) << error;
}

TEST(SerializerTest, FrameFieldsAreCheckedWithReasons) {
    const auto bytes = SerializeBinary(Json(1));
    // One header byte to overwrite, and a part of the reason that must be reported. The offsets
    // walk through the header in order, so each case must get past the checks on the fields before
    // it.
    struct Case {
        std::size_t offset;
        std::uint8_t value;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {0, 'X', "bad magic"},
        {4, 2, "unsupported format version 2"},
        {6, 1, "damaged frame header"},
        {8, 9, "does not match"},
        {12, 0, "checksum mismatch"},
    };
    for (const auto& c : cases) {
        auto damaged = bytes;
        // The byte has to change for the case to mean anything. If the checksum byte at 12 already
        // were 0, it would become 1 instead.
        damaged[c.offset] = c.value == damaged[c.offset] ? c.value + 1 : c.value;
        std::string error;
        EXPECT_FALSE(DeserializeBinary(damaged, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Payloads with a valid frame around them reach the decoder itself.
TEST(SerializerTest, HostilePayloadsInAValidFrameAreRefusedSafely) {
    std::string error;
    const std::vector<std::uint8_t> deep(200000, 0x91);  // arrays of one array, nested
    EXPECT_FALSE(DeserializeBinary(FrameBinaryPayload(deep), &error));
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;

    // The accepted side of the limit: MAX_DEPTH - 1 arrays around one null must still decode, so
    // the depth check may not be stricter than this.
    std::vector<std::uint8_t> allowed(BinaryFormat::MAX_DEPTH - 1, 0x91);
    allowed.push_back(0xC0);  // null at the bottom
    EXPECT_TRUE(DeserializeBinary(FrameBinaryPayload(allowed), &error)) << error;

    // The 32-bit counts here far exceed the bytes that follow. A decoder that reserved memory by
    // the claimed count would ask for gigabytes before noticing, so the count has to be held
    // against what is left.
    const std::vector<std::vector<std::uint8_t>> claims = {
        {0xDD, 0xFF, 0xFF, 0xFF, 0xFF, 0x01},  // array of 4 G elements, one present
        {0xDF, 0xFF, 0xFF, 0xFF, 0xFF},        // map of 4 G pairs
        {0xDB, 0xFF, 0xFF, 0xFF, 0xFF, 'a'},   // string of 4 GB
        {0xC6, 0xFF, 0xFF, 0xFF, 0xFF},        // binary of 4 GB
        {0x01, 0x02},                          // trailing bytes
        {0xC1},                                // never-used type byte
        {},
    };
    for (const auto& payload : claims) EXPECT_FALSE(DeserializeBinary(FrameBinaryPayload(payload), &error));

    // Random payloads can be valid, such as the single byte 0x05, so no result is expected;
    // returning without a crash or an escaping exception is the test.
    std::mt19937 random(20261226);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 64);
    for (int i = 0; i < 3000; ++i) {
        std::vector<std::uint8_t> payload(static_cast<std::size_t>(length(random)));
        for (auto& b : payload) b = static_cast<std::uint8_t>(byte(random));
        (void)DeserializeBinary(FrameBinaryPayload(payload), &error);  // must simply return
    }
}

}  // namespace
}  // namespace tapcast::platform
