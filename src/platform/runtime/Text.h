#pragma once

// UTF-8 texts. A "character" is a Unicode code point; a broken byte reads as U+FFFD. Nothing depends on the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandix::text {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsValidUtf8(std::string_view text);
/// The character at byte `offset`, which is moved past it; 0 at the end of the text.
char32_t DecodeNext(std::string_view text, std::size_t& offset);
std::u32string Decode(std::string_view text);
std::string Encode(char32_t character);
std::string Encode(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

/// In characters.
std::size_t Length(std::string_view text);
/// Counts in characters; a range past the end is cut short.
std::string Substring(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

/// The Unicode general category: "Lu", "Nd", "So"...
std::string_view Category(char32_t character);
bool IsLetter(char32_t character);
bool IsDigit(char32_t character);
bool IsLetterOrDigit(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsPunctuation(char32_t character);
bool IsSymbol(char32_t character);
bool IsControl(char32_t character);

/// Without the white space at both ends.
std::string Trim(std::string_view text);
/// Empty, or only white space.
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces: "a,,b" gives three and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// The whole text must be one finite decimal number that fits the type; a sign and white space around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace tandix::text
