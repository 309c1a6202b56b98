/*
 * Runs a login from the sign-in screen through LogInAs to the identity service, whose answer sets
 * or clears the access token. That token is the whole login state: QueryGraph needs it, and
 * logging out just drops it.
 */
#include "local/sdk/LocalSocialNetwork.h"

#include "local/sdk/IdentityClient.h"
#include "local/sdk/SignInScreen.h"
#include "platform/runtime/Task.h"
#include "platform/sdk/AuthCredential.h"

namespace tandix {

void LocalSocialNetwork::Initialize(Action onComplete) {
    // The flag is set first, so that code run by the callback already sees IsInitialized() as
    // true.
    AfterFrames(1, [this, onComplete] {
        _isInitialized = true;
        onComplete();
    });
}

void LocalSocialNetwork::LogIn(const std::vector<std::string>&, Callback<const LoginResult&> onComplete) {
    const auto onChosen = [this, onComplete](const std::string& profile) {
        // No profile means a cancelled login, and a token from an earlier login is kept.
        if (profile.empty()) return onComplete({.cancelled = true});
        LogInAs(profile, onComplete);
    };
    ShowSignInScreen("Social Network", {this, onChosen});
}

void LocalSocialNetwork::LogInAs(const std::string& profile, Callback<const LoginResult&> onComplete) {
    const auto onAnswer = [this, onComplete](const identity::Answer& answer) {
        // A failed attempt also ends the earlier login. The token is settled before the callback,
        // which may read it.
        _accessToken.reset();
        if (answer.success) _accessToken = AccessToken{answer.userId, answer.token};
        onComplete({.error = answer.error});
    };
    identity::Ask(identity::SocialProfilePath, {.provider = std::string(AuthProviders::Facebook), .profile = profile},
                  {this, onAnswer});
}

// The made-up profiles have neither friends nor pictures.
void LocalSocialNetwork::QueryGraph(const std::string&, Callback<const GraphResult&> onComplete) {
    const GraphResult result =
        _accessToken ? GraphResult{.body = R"({"data":[]})"} : GraphResult{.error = "Not logged in"};
    AfterFrames(1, [onComplete, result] { onComplete(result); });
}

}  // namespace tandix
