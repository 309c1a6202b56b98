#pragma once

// What the sign-in stand-ins and the backend's identity service say to each other.

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace tandix::identity {

// These requests carry passwords: nothing may record the traffic under this prefix.
inline constexpr std::string_view PathPrefix = "/auth/";

inline constexpr std::string_view ProvidersPath = "/auth/providers";  // email -> providers
inline constexpr std::string_view SignUpPath = "/auth/signUp";        // email, password, device -> userId, session
inline constexpr std::string_view SignInPath = "/auth/signIn";        // email, password, device -> userId, session
inline constexpr std::string_view SocialSignInPath = "/auth/signInSocial";    // provider, proof, device -> the same
inline constexpr std::string_view LinkPath = "/auth/link";                    // session, provider, proof -> the same
inline constexpr std::string_view UnlinkPath = "/auth/unlink";                // session, provider -> the same
inline constexpr std::string_view TokenPath = "/auth/token";                  // session -> token
inline constexpr std::string_view SocialProfilePath = "/auth/socialProfile";  // provider, profile -> userId, token

// The made-up people who have an account with every social provider. Whoever reaches the server may be any of them.
inline constexpr std::string_view Profiles[] = {"Alex", "Robin", "Sam"};

struct Request {
    std::string email{};
    std::string password{};
    std::string session{};  // long-lived; buys ID tokens
    std::string provider{};
    std::string proof{};  // the provider's token for one of its users
    std::string profile{};
    std::string device{};  // of a sign-in: the same on one device whatever account it signs in to

    void Fields(json::Fields& f) {
        f("email", email)("password", password)("session", session);
        f("provider", provider)("proof", proof)("profile", profile)("device", device);
    }
};

struct Answer {
    bool success = false;
    std::string error{};
    std::string userId{};
    std::string session{};
    std::string token{};
    std::vector<std::string> providers{};

    void Fields(json::Fields& f) {
        f("success", success)("error", error)("userId", userId);
        f("session", session)("token", token)("providers", providers);
    }
};

}  // namespace tandix::identity
