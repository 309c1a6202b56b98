#pragma once

#include <string>
#include <string_view>

namespace tandix {

struct AuthProviders {
    static constexpr std::string_view Facebook = "facebook.com";
    static constexpr std::string_view PlayGames = "playgames.google.com";
};

/// What an error text contains when a credential cannot be linked.
struct AuthErrors {
    static constexpr std::string_view AlreadyAssociated = "already associated";  // with another account
    static constexpr std::string_view AlreadyLinked = "PROVIDER_ALREADY_LINKED";
};

/// A social provider's proof of who the player is. Never to be logged.
struct AuthCredential {
    std::string_view provider;  // one of AuthProviders
    std::string proof;
};

}  // namespace tandix
