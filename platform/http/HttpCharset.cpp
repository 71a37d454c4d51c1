/*
 * Turns a body's bytes into a new UTF-8 string: CharsetOf picks the label out of the Content-Type,
 * Decode lower-cases it and hands the bytes to one decoder. The common charsets are decoded here,
 * and other names go to iconv. Malformed bytes become U+FFFD instead of an error, whereas a
 * charset name that cannot be used throws HttpContentError. The decoders share no state, and the
 * code points they produce are written by AppendUtf8.
 */
#include "platform/http/HttpCharset.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>

#include "platform/http/HttpErrors.h"

namespace tapcast::platform {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

// ASCII letters only, so the result does not vary with the locale as std::tolower can; bytes from
// 0x80 up pass unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ToLower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Picks one to four bytes by the size of the code point, with six payload bits in each trailing
// byte. U+20AC takes the three-byte branch: 0xE0 | 2, 0x80 | 2, 0x80 | 0x2C, giving E2 82 AC.
// Surrogates and values above U+10FFFF are not checked here, so callers pass neither.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// substr clamps to the end of s, so a text shorter than the prefix compares unequal and is not
// read past its end.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

constexpr std::string_view BOM_UTF8 = "\xEF\xBB\xBF";
constexpr std::string_view BOM_UTF16LE = "\xFF\xFE";
constexpr std::string_view BOM_UTF16BE = "\xFE\xFF";

// Valid UTF-8 is copied; each maximal ill-formed part becomes one U+FFFD.
std::string DecodeUtf8(std::string_view s) {
    if (StartsWith(s, BOM_UTF8)) s.remove_prefix(BOM_UTF8.size());
    std::string out;
    out.reserve(s.size());
    const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char b = byte(i);
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // A length of 0 marks a byte that cannot begin a sequence: 0x80 to 0xC1 and 0xF5 to 0xFF.
        std::size_t length = 0;
        // Narrowing this range refuses ill-formed sequences at their second byte: overlong forms
        // after E0 and F0, surrogates after ED, and code points above U+10FFFF after F4.
        unsigned char low = 0x80, high = 0xBF;  // range of the second byte
        if (b >= 0xC2 && b <= 0xDF) length = 2;
        else if (b == 0xE0) length = 3, low = 0xA0;
        else if (b >= 0xE1 && b <= 0xEC) length = 3;
        else if (b == 0xED) length = 3, high = 0x9F;
        else if (b >= 0xEE && b <= 0xEF) length = 3;
        else if (b == 0xF0) length = 4, low = 0x90;
        else if (b >= 0xF1 && b <= 0xF3) length = 4;
        else if (b == 0xF4) length = 4, high = 0x8F;
        // Counts the lead byte plus the continuation bytes accepted so far. For E2 82 41 it stops
        // at 2, so one U+FFFD replaces E2 82 and 41 is then read as "A". It is at least 1, which
        // keeps the outer loop moving even on a byte that cannot lead.
        std::size_t valid = 1;
        if (length != 0) {
            while (valid < length && i + valid < s.size()) {
                const unsigned char c = byte(i + valid);
                const unsigned char lo = valid == 1 ? low : 0x80;
                const unsigned char hi = valid == 1 ? high : 0xBF;
                if (c < lo || c > hi) break;
                ++valid;
            }
        }
        if (length != 0 && valid == length) out.append(s.substr(i, length));
        else AppendUtf8(out, REPLACEMENT);
        i += valid;
    }
    return out;
}

std::string DecodeAscii(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (const char c : s) {
        if (static_cast<unsigned char>(c) < 0x80) out += c;
        else AppendUtf8(out, REPLACEMENT);
    }
    return out;
}

// Latin-1 byte values are the code points themselves, so no input is invalid: E9 becomes U+00E9,
// written C3 A9. The cast to unsigned keeps high bytes from turning negative where char is signed.
std::string DecodeLatin1(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (const char c : s) AppendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

// 0x80..0x9F; the five unassigned bytes keep their C1 control code points.
constexpr std::array<char16_t, 32> CP1252_HIGH = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Differs from Latin-1 only in 0x80 to 0x9F, where the table is indexed from 0x80: byte 0x80 takes
// entry 0, U+20AC.
std::string DecodeCp1252(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        AppendUtf8(out, c >= 0x80 && c <= 0x9F ? CP1252_HIGH[c - 0x80] : c);
    }
    return out;
}

std::string DecodeUtf16(std::string_view s, bool bigEndian) {
    std::string out;
    out.reserve(s.size());
    // Reads the bytes at i and i + 1, so each use must first check that i + 1 is inside s.
    const auto unit = [&](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    std::size_t i = 0;
    while (i + 1 < s.size()) {
        const char16_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 < s.size()) {
                const char16_t v = unit(i);
                if (v >= 0xDC00 && v <= 0xDFFF) {
                    i += 2;
                    // A pair carries ten bits in each half above 0x10000. D83D DE00 gives 0x10000
                    // + (0x3D << 10) + 0x200 = U+1F600.
                    AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (v - 0xDC00));
                    continue;
                }
            }
            // A high surrogate without its partner uses up only its own two bytes; the unit after
            // it is decoded in the next round, so a valid character there is kept.
            AppendUtf8(out, REPLACEMENT);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            AppendUtf8(out, REPLACEMENT);
        } else {
            AppendUtf8(out, u);
        }
    }
    if (i < s.size()) AppendUtf8(out, REPLACEMENT);  // half a code unit at the end
    return out;
}

// A mark in the data outranks the flag, which decides only when neither mark is present.
std::string DecodeUtf16Marked(std::string_view s, bool bigEndianWithoutMark) {
    if (StartsWith(s, BOM_UTF16LE)) return DecodeUtf16(s.substr(2), false);
    if (StartsWith(s, BOM_UTF16BE)) return DecodeUtf16(s.substr(2), true);
    return DecodeUtf16(s, bigEndianWithoutMark);
}

[[noreturn]] void Unsupported(std::string_view charset) {
    throw HttpContentError("The character set provided in the content type is not supported: '" +
                           std::string(charset) + "'.");
}

// Names only: iconv would read "//" suffixes as conversion options.
bool IsCharsetName(std::string_view name) {
    // Capitals are refused as well, so the name must already be lower-cased, as Decode does.
    if (name.empty() || name.size() > 64) return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
                        c == ':' || c == '+';
        if (!ok) return false;
    }
    return true;
}

// The descriptor is opened only after the name has passed the check, and an unknown name ends in
// the same exception as a malformed one.
std::string DecodeIconv(std::string_view s, const std::string& charset) {
    if (!IsCharsetName(charset)) Unsupported(charset);
    iconv_t cd = iconv_open("UTF-8", charset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) Unsupported(charset);
    std::string out;
    std::array<char, 4096> buffer{};
    // Runs iconv once into the start of the buffer and keeps whatever it wrote, even when it
    // stopped on an error, because the output up to that point is good. Returns false on an error,
    // with the reason in errno.
    const auto convert = [&](char** in, std::size_t* inLeft) {
        char* o = buffer.data();
        std::size_t oLeft = buffer.size();
        const std::size_t r = iconv(cd, in, inLeft, &o, &oLeft);
        out.append(buffer.data(), buffer.size() - oLeft);
        return r != static_cast<std::size_t>(-1);
    };
    char* in = const_cast<char*>(s.data());  // iconv's signature; the input is not written
    std::size_t inLeft = s.size();
    while (inLeft > 0) {
        if (convert(&in, &inLeft)) break;
        // The buffer was full. iconv has already moved in and inLeft past what it converted, so
        // the next round resumes from there.
        if (errno == E2BIG) continue;
        AppendUtf8(out, REPLACEMENT);
        if (errno != EILSEQ) break;  // EINVAL: the input ends inside a sequence
        // iconv leaves in at the start of the bad sequence; without this one-byte step the loop
        // would meet it again forever.
        ++in;
        --inLeft;
    }
    convert(nullptr, nullptr);  // the closing shift sequence, if any
    iconv_close(cd);
    return out;
}

}  // namespace

// Text before the first semicolon is the media type and is skipped. The next semicolon is looked
// up before any continue, so each round moves on by one parameter, and the first charset parameter
// wins.
std::string HttpCharset::CharsetOf(std::string_view contentType) {
    std::size_t semicolon = contentType.find(';');
    while (semicolon != std::string_view::npos) {
        contentType.remove_prefix(semicolon + 1);
        semicolon = contentType.find(';');
        // For the last parameter semicolon is npos, and substr then takes the rest of the text.
        const std::string_view param = Trim(contentType.substr(0, semicolon));
        const std::size_t eq = param.find('=');
        if (eq == std::string_view::npos) continue;
        if (ToLower(Trim(param.substr(0, eq))) != "charset") continue;
        std::string_view value = Trim(param.substr(eq + 1));
        // The size check keeps a single quote character from counting as both the opening and the
        // closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return std::string(Trim(value));
    }
    return "";
}

std::string HttpCharset::DecodeBody(std::string_view body, std::string_view contentType) {
    return Decode(body, CharsetOf(contentType));
}

// Aliases are compared exactly, which works for any spelling because name is lower-cased first.
std::string HttpCharset::Decode(std::string_view body, std::string_view charset) {
    const std::string name = ToLower(charset);
    if (name.empty()) {
        if (StartsWith(body, BOM_UTF16LE) || StartsWith(body, BOM_UTF16BE)) return DecodeUtf16Marked(body, false);
        return DecodeUtf8(body);
    }
    if (name == "utf-8" || name == "utf8") return DecodeUtf8(body);
    if (name == "us-ascii" || name == "ascii") return DecodeAscii(body);
    if (name == "iso-8859-1" || name == "latin1" || name == "l1" || name == "iso8859-1" || name == "iso_8859-1" ||
        name == "cp819" || name == "ibm819" || name == "iso-ir-100")
        return DecodeLatin1(body);
    if (name == "windows-1252" || name == "cp1252" || name == "x-cp1252") return DecodeCp1252(body);
    if (name == "utf-16") return DecodeUtf16Marked(body, false);
    // Only the mark of the named byte order is dropped. FF FE under utf-16be is read as data and
    // gives U+FFFE.
    if (name == "utf-16le") return DecodeUtf16(StartsWith(body, BOM_UTF16LE) ? body.substr(2) : body, false);
    if (name == "utf-16be") return DecodeUtf16(StartsWith(body, BOM_UTF16BE) ? body.substr(2) : body, true);
    return DecodeIconv(body, name);
}

}  // namespace tapcast::platform
