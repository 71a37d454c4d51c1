#pragma once
// The composite formats that scene data carries ("{0} min", "-{0}"): one slot, "{0}", filled
// with a value already written as text; "{{" and "}}" stand for the braces themselves.
//
//   SceneFormat::Check("-{0}")                  nothing: good
//   SceneFormat::FillTo(out, "-{0}", "04:05")   out = "-04:05"
//
// A format that cannot be filled (no "{0}", another slot, a brace left open) is refused by
// Check with what is wrong; filled anyway, it logs one line and the text is the bare value,
// so a bad format never hides the number. FillTo allocates only when `out` must grow.

#include <optional>
#include <string>
#include <string_view>

namespace tapcast::shell {

class SceneFormat {
public:
    // Empty when the format has its "{0}" and nothing it cannot write; otherwise what is wrong.
    static std::optional<std::string> Check(std::string_view format);
    static void FillTo(std::string& out, std::string_view format, std::string_view value);
    static std::string Fill(std::string_view format, std::string_view value);
};

}  // namespace tapcast::shell
