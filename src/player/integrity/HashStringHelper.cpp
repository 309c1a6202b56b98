/*
 * Joins configured text with the input and hashes the result. Checking a digest rebuilds it
 * through GetSha256Hash, so a change to the recipe affects making and checking alike.
 */
#include "player/integrity/HashStringHelper.h"

#include <limits>

#include "platform/crypto/Crypto.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Settings.h"

namespace tandix {

std::string HashStringHelper::GetSalt() {
    // Not the shared generator: the timing of requests must not change how a level plays.
    return std::to_string(Random::Cosmetic().Range(0, std::numeric_limits<int>::max()));
}

std::string HashStringHelper::GetSha256Hash(std::string_view input, std::string_view salt) {
    return crypto::Sha256Hex(Settings::GetString("signingConstant").append(salt).append(input));
}

bool HashStringHelper::VerifySha256Hash(std::string_view input, std::string_view salt, std::string_view hash) {
    // The computed digest is lower case, so a given "AB" has to become "ab" before the comparison.
    return crypto::ConstantTimeEquals(GetSha256Hash(input, salt), text::ToLower(hash));
}

std::string HashStringHelper::GetSha256HashCS(std::string_view eventId) {
    // Takes no salt, so one event id gives the same digest while the setting stays unchanged.
    return crypto::Sha256Hex(std::string(eventId) + Settings::GetString("eventHashSuffix"));
}

}  // namespace tandix
