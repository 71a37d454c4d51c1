#pragma once
// Streaming MessagePack for objects that write and read themselves without a JSON tree.
//
// The writer produces exactly the bytes the tree encoder produces for the same values
// (smallest integer form, a float as 32 bits when that is exact, the shortest string, array
// and map headers), so a file written either way is the same file. The reader accepts only
// the forms a reader straight into objects can be sure about; anything else (a type it does
// not expect, a value nested deeper than the frame's limit, bytes the format does not know)
// makes it fail, and its caller then decodes the payload through the tree, which keeps every
// rule for odd input in one place.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tapcast::platform {

class MsgPackWriter {
public:
    // Appends to `out`, which keeps its room between uses.
    explicit MsgPackWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void Nil() { out_.push_back(0xC0); }
    void Bool(bool v) { out_.push_back(v ? 0xC3 : 0xC2); }
    void Int(std::int64_t v);
    void UInt(std::uint64_t v);
    void Float(double v);
    void Str(std::string_view s);
    void ArrayHeader(std::size_t n);
    void MapHeader(std::size_t n);
    // A value that has no direct form, through its tree.
    void Tree(const nlohmann::json& tree);

private:
    void Put(std::uint8_t tag, std::uint64_t v, int bytes);

    std::vector<std::uint8_t>& out_;
};

class MsgPackReader {
public:
    // Containers may nest this deep, as in the tree decoder.
    explicit MsgPackReader(std::span<const std::uint8_t> bytes, std::size_t maxDepth);

    // A number as stored: which kind, and its value in that kind.
    struct Number {
        enum class Kind { Signed, Unsigned, Float } kind = Kind::Signed;
        std::int64_t i = 0;
        std::uint64_t u = 0;
        double f = 0;

        bool IsInteger() const { return kind != Kind::Float; }
        // The value converted as the tree's number conversions do (a plain cast).
        template <class T>
        T As() const {
            switch (kind) {
                case Kind::Signed: return static_cast<T>(i);
                case Kind::Unsigned: return static_cast<T>(u);
                case Kind::Float: break;
            }
            return static_cast<T>(f);
        }
    };

    bool AtEnd() const { return pos_ == bytes_.size(); }
    std::size_t Pos() const { return pos_; }
    void Seek(std::size_t pos) { pos_ = pos; }

    // Consumes a nil when one is next.
    bool TakeNil();
    bool ReadBool(bool& v);
    bool ReadNumber(Number& v);
    // The bytes stay in the input.
    bool ReadStr(std::string_view& v);
    // Open a container of `n` entries (a map entry is a key and a value); Leave closes it.
    bool EnterArray(std::size_t& n);
    bool EnterMap(std::size_t& n);
    void Leave() { --depth_; }
    // Passes over one value of any kind the tree decoder would build.
    bool Skip();
    // The next value as a tree.
    bool ReadTree(nlohmann::json& out);

private:
    bool Need(std::size_t n) const { return bytes_.size() - pos_ >= n; }
    std::uint64_t Be(int bytes);
    bool Enter(std::size_t n);

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::size_t depth_ = 0;
    std::size_t maxDepth_;
};

}  // namespace tapcast::platform
