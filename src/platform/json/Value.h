#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tandix::json {

struct Member;

/// One JSON value. Objects keep their keys in the order they were added. Nothing here throws: asking a value for
/// what it does not hold gives the fallback, an empty list or null.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int, Double, Text, Array, Object };

    Value();
    Value(std::nullptr_t);
    Value(bool value);
    /// Kept as the shortest decimal that reads back as the same float: 0.1f is written "0.1".
    Value(float value);
    Value(double value);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    template <std::integral T>
    Value(T value) : Value(Integer{static_cast<std::int64_t>(value), std::is_unsigned_v<T>}) {}
    /// A pointer would otherwise turn into a boolean.
    Value(const void*) = delete;

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// `Value::Array({1, "two"})`
    static Value Array(std::initializer_list<Value> items = {});
    /// `Value::Object({{"level", 3}, {"name", name}})`
    static Value Object(std::initializer_list<Member> members);
    static Value Object();

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInt() const { return _kind == Kind::Int; }
    bool IsNumber() const { return _kind == Kind::Int || _kind == Kind::Double; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    // Conversions are lenient, since tables come from spreadsheets: "TRUE" and 1 are booleans, "12" and 12.0 are
    // integers, 12 is a text. A fraction rounds half to even; a number out of range does not convert.
    std::optional<bool> ToBool() const;
    std::optional<std::int64_t> ToInt64() const;
    std::optional<std::uint64_t> ToUInt64() const;
    std::optional<double> ToDouble() const;
    std::optional<std::string> ToText() const;

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsText(std::string_view fallback = {}) const;

    /// The number of items of an array or members of an object; otherwise 0.
    std::size_t Size() const;

    /// Read from a temporary, these answer copies, which the loop or the caller then owns: a reference into the
    /// temporary would die with it at the end of the statement, before a range-for runs its body.
    const std::vector<Value>& Items() const& { return _items; }
    std::vector<Value> Items() && { return std::move(_items); }
    /// Null when there is no such item.
    const Value& At(std::size_t index) const&;
    Value At(std::size_t index) && { return At(index); }
    /// Appends an item, first making this value an empty array if it is not one.
    Value& Add(Value item);

    /// `for (const auto& [key, value] : object.Members())`
    const std::vector<Member>& Members() const& { return _members; }
    std::vector<Member> Members() &&;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Null when there is no such member. Reading only; write with Set.
    const Value& operator[](std::string_view key) const&;
    Value operator[](std::string_view key) && { return (*this)[key]; }
    /// Adds or replaces a member, first making this value an empty object if it is not one. Returns this object.
    Value& Set(std::string_view key, Value value);
    bool Remove(std::string_view key);
    /// Sets each member of `overlay` on this object; a null member removes its key.
    void Overlay(const Value& overlay);

    /// What an RFC 6901 pointer such as "/user/items/0" refers to, or nullptr.
    const Value* FindPointer(std::string_view pointer) const;

    /// Numbers compare by value (1 equals 1.0) and objects whatever their key order.
    bool operator==(const Value& other) const;

private:
    friend class ValueBuilder;

    struct Integer {
        std::int64_t bits;
        bool isUnsigned;
    };
    explicit Value(Integer integer);

    Kind _kind = Kind::Null;
    bool _aboveInt64 = false;  // _int holds the bits of an unsigned number too large for it
    std::int64_t _int = 0;
    double _double = 0;
    std::string _text;
    std::vector<Value> _items;
    std::vector<Member> _members;
};

struct Member {
    std::string key;
    Value value;
};

enum class Format { Compact, Indented };

/// Documents nested deeper than this are refused.
inline constexpr std::size_t MaxDepth = 64;

/// Nothing when the text is not one whole, valid UTF-8 JSON document; `error` then says what is wrong.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);

/// Always valid JSON: broken UTF-8 becomes U+FFFD, and a number that is not finite becomes null.
std::string Write(const Value& value, Format format = Format::Compact);

}  // namespace tandix::json
