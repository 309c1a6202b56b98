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
// A session and the ID tokens it buys also name the sign-in they come from; a device's next sign-in ends its earlier
// one, and with it what that one held.
class Tokens {
public:
    // The purpose of the token in the session cookie.
    static constexpr std::string_view IdPurpose = "id";
    // The purpose of the long-lived token that buys ID tokens.
    static constexpr std::string_view SessionPurpose = "session";
    // The devices of one subject whose sign-ins are kept: a further one ends the oldest.
    static constexpr int MaxSignInsKept = 8;

    struct Claim {
        std::string subject;
        std::int64_t expiresAt = 0;  // unix seconds
        std::int64_t signIn = 0;     // of a session or ID token: its sign-in, or 0 for those of an older server

        bool IsValidAt(std::int64_t now) const { return now < expiresAt; }
    };

    explicit Tokens(Database& database);

    // The subject must not contain a dot.
    std::string Issue(std::string_view purpose, const Claim& claim) const;
    // Nothing unless this server issued the token for that purpose, and, for a session or ID token, its sign-in is
    // still the latest of its device. The claim may have expired.
    std::optional<Claim> Read(std::string_view purpose, std::string_view token) const;
    // The subject of a genuine token that has not expired.
    std::optional<std::string> Verify(std::string_view purpose, std::string_view token, std::int64_t now) const;
    // A new sign-in of that subject on that device, for the claims of its session and ID tokens: what the device's
    // earlier sign-in held, under this subject or another, stops being genuine. A device that names none is one
    // device per subject. Inside the caller's transaction.
    std::int64_t SignIn(std::string_view subject, std::string_view device) const;

private:
    Database& _database;
    std::string _key;
};

}  // namespace tandix::backend
