/*
 * Turns JSON text into a Value by reacting to the events of nlohmann's SAX parser. The builder
 * keeps the containers that are still open on a stack; a finished value goes through Put into the
 * innermost one, or becomes the result when none is open. A handler that returns false stops the
 * parser, and Parse then answers nothing and passes on the builder's message.
 */
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "platform/json/Value.h"

namespace tandix::json {

/// Builds a Value from the parser's events, without recursion.
class ValueBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value TakeResult() { return std::move(_result); }
    const std::string& Error() const { return _error; }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Value::Object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value::Array()); }
    bool end_array() override { return Close(); }

    // A repeated key keeps its first place and takes its last value.
    bool key(string_t& name) override {
        Container& object = _open.back();
        // Size() is the index a new member will get. In {"a":1,"b":2,"a":3}, a gets 0 and b gets
        // 1; the second a finds 0 again, so 3 replaces 1 and the order stays a, b.
        const auto [position, isNew] = object.positions.try_emplace(name, object.value.Size());
        // The map holds its own copy of the name by now, so the string can be moved. The null
        // value keeps the place until Put fills it.
        if (isNew) object.value._members.push_back({std::move(name), {}});
        object.current = position->second;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        // The parser's own message quotes the document, which may hold secrets.
        _error = "invalid JSON at byte " + std::to_string(position);
        return false;
    }

private:
    struct Container {
        Value value;
        std::unordered_map<std::string, std::size_t> positions = {};
        std::size_t current = 0;  // the member whose value comes next
    };

    bool Open(Value container) {
        // With 64 containers open, the next one is refused. The parser stops on false without
        // calling parse_error, so this message stays.
        if (_open.size() == MaxDepth) {
            _error = "JSON nested too deeply";
            return false;
        }
        _open.push_back({std::move(container)});
        return true;
    }

    bool Close() {
        // The container must leave the stack before Put runs, or Put would take it for its own
        // parent.
        Value finished = std::move(_open.back().value);
        _open.pop_back();
        return Put(std::move(finished));
    }

    bool Put(Value value) {
        if (_open.empty())
            _result = std::move(value);
        else if (Container& parent = _open.back(); parent.value.IsArray())
            parent.value.Add(std::move(value));
        else
            parent.value._members[parent.current].value = std::move(value);
        return true;
    }

    std::vector<Container> _open;
    Value _result;
    // Stands as it is when Parse turns down a zero byte, since no handler runs then to set another
    // message.
    std::string _error = "invalid JSON";
};

std::optional<Value> Parse(std::string_view text, std::string* error) {
    ValueBuilder builder;
    // The parser would take a zero byte for the end of the text.
    const bool hasZeroByte = text.find('\0') != std::string_view::npos;
    if (!hasZeroByte && nlohmann::json::sax_parse(text, &builder)) return builder.TakeResult();
    if (error) *error = builder.Error();
    return std::nullopt;
}

}  // namespace tandix::json
