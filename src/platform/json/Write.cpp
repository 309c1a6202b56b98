/*
 * Turns a Value and all it contains into JSON text. Write makes one Writer, whose WriteValue
 * appends to _out and comes back to itself through WriteList for the contents of arrays and
 * objects. Meanwhile _depth counts the open containers, which sets the indentation. A Writer
 * serves one document, since TakeText moves the text out.
 */
#include <fmt/core.h>

#include <cmath>

#include "platform/json/Value.h"
#include "platform/runtime/Text.h"

namespace tandix::json {
namespace {

class Writer {
public:
    explicit Writer(Format format) : _indented(format == Format::Indented) {}

    std::string TakeText() { return std::move(_out); }

    void WriteValue(const Value& value) {
        switch (value.GetKind()) {
            case Value::Kind::Null: _out += "null"; break;
            case Value::Kind::Bool:
            case Value::Kind::Int: _out += value.AsText(); break;
            case Value::Kind::Double: WriteDouble(value.AsDouble()); break;
            case Value::Kind::Text: WriteText(value.AsText()); break;
            case Value::Kind::Array: WriteList('[', value.Items(), ']'); break;
            case Value::Kind::Object: WriteList('{', value.Members(), '}'); break;
        }
    }

private:
    void WriteValue(const Member& member) {
        WriteText(member.key);
        _out += _indented ? ": " : ":";
        WriteValue(member.value);
    }

    // Serves arrays and objects alike: the entry type picks the WriteValue overload, and the one
    // for a Member writes the key first.
    template <class Entry>
    void WriteList(char open, const std::vector<Entry>& entries, char close) {
        _out += open;
        ++_depth;
        for (const Entry& entry : entries) {
            // Only the first entry has the address that data() gives, so each later one gets a
            // comma before it.
            if (&entry != entries.data()) _out += ',';
            BreakLine();
            WriteValue(entry);
        }
        // The depth drops before the last line break so that the closing bracket lines up with the
        // line that opened the list. An empty list stays on one line, as [] or {}.
        --_depth;
        if (!entries.empty()) BreakLine();
        _out += close;
    }

    void WriteDouble(double number) {
        if (!std::isfinite(number)) {
            _out += "null";
            return;
        }
        const std::string digits = fmt::format("{}", number);
        _out += digits;
        // Digits with neither point nor exponent, such as 12, become 12.0, so that parsing the
        // text gives a Double again and not an Int.
        if (digits.find_first_of(".e") == std::string::npos) _out += ".0";
    }

    void WriteText(std::string_view content) {
        _out += '"';
        // The loop has no step of its own: DecodeNext moves the offset past the character it
        // returns.
        for (std::size_t offset = 0; offset < content.size();) WriteCharacter(text::DecodeNext(content, offset));
        _out += '"';
    }

    void WriteCharacter(char32_t character) {
        // The two strings run in parallel: a newline is at index 4 of Special, and Escapes[4] is
        // the n written after the backslash. A character added to one needs its partner at the
        // same place in the other.
        constexpr std::u32string_view Special = U"\"\\\b\f\n\r\t";
        constexpr std::string_view Escapes = "\"\\bfnrt";
        if (const std::size_t index = Special.find(character); index != std::u32string_view::npos)
            _out += {'\\', Escapes[index]};
        else if (character < 0x20)
            _out += fmt::format("\\u{:04x}", static_cast<unsigned>(character));
        else if (character < 0x80)
            _out += static_cast<char>(character);
        else
            _out += text::Encode(character);
    }

    void BreakLine() {
        if (_indented) _out.append("\n").append(_depth * 2, ' ');
    }

    bool _indented;
    std::size_t _depth = 0;
    std::string _out;
};

}  // namespace

std::string Write(const Value& value, Format format) {
    Writer writer(format);
    writer.WriteValue(value);
    return writer.TakeText();
}

}  // namespace tandix::json
