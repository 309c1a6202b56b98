/*
 * Works on UTF-8 by decoding to code points, with utf8proc supplying the decoding, categories and
 * case mappings. `DecodeNext` is the base of the character functions: it moves a byte offset
 * forward and turns a broken byte into U+FFFD, so they accept any input. Searching, splitting and
 * joining work on bytes instead, and the number parsers share one template.
 */
#include "platform/runtime/Text.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tandix::text {
namespace {

constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;  // of each half
constexpr char32_t FirstSupplementary = 0x10000;

/// The length in bytes of the character at the front of `text`; negative when it is broken.
utf8proc_ssize_t ReadFront(std::string_view text, utf8proc_int32_t& character) {
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
}

// Turns a count of characters into a byte offset. It stops at the end of the text, so a count of
// `npos` means the rest.
std::size_t SkipCharacters(std::string_view text, std::size_t offset, std::size_t count) {
    for (; count > 0 && offset < text.size(); --count) DecodeNext(text, offset);
    return offset;
}

// Maps one code point to one, so the number of characters stays the same while the number of bytes
// may change.
std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::string result;
    for (const char32_t character : Decode(text))
        result += Encode(static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(character))));
    return result;
}

// `from_chars` ignores the locale but accepts no leading white space or plus sign, so both are
// removed first. "+-5" keeps its plus and is therefore refused.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    T number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // `stop` must reach the end, which refuses "12px". The last test refuses "inf" and "nan",
    // which `from_chars` reads as floating-point numbers.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = ReadFront(text, character);
        if (length <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(length));
    }
    return true;
}

char32_t DecodeNext(std::string_view text, std::size_t& offset) {
    if (offset >= text.size()) return 0;
    utf8proc_int32_t character = 0;
    const auto length = ReadFront(text.substr(offset), character);
    // A broken byte is stepped over alone, so the offset always advances and decoding can pick up
    // at the next good character.
    offset += length > 0 ? static_cast<std::size_t>(length) : 1;
    return length > 0 ? static_cast<char32_t>(character) : ReplacementCharacter;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    // Loops on the offset and not on a result of 0, since a zero byte in the text is also a
    // character.
    for (std::size_t offset = 0; offset < text.size();) characters += DecodeNext(text, offset);
    return characters;
}

std::string Encode(char32_t character) {
    // Surrogates and values above U+10FFFF have no UTF-8 form.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(character))) character = ReplacementCharacter;
    utf8proc_uint8_t bytes[4];
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
    return {bytes, bytes + length};
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) text += Encode(character);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (const char32_t character : Decode(text)) {
        if (character < FirstSupplementary) {
            units += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which splits into 0x3D and 0x200 and gives the pair
            // D83D DE00.
            units += static_cast<char16_t>(FirstHighSurrogate + (character - FirstSupplementary) / SurrogateCount);
            units += static_cast<char16_t>(FirstLowSurrogate + (character - FirstSupplementary) % SurrogateCount);
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // Unsigned subtraction: a unit below the range wraps to a huge number, so one comparison
        // checks both bounds.
        const char32_t high = unit - FirstHighSurrogate;
        // The last unit has no partner; `SurrogateCount` is just out of range and so rules out a
        // pair.
        const char32_t low = i + 1 < units.size() ? units[i + 1] - FirstLowSurrogate : SurrogateCount;
        const bool isPair = high < SurrogateCount && low < SurrogateCount;
        // Half a pair on its own goes to `Encode` as it is and comes out as U+FFFD.
        text += Encode(isPair ? FirstSupplementary + high * SurrogateCount + low : unit);
        if (isPair) ++i;
    }
    return text;
}

std::size_t Length(std::string_view text) {
    // Decodes the whole text, so the cost grows with its length.
    return Decode(text).size();
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
    // For "aéb" with start 1 and count 1, `begin` is byte 1 and the end is byte 3, since "é" takes
    // two bytes.
    const std::size_t begin = SkipCharacters(text, 0, start);
    return std::string(text.substr(begin, SkipCharacters(text, begin, count) - begin));
}

std::string_view Category(char32_t character) {
    return utf8proc_category_string(static_cast<utf8proc_int32_t>(character));
}

bool IsLetter(char32_t character) {
    return Category(character).starts_with('L');
}

bool IsDigit(char32_t character) {
    // Decimal digits of every script count, though the parsers below read only 0 to 9. "²" is in
    // another category.
    return Category(character) == "Nd";
}

bool IsLetterOrDigit(char32_t character) {
    return IsLetter(character) || IsDigit(character);
}

bool IsWhiteSpace(char32_t character) {
    constexpr char32_t NextLine = 0x85;
    // Tab to carriage return and U+0085 are control characters by category, so they are tested by
    // value.
    return (character >= '\t' && character <= '\r') || character == NextLine || Category(character).starts_with('Z');
}

bool IsPunctuation(char32_t character) {
    return Category(character).starts_with('P');
}

bool IsSymbol(char32_t character) {
    // "$" and "+" are symbols, not punctuation.
    return Category(character).starts_with('S');
}

bool IsControl(char32_t character) {
    return Category(character) == "Cc";
}

std::string Trim(std::string_view text) {
    // These values leave `begin` past `end` when nothing but white space is found. For " a b "
    // they become 1 and 4, which keeps the inner space.
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        if (IsWhiteSpace(DecodeNext(text, offset))) continue;
        begin = std::min(begin, start);
        end = offset;
    }
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, utf8proc_tolower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, utf8proc_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // No normalization takes place: "é" as one code point differs from "e" with a combining
    // accent.
    return ToLower(a) == ToLower(b);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from left to right without overlap, and the inserted text is not searched
    // again: "aaa" with "aa" replaced by "b" gives "ba". An empty `from` changes nothing.
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match forever without progress; the text is returned as a single
    // piece instead.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is a piece even when empty, so "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) text += separator;
        text += pieces[i];
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    // A minus sign is refused, not wrapped around.
    return ParseNumber<std::uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    // "1" and "yes" give no value, which differs from false.
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace tandix::text
