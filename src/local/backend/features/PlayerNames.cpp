/*
 * Checks and normalises the short texts that describe a player. CheckNickname refuses what
 * MaskRudeWords would alter, so the masking and the refusal share one word list.
 */
#include "local/backend/features/PlayerNames.h"

#include <algorithm>

#include "platform/runtime/Text.h"

namespace tandix::backend {
namespace {

constexpr std::size_t MaxPlainTextBytes = 256;

// Names have no spaces, so these are looked for inside words: none may be part of a harmless one.
constexpr std::string_view RudeWords[] = {"asshole", "bastard", "bitch", "dickhead", "fuck", "shithead", "whore"};

bool IsLatinLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

}  // namespace

std::string MaskRudeWords(std::string text) {
    // The listed words must be lower case, because only the list's side is turned into a capital:
    // 'f' matches 'f' and 'F'.
    const auto matches = [](char written, char lower) { return written == lower || written == lower - 'a' + 'A'; };
    for (const std::string_view word : RudeWords) {
        // Each search goes on behind the last match. Masking overwrites characters without
        // changing the length, so the positions stay valid.
        for (auto found = std::ranges::search(text, word, matches); found;
             found = std::ranges::search(found.end(), text.end(), word.begin(), word.end(), matches)) {
            std::ranges::fill(found, '*');
        }
    }
    return text;
}

ReturnCodes CheckNickname(const std::string& name) {
    if (text::IsBlank(name)) return ReturnCodes::MissingUsername;
    const std::u32string characters = text::Decode(name);
    // The length counts decoded characters, not bytes, so a name in a non-Latin script gets the
    // same room.
    const bool isAcceptable = characters.size() <= MaxNicknameLength &&
                              std::ranges::none_of(characters, text::IsControl) && MaskRudeWords(name) == name;
    return isAcceptable ? ReturnCodes::OK : ReturnCodes::InvalidFields;
}

std::optional<std::string> NormalCountryCode(std::string_view code) {
    // The size is in bytes, so a single two-byte character passes it and is then stopped by the
    // letter check.
    if (code.size() != 2 || !std::ranges::all_of(code, IsLatinLetter)) return std::nullopt;
    return text::ToLower(code);
}

bool IsPlainText(std::string_view text) {
    return text.size() <= MaxPlainTextBytes && text::IsValidUtf8(text) &&
           std::ranges::none_of(text::Decode(text), text::IsControl);
}

}  // namespace tandix::backend
