#include "platform/json/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/runtime/Text.h"

namespace tandix::json {
namespace {

// One null that lives as long as the program, so that At and operator[] can answer a reference
// even when they find nothing.
const Value& NullValue() {
    static const Value null;
    return null;
}

// Goes through the float's shortest decimal: 0.1f becomes 0.1, where a plain cast would give
// 0.10000000149011612. The cast remains for digits that ParseDouble does not take.
double WidenByDigits(float value) {
    return text::ParseDouble(fmt::format("{}", value)).value_or(static_cast<double>(value));
}

const Value* FindStep(const Value& parent, const std::string& step) {
    // ~1 has to be replaced before ~0: this way ~01 ends as the text ~1, while the other order
    // would turn it into a slash.
    if (!parent.IsArray()) return parent.Find(text::ReplaceAll(text::ReplaceAll(step, "~1", "/"), "~0", "~"));
    const auto index = text::ParseUInt64(step);
    return index && *index < parent.Size() ? &parent.At(*index) : nullptr;
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool value) : _kind(Kind::Bool), _int(value) {}
Value::Value(float value) : Value(WidenByDigits(value)) {}
Value::Value(double value) : _kind(Kind::Double), _double(value) {}
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
// An unsigned number from 2^63 up has its top bit set and so reads as negative:
// 18446744073709551615 is kept as -1 with _aboveInt64 set.
Value::Value(Integer integer)
    : _kind(Kind::Int), _aboveInt64(integer.isUnsigned && integer.bits < 0), _int(integer.bits) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// Taking `other` by value makes it safe to assign a value one of its own descendants.
Value& Value::operator=(Value other) noexcept {
    _kind = other._kind;
    _aboveInt64 = other._aboveInt64;
    _int = other._int;
    _double = other._double;
    _text = std::move(other._text);
    _items = std::move(other._items);
    _members = std::move(other._members);
    return *this;
}

Value Value::Array(std::initializer_list<Value> items) {
    Value array;
    array._kind = Kind::Array;
    array._items = items;
    return array;
}

Value Value::Object() {
    Value object;
    object._kind = Kind::Object;
    return object;
}

Value Value::Object(std::initializer_list<Member> members) {
    Value object = Object();
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

std::optional<bool> Value::ToBool() const {
    if (IsBool()) return _int != 0;
    if (IsText()) {
        if (const auto word = text::ParseBool(_text)) return word;
    }
    // Text that is no boolean word gets a second chance as a number. A number is false only when
    // it is zero, so 0.5 is true.
    const auto number = ToDouble();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<std::int64_t> Value::ToInt64() const {
    if (IsInt()) return _aboveInt64 ? std::nullopt : std::optional(_int);
    if (IsText()) {
        // Whole digits are read as an integer first because doubles skip integers above 2^53:
        // "9007199254740993" would otherwise come back as 9007199254740992.
        if (const auto whole = text::ParseInt64(_text)) return whole;
    }
    const auto number = ToDouble();
    // The comparison is negated so that NaN, for which it is false, is refused too. The bound also
    // keeps the cast below within range.
    if (!number || !(std::abs(*number) < 0x1p63)) return std::nullopt;
    return static_cast<std::int64_t>(std::nearbyint(*number));
}

std::optional<std::uint64_t> Value::ToUInt64() const {
    if (_aboveInt64) return static_cast<std::uint64_t>(_int);
    const auto number = ToInt64();
    // Text from 2^63 to 2^64 - 1 is too large for ToInt64 and is parsed here as unsigned. A Double
    // of that size gives nothing.
    if (!number) return IsText() ? text::ParseUInt64(_text) : std::nullopt;
    return *number >= 0 ? std::optional(static_cast<std::uint64_t>(*number)) : std::nullopt;
}

std::optional<double> Value::ToDouble() const {
    switch (_kind) {
        case Kind::Int:
            // Without the step through the unsigned type, a number above int64 would come out
            // negative.
            return _aboveInt64 ? static_cast<double>(static_cast<std::uint64_t>(_int)) : static_cast<double>(_int);
        case Kind::Double: return _double;
        case Kind::Text: return text::ParseDouble(_text);
        // A Bool lands here as well, so AsInt on true gives the fallback and not 1.
        default: return std::nullopt;
    }
}

std::optional<std::string> Value::ToText() const {
    switch (_kind) {
        case Kind::Text: return _text;
        case Kind::Bool: return _int ? "true" : "false";
        case Kind::Int: return _aboveInt64 ? std::to_string(static_cast<std::uint64_t>(_int)) : std::to_string(_int);
        case Kind::Double: return fmt::format("{}", _double);
        default: return std::nullopt;
    }
}

bool Value::AsBool(bool fallback) const {
    return ToBool().value_or(fallback);
}

int Value::AsInt(int fallback) const {
    const auto number = ToInt64();
    // 3000000000 fits int64 but not int, so it gives the fallback instead of a wrapped number.
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

std::int64_t Value::AsInt64(std::int64_t fallback) const {
    return ToInt64().value_or(fallback);
}

float Value::AsFloat(float fallback) const {
    const auto number = static_cast<float>(AsDouble(fallback));
    // A double beyond float's range, such as 1e300, has become infinite by now and gives the
    // fallback.
    return std::isfinite(number) ? number : fallback;
}

double Value::AsDouble(double fallback) const {
    return ToDouble().value_or(fallback);
}

std::string Value::AsText(std::string_view fallback) const {
    return ToText().value_or(std::string(fallback));
}

std::size_t Value::Size() const {
    return IsArray() ? _items.size() : _members.size();
}

std::vector<Member> Value::Members() && {
    return std::move(_members);
}

const Value& Value::At(std::size_t index) const& {
    return index < _items.size() ? _items[index] : NullValue();
}

Value& Value::Add(Value item) {
    if (!IsArray()) *this = Array();
    _items.push_back(std::move(item));
    return *this;
}

const Value* Value::Find(std::string_view key) const {
    // A linear scan, so its cost grows with the number of members. A value that is no object has
    // none and finds nothing.
    const auto found = std::ranges::find(_members, key, &Member::key);
    return found != _members.end() ? &found->value : nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::operator[](std::string_view key) const& {
    const Value* value = Find(key);
    return value ? *value : NullValue();
}

Value& Value::Set(std::string_view key, Value value) {
    if (!IsObject()) *this = Object();
    // Replacing in place keeps the key's position and keeps keys unique, which operator== relies
    // on.
    if (Value* existing = Find(key))
        *existing = std::move(value);
    else
        _members.push_back({std::string(key), std::move(value)});
    return *this;
}

bool Value::Remove(std::string_view key) {
    const auto found = std::ranges::find(_members, key, &Member::key);
    if (found == _members.end()) return false;
    _members.erase(found);
    return true;
}

void Value::Overlay(const Value& overlay) {
    // Only the top level is merged: {"a":{"y":2}} laid over {"a":{"x":1}} gives {"a":{"y":2}},
    // without x.
    for (const auto& [key, value] : overlay.Members()) {
        if (value.IsNull())
            Remove(key);
        else
            Set(key, value);
    }
}

const Value* Value::FindPointer(std::string_view pointer) const {
    if (pointer.empty()) return this;
    if (!pointer.starts_with('/')) return nullptr;
    const Value* current = this;
    // In {"list":[4,5]}, "/list/1" steps to the member list and then to its item 1, which is 5.
    // The first step that leads nowhere ends the walk with nullptr.
    for (const std::string& step : text::Split(pointer.substr(1), '/')) {
        current = FindStep(*current, step);
        if (!current) break;
    }
    return current;
}

bool Value::operator==(const Value& other) const {
    // An Int and a Double are compared as doubles. Other mixed kinds differ, so true does not
    // equal 1.
    if (_kind != other._kind) return IsNumber() && other.IsNumber() && ToDouble() == other.ToDouble();
    const auto isInOther = [&](const Member& member) {
        const Value* twin = other.Find(member.key);
        return twin && *twin == member.value;
    };
    // As keys do not repeat, equal sizes and a twin for each member here are enough; the other
    // direction needs no check.
    return _int == other._int && _aboveInt64 == other._aboveInt64 && _double == other._double && _text == other._text &&
           _items == other._items && Size() == other.Size() && std::ranges::all_of(_members, isInOther);
}

}  // namespace tandix::json
