#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Callback.h"
#include "platform/sdk/AuthCredential.h"

namespace tandix {

struct AuthUser {
    std::string userId;
};

struct AuthStatus {
    enum class Outcome { Completed, Cancelled, Faulted };

    Outcome outcome = Outcome::Completed;
    std::string error;  // when faulted

    bool IsCompleted() const { return outcome == Outcome::Completed; }
};

template <class T>
struct AuthResult : AuthStatus {
    T value{};  // when completed
};

/// Accounts and their ID tokens. Every completion comes on the main thread, in a later frame.
class Authentication {
public:
    template <class T>
    using Completion = Callback<const AuthResult<T>&>;

    virtual ~Authentication() = default;

    /// Makes the SDK's default instance now rather than at its first use. May throw.
    virtual void CreateDefaultInstance() = 0;
    /// Whether this device has what the SDK needs.
    virtual void CheckDependencies(Completion<bool> onComplete) = 0;

    /// The ways in which that account can sign in; none when there is no such account.
    virtual void FetchProviders(const std::string& email, Completion<std::vector<std::string>> onComplete) = 0;

    // Each of these three makes its account the current one.
    virtual void CreateUser(const std::string& email, const std::string& password, Completion<AuthUser> onComplete) = 0;
    virtual void SignIn(const std::string& email, const std::string& password, Completion<AuthUser> onComplete) = 0;
    virtual void SignIn(const AuthCredential& credential, Completion<AuthUser> onComplete) = 0;

    // These act on the current account. Signing out cancels whatever is still under way.
    virtual void Link(const AuthCredential& credential, Completion<AuthUser> onComplete) = 0;
    virtual void Unlink(std::string_view provider, Completion<AuthUser> onComplete) = 0;
    /// Always a new token, never a cached one.
    virtual void GetIdToken(Completion<std::string> onComplete) = 0;
    virtual void SignOut() = 0;
};

}  // namespace tandix
