/*
 * Turns each authentication call into a request to the local identity service and its answer into
 * a completion. Calls that yield a user go through AskForUser, which also keeps the session from
 * the answer; the others go straight to Ask. Later requests such as Link and GetIdToken send that
 * session back. SignOut drops the session and changes a counter, by which Ask recognises answers
 * to requests made before the sign-out.
 */
#include "local/sdk/LocalAuthentication.h"

#include "local/sdk/DeviceIdentifier.h"
#include "local/sdk/IdentityClient.h"
#include "platform/runtime/Task.h"

namespace tandix {

// Completes in one of three ways: cancelled if a sign-out came in between, faulted with the
// service's error, or a default status with the value that `take` makes. `take` runs only in the
// last case, so whatever it stores is left alone by failed and cancelled requests.
template <class T, class Take>
void LocalAuthentication::Ask(std::string_view path, const identity::Request& request, Completion<T> onComplete,
                              Take take) {
    // The counter is copied when the request is made. If it is 0 then and SignOut raises it to 1
    // before the answer comes, 0 differs from 1 and the answer is cancelled.
    const auto onAnswer = [this, onComplete, take, signOutCount = _signOutCount](const identity::Answer& answer) {
        // This has to come before the success check: a successful sign-in that arrives after
        // SignOut would otherwise fill the session again.
        if (signOutCount != _signOutCount) {
            onComplete({{.outcome = AuthStatus::Outcome::Cancelled}});
        } else if (!answer.success) {
            onComplete({{.outcome = AuthStatus::Outcome::Faulted, .error = answer.error}});
        } else {
            onComplete({{}, take(answer)});
        }
    };
    identity::Ask(path, request, {this, onAnswer});
}

void LocalAuthentication::AskForUser(std::string_view path, const identity::Request& request,
                                     Completion<AuthUser> onComplete) {
    Ask(path, request, std::move(onComplete), [this](const identity::Answer& answer) {
        // The session is stored before the completion runs, so a caller may ask for a token from
        // inside it. Link and Unlink pass through here too and replace the session with the one in
        // their answer.
        _session = answer.session;
        return AuthUser{answer.userId};
    });
}

void LocalAuthentication::CheckDependencies(Completion<bool> onComplete) {
    // Longer than the device takes to give its advertising id, from which a new account is made.
    constexpr int CheckFrames = 4;
    // Nothing is actually checked; the result is true once the frames have passed.
    AfterFrames(CheckFrames, [onComplete] { onComplete({{}, true}); });
}

void LocalAuthentication::FetchProviders(const std::string& email, Completion<std::vector<std::string>> onComplete) {
    Ask(identity::ProvidersPath, {.email = email}, std::move(onComplete),
        [](const identity::Answer& answer) { return answer.providers; });
}

void LocalAuthentication::CreateUser(const std::string& email, const std::string& password,
                                     Completion<AuthUser> onComplete) {
    AskForUser(identity::SignUpPath, {.email = email, .password = password, .device = DeviceIdentifier("sign-in")},
               std::move(onComplete));
}

void LocalAuthentication::SignIn(const std::string& email, const std::string& password,
                                 Completion<AuthUser> onComplete) {
    AskForUser(identity::SignInPath, {.email = email, .password = password, .device = DeviceIdentifier("sign-in")},
               std::move(onComplete));
}

void LocalAuthentication::SignIn(const AuthCredential& credential, Completion<AuthUser> onComplete) {
    AskForUser(identity::SocialSignInPath,
               {.provider = std::string(credential.provider),
                .proof = credential.proof,
                .device = DeviceIdentifier("sign-in")},
               std::move(onComplete));
}

void LocalAuthentication::Link(const AuthCredential& credential, Completion<AuthUser> onComplete) {
    AskForUser(identity::LinkPath,
               {.session = _session, .provider = std::string(credential.provider), .proof = credential.proof},
               std::move(onComplete));
}

void LocalAuthentication::Unlink(std::string_view provider, Completion<AuthUser> onComplete) {
    AskForUser(identity::UnlinkPath, {.session = _session, .provider = std::string(provider)}, std::move(onComplete));
}

void LocalAuthentication::GetIdToken(Completion<std::string> onComplete) {
    Ask(identity::TokenPath, {.session = _session}, std::move(onComplete),
        [](const identity::Answer& answer) { return answer.token; });
}

void LocalAuthentication::SignOut() {
    // Both steps are needed: clearing ends the present session, and the counter keeps requests
    // still under way from bringing one back.
    _session.clear();
    ++_signOutCount;
}

}  // namespace tandix
