// The streaming MessagePack writer gives the tree encoder's bytes at every boundary between
// two encodings of a value, and the reader takes back what it wrote, refusing what it is not
// sure of.

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/serializer/BinarySerializer.h"
#include "platform/serializer/MsgPack.h"

namespace tapcast::platform {
namespace {

using nlohmann::json;
using Bytes = std::vector<std::uint8_t>;

// Each call starts with an empty buffer, so the result holds exactly the bytes of what the
// callback wrote.
Bytes Written(const std::function<void(MsgPackWriter&)>& write) {
    Bytes out;
    MsgPackWriter w(out);
    write(w);
    return out;
}

// Each number is compared with the library's encoding and then read back, so a mistake shared by
// the writer and the reader is still caught.
TEST(MsgPackTest, NumbersAreWrittenAsTheTreeWritesThem) {
    // The values sit on both sides of each change of width. 127 fits in a single byte and 128
    // needs a type byte plus one more; likewise -32 is a single byte and -33 is not.
    for (const std::int64_t v :
         {std::int64_t{0}, std::int64_t{127}, std::int64_t{128}, std::int64_t{255}, std::int64_t{256}, std::int64_t{65535},
          std::int64_t{65536}, std::int64_t{4294967295LL}, std::int64_t{4294967296LL}, std::int64_t{-1}, std::int64_t{-32},
          std::int64_t{-33}, std::int64_t{-128}, std::int64_t{-129}, std::int64_t{-32768}, std::int64_t{-32769},
          std::int64_t{-2147483648LL}, std::int64_t{-2147483649LL}, std::numeric_limits<std::int64_t>::min(),
          std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_EQ(Written([&](MsgPackWriter& w) { w.Int(v); }), json::to_msgpack(json(v))) << v;
        MsgPackReader::Number n;
        const Bytes bytes = Written([&](MsgPackWriter& w) { w.Int(v); });
        // The second argument is the nesting depth the reader allows. A lone number does not nest,
        // so 4 is ample here.
        MsgPackReader r(bytes, 4);
        ASSERT_TRUE(r.ReadNumber(n)) << v;
        EXPECT_EQ(n.As<std::int64_t>(), v);
        // Shows that the number took up all its bytes, not just a prefix that happened to give the
        // right value.
        EXPECT_TRUE(r.AtEnd());
    }
    // This value is beyond the range of int64, so it has to go through UInt.
    EXPECT_EQ(Written([](MsgPackWriter& w) { w.UInt(std::numeric_limits<std::uint64_t>::max()); }),
              json::to_msgpack(json(std::numeric_limits<std::uint64_t>::max())));
    // A double that a float holds exactly takes the short form: 1.5 becomes 5 bytes, while 0.1
    // needs 9. 3.4e38 and 3.5e38 lie on either side of the largest float.
    for (const double v : {0.0, -0.0, 1.5, 0.1, 1e-45, 3.4e38, 3.5e38, -3.5e38, 1e308, std::nan(""),
                           std::numeric_limits<double>::infinity(), static_cast<double>(3.4e30f)}) {
        const Bytes bytes = Written([&](MsgPackWriter& w) { w.Float(v); });
        EXPECT_EQ(bytes, json::to_msgpack(json(v))) << v;
        MsgPackReader r(bytes, 4);
        MsgPackReader::Number n;
        ASSERT_TRUE(r.ReadNumber(n));
        // Compared as bits because NaN is not equal to itself, and because 0.0 == -0.0 would hide
        // a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(n.As<double>()), std::bit_cast<std::uint64_t>(v)) << v;
    }
}

TEST(MsgPackTest, TextsAndContainersAreWrittenAsTheTreeWritesThem) {
    // The text header grows after 31, 255 and 65535 bytes, so each pair is the last length of one
    // form and the first of the next.
    for (const std::size_t n : {0, 31, 32, 255, 256, 65535, 65536}) {
        const std::string text(n, 'x');
        const Bytes bytes = Written([&](MsgPackWriter& w) { w.Str(text); });
        EXPECT_EQ(bytes, json::to_msgpack(json(text))) << n;
        MsgPackReader r(bytes, 4);
        std::string_view back;
        ASSERT_TRUE(r.ReadStr(back));
        EXPECT_EQ(back, text);
    }
    // Containers have no 8-bit count, so the header goes straight from one byte at 15 entries to a
    // 16-bit count at 16, and to a 32-bit count at 65536.
    for (const std::size_t n : {0, 15, 16, 65535, 65536}) {
        const Bytes array = Written([&](MsgPackWriter& w) {
            // The header carries just the count. The caller must follow it with exactly n values,
            // or for a map n pairs of key and value.
            w.ArrayHeader(n);
            for (std::size_t i = 0; i < n; ++i) w.Bool(i % 2 == 0);
        });
        json tree = json::array();
        for (std::size_t i = 0; i < n; ++i) tree.push_back(i % 2 == 0);
        EXPECT_EQ(array, json::to_msgpack(tree)) << n;

        json object = json::object();
        for (std::size_t i = 0; i < n; ++i) object[fmt::format("k{:06}", i)] = nullptr;
        const Bytes map = Written([&](MsgPackWriter& w) {
            w.MapHeader(n);
            // Walks the json object itself because it keeps its keys sorted; pairs written in
            // another order would give different bytes.
            for (const auto& [key, value] : object.items()) {
                w.Str(key);
                w.Nil();
            }
        });
        EXPECT_EQ(map, json::to_msgpack(object)) << n;
        MsgPackReader r(map, 4);
        // One Skip must pass over the whole map with its keys and values, which AtEnd then
        // confirms.
        ASSERT_TRUE(r.Skip());
        EXPECT_TRUE(r.AtEnd());
    }
}

// A reader that meets what it cannot be sure about says so instead of guessing.
TEST(MsgPackTest, TheReaderRefusesWhatItIsNotSureOf) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Some cases are broken and some are valid MessagePack that this reader does not take, such as
    // binary. 0xCD promises two bytes and gets one; 0xDC 0xFF 0xFF claims 65535 entries with one
    // byte left; 0x81 0x01 opens a map whose key is the number 1.
    const std::vector<Case> cases = {
        {"cut short", {0xCD, 0x01}},
        {"a byte the format does not use", {0xC1}},
        {"binary", {0xC4, 0x01, 0x00}},
        {"an extension", {0xD4, 0x01, 0x00}},
        {"more entries than bytes", {0xDC, 0xFF, 0xFF, 0x01}},
        {"a key that is no text", {0x81, 0x01, 0x02}},
        {"deeper than allowed", {0x91, 0x91, 0x91, 0x91, 0x91, 0xC0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MsgPackReader r(c.bytes, 4);
        EXPECT_FALSE(r.Skip());
    }
    // Four one-element arrays around a nil. The nil does not count as a level, so together with
    // the five-array case above this fixes the limit exactly.
    const Bytes nested = {0x91, 0x91, 0x91, 0x91, 0xC0};
    MsgPackReader r(nested, 4);
    EXPECT_TRUE(r.Skip()) << "exactly as deep as allowed";
}

}  // namespace
}  // namespace tapcast::platform
