#pragma once
// A response body as UTF-8 text, decoded by the charset its Content-Type declares.
//
//   no charset          UTF-8; a UTF-8 or UTF-16 byte-order mark picks that encoding instead
//   utf-8               (utf8)
//   us-ascii            (ascii)
//   iso-8859-1          (latin1, l1, iso8859-1, iso_8859-1, cp819, ibm819, iso-ir-100)
//   windows-1252        (cp1252, x-cp1252)
//   utf-16, -le, -be    utf-16 follows its byte-order mark and is little-endian without one
//   anything else       through the C library's iconv when it knows the name
// Names are matched case-insensitively. A byte-order mark of the decoding encoding is dropped;
// bytes that are not valid in it become U+FFFD. Never depends on the process locale.

#include <string>
#include <string_view>

namespace tapcast::platform {

class HttpCharset {
public:
    // The charset parameter of a Content-Type value ("text/plain; charset=\"UTF-8\"" gives
    // "UTF-8"); "" when there is none.
    static std::string CharsetOf(std::string_view contentType);

    // Throws HttpContentError for a charset that cannot be decoded here.
    static std::string DecodeBody(std::string_view body, std::string_view contentType);
    static std::string Decode(std::string_view body, std::string_view charset);
};

}  // namespace tapcast::platform
