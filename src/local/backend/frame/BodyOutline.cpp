/*
 * Walks a JSON body with a SAX handler that counts values and picks out the top-level salt, so
 * that shape and size are known before a tree is built. A callback that returns false stops the
 * parser, which is how the limits on count and depth take effect. OutlineOf turns the outcome into
 * a kind, and ParseBody builds the tree only for the two kinds that passed.
 */
#include "local/backend/frame/BodyOutline.h"

#include <nlohmann/json.hpp>

namespace tandix::backend {
namespace {

class Outliner final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Outliner(std::size_t maxValues) : _maxValues(maxValues) {}

    // Tells a stop over the count from one over syntax or depth, which both end as NotJson. With a
    // limit of 3, the fourth value raises _values to 4 and stops the walk.
    bool IsTooLarge() const { return _values > _maxValues; }
    bool IsObject() const { return _isObject; }
    std::string TakeSalt() { return std::move(_salt); }

    bool null() override { return Put(); }
    bool boolean(bool) override { return Put(); }
    bool number_integer(number_integer_t) override { return Put(); }
    bool number_unsigned(number_unsigned_t) override { return Put(); }
    bool number_float(number_float_t, const string_t&) override { return Put(); }
    bool string(string_t& value) override { return Put(&value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override {
        if (_depth == 0) _isObject = true;
        return Open();
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // Depth 1 is directly inside the outermost container, so the inner name in
        // {"a":{"salt":"x"}}, read at depth 2, is passed over.
        _isSalt = _depth == 1 && _isObject && name == "salt";
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    // A repeated key takes its last value, and a salt that is not a text reads as empty.
    bool Put(const std::string* text = nullptr) {
        if (_isSalt) _salt = text ? *text : std::string();
        // Cleared by the first value after the name, even a container. In {"salt":["x"]} the list
        // itself sets the salt to empty, and "x" no longer counts as salt.
        _isSalt = false;
        return ++_values <= _maxValues;
    }

    bool Open() {
        // Put comes first, so a container counts as a value itself and also ends a pending salt.
        if (!Put() || _depth == json::MaxDepth) return false;
        ++_depth;
        return true;
    }

    bool Close() {
        --_depth;
        return true;
    }

    std::size_t _maxValues;
    std::size_t _values = 0;
    std::size_t _depth = 0;
    bool _isObject = false;
    bool _isSalt = false;
    std::string _salt;
};

}  // namespace

BodyOutline OutlineOf(std::string_view body, std::size_t maxValues) {
    using enum BodyOutline::Kind;
    // As in json::Parse: the parser would take a zero byte for the end of the text.
    if (body.find('\0') != std::string_view::npos) return {NotJson};
    Outliner outliner(maxValues);
    if (nlohmann::json::sax_parse(body, &outliner))
        return {outliner.IsObject() ? Object : OtherJson, outliner.TakeSalt()};
    return {outliner.IsTooLarge() ? TooManyValues : NotJson};
}

std::optional<json::Value> ParseBody(std::string_view body, std::size_t maxValues) {
    const BodyOutline::Kind kind = OutlineOf(body, maxValues).kind;
    if (kind != BodyOutline::Kind::Object && kind != BodyOutline::Kind::OtherJson) return std::nullopt;
    return json::Parse(body);
}

}  // namespace tandix::backend
