/*
 * Turns text with tags into runs that each have one size, weight and optional colour. Parse eats
 * the text from the front: a tag that Apply accepts changes the parser's state and starts a new
 * run, and anything else goes character by character into the last run. Colours and sizes are
 * stacks, so that a closing tag brings back the look around it, while bold is a plain switch. A
 * Parser serves one text, since Parse moves its runs out.
 */
#include "platform/ui/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "platform/runtime/Text.h"
#include "platform/ui/Theme.h"

namespace tandix {
namespace {

constexpr float LargestFontSize = 400;

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"red", Color::Hex(0xF0333F)},    {"green", Color::Hex(0x3DB41A)}, {"blue", Theme::Blue.base},
    {"yellow", Color::Hex(0xFFD52E)}, {"orange", Theme::Orange.base},  {"purple", Theme::Purple.base},
    {"white", Color::White()},        {"black", Color::Black()},       {"grey", Theme::Grey.base},
};

std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, color] : NamedColors) {
        if (name == value) return color;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    uint32_t hex = 0;
    const char* end = value.data() + value.size();
    // Refuses a value with a stray character among its digits. With nine characters the last two
    // digits are the opacity: #FF000080 is red at 128/255, about half.
    if (std::from_chars(value.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    return value.size() == 7 ? Color::Hex(hex) : Color::Hex(hex >> 8, static_cast<float>(hex & 255) / 255);
}

// The base is the style's own size, not that of an enclosing tag, so nested percentages do not
// multiply. With a base of 40, "150%" gives 60, "-10" gives 30 and "24" gives 24. The percent sign
// is checked before the leading sign.
std::optional<float> ParseSize(std::string_view value, float base) {
    const bool percent = value.ends_with('%');
    const auto number = text::ParseFloat(value.substr(0, value.size() - percent));
    if (!number) return std::nullopt;
    const bool relative = value.starts_with('+') || value.starts_with('-');
    return std::clamp(percent ? base * *number / 100 : relative ? base + *number : *number, 1.0f, LargestFontSize);
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : _style(style) {}

    std::vector<TextRun> Parse(std::string_view text) {
        // From here on there is a last run to append to.
        StartRun();
        while (!text.empty()) {
            // A second '<' before any '>' means that the first was just text: in "a < b <br>" the
            // first stays and the second opens a tag.
            const size_t end = text.front() == '<' ? text.find_first_of("<>", 1) : text.npos;
            const bool isTag = end != text.npos && text[end] == '>' && Apply(text.substr(1, end - 1));
            if (!isTag) _runs.back().text += text.front();
            text.remove_prefix(isTag ? end + 1 : 1);
        }
        // Neighbouring tags leave empty runs behind. An empty text gives no runs at all.
        std::erase_if(_runs, [](const TextRun& run) { return run.text.empty() && run.picture.empty(); });
        return std::move(_runs);
    }

private:
    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        // A value that could not be read pushes nothing, and the false makes Parse keep the tag as
        // text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    bool Apply(std::string_view tag) {
        const size_t equals = tag.find('=');
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        // The look must change first, as StartRun copies it. After a picture the new run also
        // keeps the following text out of the picture's run.
        if (!ChangeLook(tag.substr(0, equals), value)) return false;
        StartRun();
        return true;
    }

    bool ChangeLook(std::string_view name, std::string_view value) {
        if (name == "color") return Push(_colors, ParseColor(value));
        if (name == "/color") return Pop(_colors);
        if (name == "size") return Push(_sizes, ParseSize(value, _style.size));
        if (name == "/size") return Pop(_sizes);
        if (name == "b" || name == "/b") {
            // Not counted: after two opening tags a single closing one ends the bold.
            _bold = name == "b";
        } else if (name == "br") {
            _runs.back().text += '\n';
        } else if (name == "picture") {
            StartRun().picture = value;
        } else {
            // Italics and underlines are taken out of the text but change nothing.
            return name == "i" || name == "/i" || name == "u" || name == "/u";
        }
        return true;
    }

    TextRun& StartRun() {
        TextRun& run = _runs.emplace_back();
        if (!_colors.empty()) run.color = _colors.back();
        run.size = _sizes.empty() ? _style.size : _sizes.back();
        run.heavy = _style.heavy || _bold;
        return run;
    }

    const TextStyle& _style;
    std::vector<TextRun> _runs;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
    bool _bold = false;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}

}  // namespace tandix
