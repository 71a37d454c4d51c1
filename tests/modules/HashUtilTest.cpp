/*
 * Runs one table of inputs through the SHA-256 and SHA-1 helpers and compares each digest with a
 * fixed upper-case hex string. Both helpers get the same input in each row, so a padding mistake
 * shows up for either one. The comparison is exact, so lower-case output would fail.
 */
#include "modules/android/HashUtil.h"

#include <string>

#include <gtest/gtest.h>

namespace tapcast::modules::VuskUtils {
namespace {

// Published vectors (FIPS 180 examples) and padding boundaries around one 64-byte block.
TEST(HashUtilTest, DigestsMatchKnownVectors) {
    struct Case {
        const char* what;
        std::string input;
        const char* sha256;
        const char* sha1;
    };
    // Padding adds one marker byte and an 8-byte length. So 55 + 9 = 64 fills one block, 56 + 9 =
    // 65 spills into a second, and 119 + 9 = 128 fills two exactly; 64 bytes need a second block
    // holding nothing but padding. The UTF-8 literal is split before "e" because a hex escape
    // would otherwise take that letter as another digit.
    const Case cases[] = {
        {"abc", "abc", "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD",
         "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {"empty", "", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855",
         "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"},
        {"448-bit message", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1",
         "84983E441C3BD26EBAAE4AA1F95129E5E54670F1"},
        {"one million a", std::string(1'000'000, 'a'),
         "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0",
         "34AA973CD4C4DAA4F61EEB2BDBAD27316534016F"},
        {"55 a: length fits the first block", std::string(55, 'a'),
         "9F4390F8D30C2DD92EC9F095B65E2B9AE9B0A925A5258E241C9F1E910F734318",
         "C1C8BBDC22796E28C0E15163D20899B65621D65A"},
        {"56 a: length needs a second block", std::string(56, 'a'),
         "B35439A4AC6F0948B6D6F9E3C6AF0F5F590CE20F1BDE7090EF7970686EC6738A",
         "C2DB330F6083854C99D4B5BFB6E8F29F201BE699"},
        {"63 a", std::string(63, 'a'), "7D3E74A05D7DB15BCE4AD9EC0658EA98E3F06EEECF16B4C6FFF2DA457DDC2F34",
         "03F09F5B158A7A8CDAD920BDDC29B81C18A551F5"},
        {"64 a: a whole block", std::string(64, 'a'),
         "FFE054FE7AE0CB6DC65C3AF9B61D5209F439851DB43D0BA5997337DF154668EB",
         "0098BA824B5C16427BD7A1122A5A442A25EC644D"},
        {"119 a", std::string(119, 'a'), "31EBA51C313A5C08226ADF18D4A359CFDFD8D2E816B13F4AF952F7EA6584DCFB",
         "EE971065AAA017E0632A8CA6C77BB3BF8B1DFC56"},
        {"UTF-8 text", "Gr\xc3\xbc\xc3\x9f" "e", "F83E039796C6453A10F5519E39FD113901572316A1A8EA07CB525D2801DFD074",
         "F649751D6E1BB46F8C86A8E0300237C33DF07074"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HashUtil::GetSHA256Str(c.input), c.sha256);
        EXPECT_EQ(HashUtil::GetSHA1Str(c.input), c.sha1);
    }
}

}  // namespace
}  // namespace tapcast::modules::VuskUtils
