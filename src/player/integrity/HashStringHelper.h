#pragma once

#include <string>
#include <string_view>

namespace tandix {

// The salted SHA-256 digests behind request signatures, answer checks and the hash of the saved record:
// lower-case hex over the signing constant, the salt and the input, with nothing between them.
class HashStringHelper {
public:
    // The decimal text of a random number from 0 to 2147483646.
    static std::string GetSalt();

    // With the "signingConstant" setting. Verifying ignores letter case.
    static std::string GetSha256Hash(std::string_view input, std::string_view salt);
    static bool VerifySha256Hash(std::string_view input, std::string_view salt, std::string_view hash);

    static std::string GetSha256HashCS(std::string_view eventId);
};

}  // namespace tandix
