#pragma once

// Records: plain structs that list their fields once, from which reading and writing follow.
//
//     struct GiftDTO : RewardDTO {
//         int gold = 0;
//         std::optional<Sender> sender;
//
//         void Fields(json::Fields& f) {
//             RewardDTO::Fields(f);
//             f("gold", gold)("sender", sender);
//         }
//     };
//
// A field may be a bool, number, enum (as its number), string, Value, record, vector or colour (x y z, r g b a),
// or an optional, smart pointer, list, set, fixed array or map (keyed by text, integer or enum) of those. Keys are
// written in the order listed. On reading, a field whose key is absent or of the wrong type keeps its value.

#include "platform/json/Value.h"

#include <limits>
#include <utility>

namespace tandix::json {

template <class T>
Value ToValue(const T& source);

/// Reads `value` over `target`. False, with `target` untouched, when the value is of the wrong type.
template <class T>
bool ReadInto(const Value& value, T& target);

/// Walks a record's fields in one direction or the other.
class Fields {
public:
    static Fields Reading(const Value& object) { return {&object, nullptr}; }
    static Fields Writing(Value& object) { return {nullptr, &object}; }

    bool IsReading() const { return _source != nullptr; }

    /// An empty optional or pointer is written as null.
    template <class T>
    Fields& operator()(std::string_view key, T& field) {
        if (_target)
            _target->Set(key, ToValue(field));
        else if (const Value* value = _source->Find(key))
            ReadInto(*value, field);
        return *this;
    }

    /// For an optional or pointer whose key is left out while it is empty.
    template <class T>
    Fields& OmitIfNull(std::string_view key, T& field) {
        return IsReading() || field ? (*this)(key, field) : *this;
    }

    /// For a derived value: written, never read.
    template <class T>
    Fields& Computed(std::string_view key, const T& value) {
        if (_target) _target->Set(key, ToValue(value));
        return *this;
    }

private:
    Fields(const Value* source, Value* target) : _source(source), _target(target) {}

    const Value* _source;
    Value* _target;
};

namespace detail {

// Types are recognised by their shape, so that this header needs none of theirs.
template <class T>
concept Record = requires(T& t, Fields& f) { t.Fields(f); };
template <class T>
concept Vector = requires(T& t) { t.x + t.y; };
template <class T>
concept Colour = requires(T& t) { t.r + t.g + t.b + t.a; };
template <class T>
concept Optional = requires(T& t) { t.has_value(); };
template <class T>
concept Pointer = requires { typename T::element_type; };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Growable = requires(T& t) { t.clear(); };

template <class T>
void ListFields(T& record, Fields f) {
    if constexpr (Record<T>) {
        record.Fields(f);
    } else if constexpr (Vector<T>) {
        f("x", record.x)("y", record.y);
        if constexpr (requires { record.z; }) f("z", record.z);
        if constexpr (requires { record.w; }) f("w", record.w);
    } else {
        f("r", record.r)("g", record.g)("b", record.b)("a", record.a);
    }
}

bool ReadScalar(const Value& value, bool& target);
bool ReadScalar(const Value& value, float& target);
bool ReadScalar(const Value& value, double& target);
bool ReadScalar(const Value& value, std::string& target);
bool ReadScalar(const Value& value, Value& target);

template <class T>
bool ReadInteger(const Value& value, T& target) {
    if constexpr (std::is_unsigned_v<T>) {
        const auto number = value.ToUInt64();
        if (!number || *number > std::numeric_limits<T>::max()) return false;
        target = static_cast<T>(*number);
    } else {
        const auto number = value.ToInt64();
        if (!number || *number < std::numeric_limits<T>::min() || *number > std::numeric_limits<T>::max()) return false;
        target = static_cast<T>(*number);
    }
    return true;
}

template <class T>
bool ReadNullable(const Value& value, T& target) {
    if (value.IsNull()) {
        target.reset();
        return true;
    }
    std::remove_cvref_t<decltype(*target)> content{};
    if (!ReadInto(value, content)) return false;
    if constexpr (Pointer<T>)
        target.reset(new decltype(content)(std::move(content)));
    else
        target = std::move(content);
    return true;
}

template <class T>
bool ReadMap(const Value& value, T& target) {
    if (!value.IsObject()) return false;
    target.clear();
    for (const Member& member : value.Members()) {
        typename T::key_type key{};
        if (ReadInto(Value(member.key), key)) ReadInto(member.value, target[key]);
    }
    return true;
}

/// An unreadable item becomes a default one, so that the others keep their positions.
template <class T>
bool ReadList(const Value& value, T& target) {
    if (!value.IsArray()) return false;
    if constexpr (Growable<T>) {
        target.clear();
        for (const Value& source : value.Items()) {
            typename T::value_type item{};
            ReadInto(source, item);
            if constexpr (requires { typename T::key_type; })
                target.insert(std::move(item));
            else
                target.push_back(std::move(item));
        }
    } else {
        std::size_t index = 0;
        for (auto& item : target) ReadInto(value.At(index++), item);
    }
    return true;
}

}  // namespace detail

template <class T>
Value ToValue(const T& source) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(source);
    } else if constexpr (std::is_convertible_v<const T&, Value>) {
        return source;
    } else if constexpr (detail::Record<T> || detail::Vector<T> || detail::Colour<T>) {
        Value object = Value::Object();
        // One field list serves both directions; writing changes nothing.
        detail::ListFields(const_cast<T&>(source), Fields::Writing(object));
        return object;
    } else if constexpr (detail::Optional<T> || detail::Pointer<T>) {
        return source ? ToValue(*source) : Value();
    } else if constexpr (detail::Map<T>) {
        Value object = Value::Object();
        for (const auto& [key, item] : source) object.Set(ToValue(key).AsText(), ToValue(item));
        return object;
    } else {
        Value array = Value::Array();
        for (const typename T::value_type& item : source) array.Add(ToValue(item));
        return array;
    }
}

template <class T>
bool ReadInto(const Value& value, T& target) {
    if constexpr (requires { detail::ReadScalar(value, target); }) {
        return detail::ReadScalar(value, target);
    } else if constexpr (std::is_integral_v<T>) {
        return detail::ReadInteger(value, target);
    } else if constexpr (std::is_enum_v<T>) {
        auto number = static_cast<std::underlying_type_t<T>>(target);
        const bool read = detail::ReadInteger(value, number);
        target = static_cast<T>(number);
        return read;
    } else if constexpr (detail::Record<T> || detail::Vector<T> || detail::Colour<T>) {
        if (value.IsObject()) detail::ListFields(target, Fields::Reading(value));
        return value.IsObject();
    } else if constexpr (detail::Optional<T> || detail::Pointer<T>) {
        return detail::ReadNullable(value, target);
    } else if constexpr (detail::Map<T>) {
        return detail::ReadMap(value, target);
    } else {
        return detail::ReadList(value, target);
    }
}

/// Nothing when the value is not of T's type (for a record: not an object).
template <class T>
std::optional<T> FromValue(const Value& value) {
    T result{};
    if (!ReadInto(value, result)) return std::nullopt;
    return result;
}

/// Nothing when the text is not JSON, or not of T's type.
template <class T>
std::optional<T> Read(std::string_view text) {
    const std::optional<Value> value = Parse(text);
    return value ? FromValue<T>(*value) : std::nullopt;
}

template <class T>
std::string Write(const T& source, Format format = Format::Compact) {
    return Write(ToValue(source), format);
}

}  // namespace tandix::json
