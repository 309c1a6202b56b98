#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tandix {
class Database;
}

namespace tandix::backend {

// Signed statements "this subject, for this purpose, until then". None is stored; the key is made once per database.
// A subject's session and ID tokens also name how often it has signed in, so that a new sign-in ends the earlier ones.
class Tokens {
public:
    // The purpose of the token in the session cookie.
    static constexpr std::string_view IdPurpose = "id";
    // The purpose of the long-lived token that buys ID tokens.
    static constexpr std::string_view SessionPurpose = "session";

    struct Claim {
        std::string subject;
        std::int64_t expiresAt = 0;  // unix seconds

        bool IsValidAt(std::int64_t now) const { return now < expiresAt; }
    };

    explicit Tokens(Database& database);

    // The subject must not contain a dot.
    std::string Issue(std::string_view purpose, const Claim& claim) const;
    // Nothing unless this server issued the token for that purpose. The claim may have expired.
    std::optional<Claim> Read(std::string_view purpose, std::string_view token) const;
    // The subject of a genuine token that has not expired.
    std::optional<std::string> Verify(std::string_view purpose, std::string_view token, std::int64_t now) const;
    // Every session and ID token of that subject issued so far stops being genuine. Inside the caller's transaction.
    void EndSessionsOf(std::string_view subject) const;

private:
    // What the token's signature covers besides its statement.
    std::string PurposeFor(std::string_view purpose, std::string_view subject) const;

    Database& _database;
    std::string _key;
};

}  // namespace tandix::backend
