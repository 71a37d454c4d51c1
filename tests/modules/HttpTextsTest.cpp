// The small text pieces of the HTTP module: end points and failure kinds in the log lines,
// the form body, and bodies decoded by their declared charset.

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "modules/http/Extensions.h"
#include "platform/http/HttpCharset.h"
#include "platform/http/HttpErrors.h"
#include "platform/http/HttpForm.h"

namespace tapcast::modules {
namespace {

using platform::HttpCharset;

// A trailing slash gives an empty end point, text without a slash comes back whole, and a query
// stays attached: /a/b?x=1 gives "b?x=1".
TEST(HttpTexts, EndPointIsWhatFollowsTheLastSlash) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://time.example.org/api/time", "time"},
        {"http://127.0.0.1:8080/", ""},
        {"http://127.0.0.1:8080/a/b?x=1", "b?x=1"},
        {"no-slash", "no-slash"},
        {"", ""},
    };
    for (const auto& [url, end] : cases) EXPECT_EQ(Extensions::GetEndPoint(url), end) << url;
}

// Lives in an unnamed namespace, so the test also covers a type whose full name contains that
// extra, compiler-written part.
struct LocalFailure : std::runtime_error {
    LocalFailure() : std::runtime_error("local") {}
};

TEST(HttpTexts, ShortTypeIsTheKindWithoutItsNamespace) {
    EXPECT_EQ(Extensions::GetShortType(platform::RequestTimedOut(1)), "RequestTimedOut");
    EXPECT_EQ(Extensions::GetShortType(platform::OperationCanceled()), "OperationCanceled");
    EXPECT_EQ(Extensions::GetShortType(platform::HttpRequestError("x")), "HttpRequestError");
    EXPECT_EQ(Extensions::GetShortType(std::invalid_argument("x")), "invalid_argument");
    EXPECT_EQ(Extensions::GetShortType(LocalFailure()), "LocalFailure");
    EXPECT_EQ(Extensions::GetFullTypeName(platform::RequestTimedOut(1)), "tapcast.platform.RequestTimedOut");
    // Dots inside the angle brackets must not count. Cutting at the last dot of the whole text
    // would leave "Inner>".
    EXPECT_EQ(Extensions::GetShortType("a.b.Wrapper<a.b.Inner>"), "Wrapper<a.b.Inner>");
    EXPECT_EQ(Extensions::GetShortType("Plain"), "Plain");
}

TEST(HttpTexts, FormBodyEscapesEverythingButUnreservedCharacters) {
    // Escaping works on UTF-8 bytes, so ü (C3 BC) becomes %C3%BC, while a space becomes a plus
    // sign. A pair with empty name and value is not skipped: it adds the final "&=".
    EXPECT_EQ(platform::HttpForm::Encode({{"name", "Jo Do"}, {"a&b", "x=y/ü~-._"}, {"", ""}}),
              "name=Jo+Do&a%26b=x%3Dy%2F%C3%BC~-._&=");
    EXPECT_EQ(platform::HttpForm::Encode({}), "");
}

TEST(HttpTexts, CharsetParameterOfAContentType) {
    // The parameter name matches in any case, and blanks around the equals sign and quotes around
    // the value are dropped. The value keeps its own case, and a missing parameter gives an empty
    // string.
    const std::pair<const char*, const char*> cases[] = {
        {"text/plain; charset=ISO-8859-1", "ISO-8859-1"},
        {"text/plain;charset=\"utf-8\"", "utf-8"},
        {"text/html; q=1; Charset = windows-1252 ", "windows-1252"},
        {"text/plain", ""},
        {"", ""},
        {"text/plain; format=flowed", ""},
    };
    for (const auto& [type, charset] : cases) EXPECT_EQ(HttpCharset::CharsetOf(type), charset) << type;
}

TEST(HttpTexts, BodiesAreDecodedByTheirDeclaredCharset) {
    struct Case {
        const char* name;
        // A std::string because the UTF-16 rows contain zero bytes. They pass the length 6
        // explicitly, since construction from a plain literal would stop at the first zero.
        std::string bytes;
        std::string contentType;
        std::string text;
    };
    // Broken UTF-8 turns into U+FFFD (EF BF BD): one for the stray FF, one for the cut-off
    // sequence E2 82, but three for the surrogate ED A0 80, one for each byte. The literals are
    // split before "b" because it would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"no charset: UTF-8", "caf\xC3\xA9", "text/plain", "caf\xC3\xA9"},
        {"UTF-8 mark dropped", "\xEF\xBB\xBFok", "text/plain; charset=utf-8", "ok"},
        {"invalid UTF-8 replaced", "a\xFF" "b\xE2\x82", "text/plain", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
        {"surrogate in UTF-8 replaced", "\xED\xA0\x80", "", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"ISO-8859-1", "caf\xE9 \xA3", "text/plain; charset=ISO-8859-1", "caf\xC3\xA9 \xC2\xA3"},
        {"latin1 alias", "\xFC", "text/plain; charset=latin1", "\xC3\xBC"},
        {"windows-1252", "\x80 \x93q\x94", "text/plain; charset=windows-1252",
         "\xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D"},
        {"us-ascii", "ok\xE9", "text/plain; charset=us-ascii", "ok\xEF\xBF\xBD"},
        {"UTF-16 with mark", std::string("\xFF\xFEh\0i\0", 6), "text/plain; charset=utf-16", "hi"},
        {"UTF-16BE", std::string("\0h\xD8\x3D\xDE\x00", 6), "text/plain; charset=UTF-16BE", "h\xF0\x9F\x98\x80"},
        {"no charset, UTF-16 mark", std::string("\xFE\xFF\0o\0k", 6), "", "ok"},
        {"other charsets through iconv", "\xC1", "text/plain; charset=KOI8-R", "\xD0\xB0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the UTF-16BE row the pair D83D DE00 joins to U+1F600, written as F0 9F 98 80. A
        // leading mark sets the byte order, even with no charset declared, and does not appear in
        // the text.
        EXPECT_EQ(HttpCharset::DecodeBody(c.bytes, c.contentType), c.text);
    }
}

TEST(HttpTexts, AnUnknownCharsetCannotBeDecoded) {
    // The body "x" is valid in practically any charset, so the error comes from the name alone.
    // The second name carries an iconv option suffix, which must be refused and not handed through
    // as a conversion setting.
    for (const char* type : {"text/plain; charset=no-such-charset", "text/plain; charset=UTF-8//IGNORE"}) {
        SCOPED_TRACE(type);
        EXPECT_THROW(HttpCharset::DecodeBody("x", type), platform::HttpContentError);
    }
}

}  // namespace
}  // namespace tapcast::modules
