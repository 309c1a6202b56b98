/*
 * Declares authentication that holds one session at a time and reports through completions. Public
 * calls share two private helpers: Ask handles any kind of result, and AskForUser builds on it for
 * calls that return a user and renew the session.
 */
#pragma once

#include "local/backend/IdentityProtocol.h"
#include "platform/sdk/Authentication.h"

namespace tandix {

// Authentication against the local backend's identity service.
class LocalAuthentication : public Authentication, public Object {
public:
    void CreateDefaultInstance() override {}
    void CheckDependencies(Completion<bool> onComplete) override;
    void FetchProviders(const std::string& email, Completion<std::vector<std::string>> onComplete) override;
    void CreateUser(const std::string& email, const std::string& password, Completion<AuthUser> onComplete) override;
    void SignIn(const std::string& email, const std::string& password, Completion<AuthUser> onComplete) override;
    void SignIn(const AuthCredential& credential, Completion<AuthUser> onComplete) override;
    void Link(const AuthCredential& credential, Completion<AuthUser> onComplete) override;
    void Unlink(std::string_view provider, Completion<AuthUser> onComplete) override;
    void GetIdToken(Completion<std::string> onComplete) override;
    void SignOut() override;

private:
    // `take` turns a successful answer into the result's value.
    template <class T, class Take>
    void Ask(std::string_view path, const identity::Request& request, Completion<T> onComplete, Take take);
    void AskForUser(std::string_view path, const identity::Request& request, Completion<AuthUser> onComplete);

    // Empty until a user request succeeds and again after SignOut. Link, Unlink and GetIdToken
    // send it as it is, without checking for empty.
    std::string _session;
    // Only compared for equality with the copy a request took when it was made; it is never reset.
    int _signOutCount = 0;
};

}  // namespace tandix
