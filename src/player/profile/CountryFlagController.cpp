/*
 * Checks a country code against a fixed table and builds its flag as a short UTF-8 text, so no
 * image is needed for each country. GetCountryFlag relies on HasCountry to let through only codes
 * of two lower-case letters, and everything else gets the unknown flag.
 */
#include "player/profile/CountryFlagController.h"

#include <algorithm>
#include <string>

namespace tandix {
namespace {

// ISO 3166-1, and Kosovo.
constexpr std::string_view CountryCodes[] = {
    "ad", "ae", "af", "ag", "ai", "al", "am", "ao", "aq", "ar", "as", "at", "au", "aw", "ax", "az", "ba", "bb",
    "bd", "be", "bf", "bg", "bh", "bi", "bj", "bl", "bm", "bn", "bo", "bq", "br", "bs", "bt", "bv", "bw", "by",
    "bz", "ca", "cc", "cd", "cf", "cg", "ch", "ci", "ck", "cl", "cm", "cn", "co", "cr", "cu", "cv", "cw", "cx",
    "cy", "cz", "de", "dj", "dk", "dm", "do", "dz", "ec", "ee", "eg", "eh", "er", "es", "et", "fi", "fj", "fk",
    "fm", "fo", "fr", "ga", "gb", "gd", "ge", "gf", "gg", "gh", "gi", "gl", "gm", "gn", "gp", "gq", "gr", "gs",
    "gt", "gu", "gw", "gy", "hk", "hm", "hn", "hr", "ht", "hu", "id", "ie", "il", "im", "in", "io", "iq", "ir",
    "is", "it", "je", "jm", "jo", "jp", "ke", "kg", "kh", "ki", "km", "kn", "kp", "kr", "kw", "ky", "kz", "la",
    "lb", "lc", "li", "lk", "lr", "ls", "lt", "lu", "lv", "ly", "ma", "mc", "md", "me", "mf", "mg", "mh", "mk",
    "ml", "mm", "mn", "mo", "mp", "mq", "mr", "ms", "mt", "mu", "mv", "mw", "mx", "my", "mz", "na", "nc", "ne",
    "nf", "ng", "ni", "nl", "no", "np", "nr", "nu", "nz", "om", "pa", "pe", "pf", "pg", "ph", "pk", "pl", "pm",
    "pn", "pr", "ps", "pt", "pw", "py", "qa", "re", "ro", "rs", "ru", "rw", "sa", "sb", "sc", "sd", "se", "sg",
    "sh", "si", "sj", "sk", "sl", "sm", "sn", "so", "sr", "ss", "st", "sv", "sx", "sy", "sz", "tc", "td", "tf",
    "tg", "th", "tj", "tk", "tl", "tm", "tn", "to", "tr", "tt", "tv", "tw", "tz", "ua", "ug", "um", "us", "uy",
    "uz", "va", "vc", "ve", "vg", "vi", "vn", "vu", "wf", "ws", "xk", "ye", "yt", "za", "zm", "zw",
};

}  // namespace

bool CountryFlagController::HasCountry(std::string_view countryCode) const {
    // A linear search, so the table works in whatever order it is in. The comparison is of whole
    // strings, and an empty code matches nothing.
    return std::ranges::find(CountryCodes, countryCode) != std::end(CountryCodes);
}

// A flag is the pair of regional indicator letters of its code, which the colour emoji font draws as the flag.
Image CountryFlagController::GetCountryFlag(std::string_view countryCode) const {
    // This has to come first: the arithmetic below holds only for letters from a to z, and an
    // upper-case letter would give a character outside the indicators.
    if (!HasCountry(countryCode)) return UnknownFlag();
    std::string flag;
    for (const char letter : countryCode) {
        // For "de", d is 3 letters after a and gives U+1F1E9, and e is 4 after it and gives
        // U+1F1EA.
        const char32_t indicator = U'\U0001F1E6' + static_cast<char32_t>(letter - 'a');
        // Writes the indicator as four UTF-8 bytes; U+1F1E9 becomes F0 9F 87 A9. The first byte
        // can be fixed because every indicator lies below U+40000, where the top three bits are
        // zero.
        flag += static_cast<char>(0xF0);
        flag += static_cast<char>(0x80 | ((indicator >> 12) & 0x3F));
        flag += static_cast<char>(0x80 | ((indicator >> 6) & 0x3F));
        flag += static_cast<char>(0x80 | (indicator & 0x3F));
    }
    return Image(flag);
}

Image CountryFlagController::UnknownFlag() {
    return Image("🏳️");
}

}  // namespace tandix
