/*
 * Signs a player in by a profile name, taken either from a file on the device or from the sign-in
 * screen. Both ways end in SignInAs, which asks the identity service and keeps the player id and
 * authorisation code for later queries.
 */
#include "local/sdk/LocalGameServices.h"

#include "local/sdk/IdentityClient.h"
#include "local/sdk/SignInScreen.h"
#include "platform/runtime/Task.h"
#include "platform/sdk/AuthCredential.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

std::string ProfilePath() {
    return Files::DataPath("game_services_profile");
}

}  // namespace

void LocalGameServices::SignInSilently(Callback<bool> onComplete) {
    // Without a remembered profile the name is empty, which SignInAs answers with false.
    SignInAs(Files::Read(ProfilePath()).value_or(""), std::move(onComplete));
}

void LocalGameServices::SignInInteractively(Callback<bool> onComplete) {
    const auto onChosen = [this, onComplete](const std::string& profile) {
        // An empty choice leaves the remembered profile in place, though this sign-in still fails.
        if (!profile.empty()) Files::Replace(ProfilePath(), profile);
        SignInAs(profile, onComplete);
    };
    ShowSignInScreen("Game Services", {this, onChosen});
}

void LocalGameServices::SignInAs(const std::string& profile, Callback<bool> onComplete) {
    if (profile.empty()) {
        // Deferred, so that the callback never runs inside the caller's own call.
        AfterFrames(1, [onComplete] { onComplete(false); });
        return;
    }
    const auto onAnswer = [this, onComplete](const identity::Answer& answer) {
        // Stored before the callback, so IsSignedIn and PlayerId already reflect this answer
        // there.
        _playerId = answer.userId;
        _authorisationCode = answer.token;
        onComplete(answer.success);
    };
    identity::Ask(identity::SocialProfilePath, {.provider = std::string(AuthProviders::PlayGames), .profile = profile},
                  {this, onAnswer});
}

void LocalGameServices::RequestServerSideAccess(bool, Callback<const std::string&> onComplete) {
    // The code is copied at the time of the call; a sign-in during the frame between does not
    // change it. The refresh flag has no effect.
    AfterFrames(1, [onComplete, code = _authorisationCode] { onComplete(code); });
}

}  // namespace tandix
