/*
 * Runs a table of addresses through CheckWebUrl and compares each verdict, then checks that
 * IsOpenableWebUrl agrees with it. An address passes only if its length, characters, scheme,
 * escapes and host are all accepted. Several rows break more than one rule, so the table also
 * fixes which verdict is reported first.
 */
#include "platform/sdk/WebUrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tapcast::platform {
namespace {

// Characters are judged before the scheme: javascript:alert(1) fails on its brackets, and only the
// version with the brackets escaped gets as far as NotHttp. The user name check comes before the
// port check, so user:pw@ is UserInfo and not a host with a bad port. An @ after the first slash
// of the path is an ordinary character.
TEST(SdkWebUrlTest, OnlyPlainWebAddressesPass) {
    struct Case {
        std::string url;
        EWebUrlVerdict verdict;
    };
    // The overlong row adds the maximum length to a 20 character prefix, so it is over the limit
    // whatever that limit is. The row with a zero byte gives its length, 22, because a string
    // built from the bare literal would end at that byte and lose the part under test. Scheme and
    // host are accepted in capitals, and a port may have four digits but not six.
    const std::vector<Case> cases = {
        {"https://example.com", EWebUrlVerdict::Ok},
        {"http://example.com/", EWebUrlVerdict::Ok},
        {"HTTPS://Example.COM:8443/a/b-c_d.html?x=1&y=%20z#frag", EWebUrlVerdict::Ok},
        {"https://play.google.com/store/apps/details?id=com.example.game", EWebUrlVerdict::Ok},
        {"https://example.com/a@b", EWebUrlVerdict::Ok},
        {"", EWebUrlVerdict::Empty},
        {"https://example.com/" + std::string(MAX_WEB_URL_LENGTH, 'a'), EWebUrlVerdict::TooLong},
        // Other schemes.
        {"file:///etc/passwd", EWebUrlVerdict::NotHttp},
        {"FILE:///home/user/.ssh/id_rsa", EWebUrlVerdict::NotHttp},
        {"javascript:alert(1)", EWebUrlVerdict::BadCharacter},
        {"javascript:alert%281%29", EWebUrlVerdict::NotHttp},
        {"JavaScript://example.com/%0aalert", EWebUrlVerdict::NotHttp},
        {"data:text/html,hello", EWebUrlVerdict::NotHttp},
        {"market://details?id=com.example", EWebUrlVerdict::NotHttp},
        {"intent://scan/#Intent", EWebUrlVerdict::NotHttp},
        {"httpx://example.com", EWebUrlVerdict::NotHttp},
        {"http:example.com", EWebUrlVerdict::NotHttp},
        {"//example.com", EWebUrlVerdict::NotHttp},
        {"example.com", EWebUrlVerdict::NotHttp},
        {"-https://example.com", EWebUrlVerdict::NotHttp},
        // Shell metacharacters and what a launcher script might act on.
        {"https://example.com/$(rm -rf ~)", EWebUrlVerdict::BadCharacter},
        {"https://example.com/$HOME", EWebUrlVerdict::BadCharacter},
        {"https://example.com/`id`", EWebUrlVerdict::BadCharacter},
        {"https://example.com;rm -rf /", EWebUrlVerdict::BadCharacter},
        {"https://example.com|sh", EWebUrlVerdict::BadCharacter},
        {"https://example.com/'quoted'", EWebUrlVerdict::BadCharacter},
        {"https://example.com/\"x\"", EWebUrlVerdict::BadCharacter},
        {"https://example.com/a b", EWebUrlVerdict::BadCharacter},
        {"https://example.com/\nfile:///etc/passwd", EWebUrlVerdict::BadCharacter},
        {"https://example.com/\r\n", EWebUrlVerdict::BadCharacter},
        {"https://example.com/\t", EWebUrlVerdict::BadCharacter},
        {std::string("https://example.com/\0x", 22), EWebUrlVerdict::BadCharacter},
        {"https://example.com/<script>", EWebUrlVerdict::BadCharacter},
        {"https://example.com/\\..\\", EWebUrlVerdict::BadCharacter},
        {"https://example.com/{a}", EWebUrlVerdict::BadCharacter},
        {"https://ex\xC3\xA4mple.com/", EWebUrlVerdict::BadCharacter},
        {"https://[::1]/", EWebUrlVerdict::BadCharacter},
        // Escapes, hosts and user names.
        {"https://example.com/%", EWebUrlVerdict::BadEscape},
        {"https://example.com/%4", EWebUrlVerdict::BadEscape},
        {"https://example.com/%zz", EWebUrlVerdict::BadEscape},
        {"https://", EWebUrlVerdict::BadHost},
        {"https:///path", EWebUrlVerdict::BadHost},
        {"https://.example.com", EWebUrlVerdict::BadHost},
        {"https://example..com", EWebUrlVerdict::BadHost},
        {"https://example.com:", EWebUrlVerdict::BadHost},
        {"https://example.com:80a", EWebUrlVerdict::BadHost},
        {"https://example.com:123456", EWebUrlVerdict::BadHost},
        {"https://exa_mple.com", EWebUrlVerdict::BadHost},
        {"https://trusted.com@evil.com/", EWebUrlVerdict::UserInfo},
        {"https://user:pw@example.com/", EWebUrlVerdict::UserInfo},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckWebUrl(c.url), c.verdict) << c.url << " -> " << WebUrlVerdictName(CheckWebUrl(c.url));
        // True for Ok and for no other verdict, so a caller that asks only this question cannot
        // let through an address the full check turns down.
        EXPECT_EQ(IsOpenableWebUrl(c.url), c.verdict == EWebUrlVerdict::Ok) << c.url;
    }
}

}  // namespace
}  // namespace tapcast::platform
