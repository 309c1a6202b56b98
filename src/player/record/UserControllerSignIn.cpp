#include "player/record/UserController.h"

#include <algorithm>
#include <cstdlib>

#include "analytics/AnalyticsController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/session/SessionDataController.h"
#include "core/time/Calendar.h"
#include "core/util/BoolText.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/CrashReporter.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/Envelope.h"
#include "player/sync/SyncController.h"

namespace tandix {
namespace {

constexpr float LoginRetrySeconds = 60;
constexpr float TokenCheckSeconds = 10;
constexpr int TokenRefreshAge = 30 * SecondsPerMinute;

const std::string& AdvertisingIdentifier() {
    return Controllers().SessionDataController->AdvertisingIdentifier;
}

}  // namespace

std::string UserController::GetUserId() const {
    return _firebaseUser ? _firebaseUser->userId : "";
}

void UserController::CrashlyticsLog(const std::string& message) const {
    if (AnalyticsController* analytics = Controllers().AnalyticsController) analytics->CrashlyticsLog(message);
}

void UserController::LogAuthFailure(std::string_view operation, const AuthStatus& status, bool toSupport) const {
    const std::string line = status.outcome == AuthStatus::Outcome::Cancelled
                                 ? fmt::format("{} was canceled!", operation)
                                 : fmt::format("{} encountered an error: {}", operation, status.error);
    _logController.Log(ZundLogLevels::Error, line);
    if (toSupport) LogToSupport(line);
}

// ---- Start-up

void UserController::StartSignIn() {
    StartInitializeFirebaseFlow({this, [this](bool isAvailable) {
                                     if (!isAvailable) return;
                                     Controllers().ConfigController->InitRemoteConfig();
                                     StartLoginFirebaseFlow({this, &UserController::OnStartUpLogin});
                                 }});
}

void UserController::CreateDefaultFirebaseInstance() {
    try {
        Service<Authentication>().CreateDefaultInstance();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void UserController::StartInitializeFirebaseFlow(Callback<bool> onInitialized) {
    if (IsFirebaseAvailable) return onInitialized(true);
    InitializeFirebase(std::move(onInitialized));
}

void UserController::InitializeFirebase(Callback<bool> onInitialized) {
    const auto onChecked = [this, onInitialized](const AuthResult<bool>& result) {
        if (!result.IsCompleted()) {
            LogAuthFailure("CheckAndFixDependenciesAsync", result, false);
        } else if (!result.value) {
            _logController.Log(ZundLogLevels::Error, "Could not resolve all Firebase dependencies: Unavailable");
        } else {
            IsFirebaseAvailable = true;
        }
        onInitialized(result.IsCompleted() && result.value);
    };
    Service<Authentication>().CheckDependencies({this, onChecked});
}

void UserController::OnStartUpLogin(const std::optional<AuthUser>& user) {
    if (!user) {
        OnLoginCompleted("");
        WexaAnalytics::DebugEvent("Firebase Login Failed");
        CrashlyticsLog("Firebase Login Failed");
        return;
    }
    CrashlyticsLog("Firebase Login Success");
    Service<AdMediation>().SetUserId(user->userId);
    Service<CrashReporter>().SetUserId(user->userId);
    OnLoginCompleted(user->userId);
    if (!IsCountryCodeSet() || !IsCountrySet()) FindCountryCode();
}

// ---- Signing in to the generated account

void UserController::StartLoginFirebaseFlow(SignInCallback onLogin) {
    if (!IsFirebaseAvailable) return onLogin(std::nullopt);
    LogoutFirebase();
    LogToSupport("Device Unique Id: " + MaskDeviceUniqueId(GetDeviceUniqueId()));
    const std::string& adId = AdvertisingIdentifier();
    if (!SessionDataController::IsAdIdInvalid(adId)) SetAdId(adId);
    if (GetDeviceUniqueId().empty()) SetDeviceUniqueId(GetDeviceUniqueIdFromAdvertisingIdentifier(adId));
    Run(LoginFirebase(std::move(onLogin)));
}

Task UserController::LoginFirebase(SignInCallback onLogin) {
    const auto onChecked = [this, onLogin](bool isChecked) {
        LogToSupport(fmt::format(
            "Check User Signed Up Already Completed. Is Check Success: {} - Is User Have Email Password: {}",
            BoolText(isChecked), BoolText(IsUserHaveEmailPassword())));
        if (!isChecked) return;
        if (IsUserHaveEmailPassword()) {
            SignInUserWithEmailPassword(onLogin);
        } else {
            CreateUserWithEmailPassword(onLogin);
        }
    };
    while (!_firebaseUser) {
        LogToSupport(
            fmt::format("Login Firebase. - Is User Have Email Password: {}", BoolText(IsUserHaveEmailPassword())));
        if (IsUserHaveEmailPassword()) {
            SignInUserWithEmailPassword(onLogin);
        } else {
            CheckUserSignedUpAlready({this, onChecked});
        }
        co_await Seconds(LoginRetrySeconds);
    }
    onLogin(_firebaseUser);
}

void UserController::CheckUserSignedUpAlready(Callback<bool> onChecked) {
    LogToSupport(fmt::format("Check User Signed Up Already Started. Is User Have Email Password: {}",
                             BoolText(IsUserHaveEmailPassword())));
    if (IsUserHaveEmailPassword()) return onChecked(true);

    const AccountKeys keys = GenerateAndReturnAppropriateKeys(GetDeviceUniqueId());
    const std::string email = CreateAndReturnUserEmailFromKeys(keys.key1, keys.key2);
    CrashlyticsLog("CheckUserEmailExist");
    LogToSupport("CheckUserEmailExist. User Email: " + email);
    const auto onProviders = [this, keys, onChecked](const AuthResult<std::vector<std::string>>& result) {
        if (!result.IsCompleted()) {
            LogAuthFailure("FetchProvidersForEmailAsync", result, true);
            return onChecked(false);
        }
        const bool exists = !result.value.empty();
        LogToSupport(fmt::format("Email checked successfully: {}", BoolText(exists)));
        if (exists) SetUserEmailPassword(keys.key1, keys.key2, keys.key3);
        onChecked(true);
    };
    Service<Authentication>().FetchProviders(email, {this, onProviders});
}

void UserController::CreateUserWithEmailPassword(const SignInCallback& onLogin) {
    CrashlyticsLog("CreateUserWithEmailPassword");
    LogToSupport("Create User With Email Password");
    const AccountKeys keys = GenerateAndReturnAppropriateKeys(GetDeviceUniqueId());
    const std::string email = CreateAndReturnUserEmailFromKeys(keys.key1, keys.key2);
    LogToSupport("CreateUserWithEmailPassword. User Email: " + email);
    const auto onCreated = [this, keys, onLogin](const AuthResult<AuthUser>& result) {
        FinishSignIn("CreateUserWithEmailAndPasswordAsync", result, onLogin);
        if (result.IsCompleted()) SetUserEmailPassword(keys.key1, keys.key2, keys.key3);
    };
    Service<Authentication>().CreateUser(email, CreateAndReturnUserPasswordFromKeys(keys.key3), {this, onCreated});
}

void UserController::SignInUserWithEmailPassword(const SignInCallback& onLogin) {
    CrashlyticsLog("SignInUserWithEmailPassword");
    LogToSupport("Sign In User With Email Password");
    LogToSupport("SignInUserWithEmailPassword. User Email: " + GetUserEmail());
    const auto onSignedIn = [this, onLogin](const AuthResult<AuthUser>& result) {
        FinishSignIn("SignInWithEmailAndPasswordAsync", result, onLogin);
    };
    Service<Authentication>().SignIn(GetUserEmail(), GetUserPassword(), {this, onSignedIn});
}

void UserController::FinishSignIn(std::string_view operation, const AuthResult<AuthUser>& result,
                                  const SignInCallback& onLogin) {
    if (!result.IsCompleted()) {
        LogAuthFailure(operation, result, true);
        return onLogin(std::nullopt);
    }
    LogToSupport(fmt::format("{} success with user Id: {}", operation, result.value.userId));
    CompleteLoginFirebaseFlow(result.value, onLogin);
}

void UserController::CompleteLoginFirebaseFlow(const AuthUser& user, const SignInCallback& onLogin) {
    _firebaseUser = user;
    onLogin(user);
    WexaAnalytics::SetGlobalAdditionalData(json::Value::Object({{"user_id", user.userId}}));
    StartUpdateTokenLoop();
}

void UserController::LogoutFirebase() {
    if (!_firebaseUser) return;
    StopUpdateTokenLoop();
    _lastTokenUpdateTime = 0;  // the next account gets its token at once
    // The token belongs to the account being left: a sync sent with it before the next account's token arrives
    // would write this device's record into that account. Sync waits for a token instead.
    Token.clear();
    Service<Authentication>().SignOut();
    _firebaseUser.reset();
}

// ---- Social credentials

void UserController::StartLinkWithCredentialFirebaseFlow(const AuthCredential& credential, SignInCallback onLinked) {
    if (!IsFirebaseAvailable || !_firebaseUser) return onLinked(std::nullopt);
    const auto onSignedIn = [this, onLinked](const AuthResult<AuthUser>& result) {
        FinishSignIn("SignInWithCredentialAsync", result, onLinked);
        // The device's own account was left for this attempt, and nothing else would sign in to it again.
        if (!_firebaseUser) StartLoginFirebaseFlow();
    };
    const auto onAnswer = [this, credential, onLinked, onSignedIn](const AuthResult<AuthUser>& result) {
        constexpr std::string_view Operation = "LinkWithCredentialAsync";
        if (text::Contains(result.error, AuthErrors::AlreadyAssociated)) {
            LogAuthFailure(Operation, result, true);
            LogoutFirebase();
            Service<Authentication>().SignIn(credential, {this, onSignedIn});
        } else if (text::Contains(result.error, AuthErrors::AlreadyLinked)) {
            LogAuthFailure(Operation, result, true);
            _logController.Log(ZundLogLevels::Warning, "Provider Already Linked");
            LogToSupport("Provider Already Linked");
            onLinked(_firebaseUser);
        } else {
            FinishSignIn(Operation, result, onLinked);
        }
    };
    Service<Authentication>().Link(credential, {this, onAnswer});
}

void UserController::StartUnlinkWithCredentialFirebaseFlow(std::string_view providerId, SignInCallback onUnlinked) {
    if (!IsFirebaseAvailable || !_firebaseUser) return onUnlinked(std::nullopt);
    const auto onAnswer = [this, onUnlinked](const AuthResult<AuthUser>& result) {
        if (result.IsCompleted()) return CompleteLoginFirebaseFlow(result.value, onUnlinked);
        LogAuthFailure("UnlinkWithCredentialFirebase", result, false);
        onUnlinked(std::nullopt);
    };
    Service<Authentication>().Unlink(providerId, {this, onAnswer});
}

// ---- The token

void UserController::StartUpdateTokenLoop() {
    if (!_updateTokenCoroutine.IsRunning()) _updateTokenCoroutine = Run(UpdateTokenLoop());
}

void UserController::StopUpdateTokenLoop() {
    std::exchange(_updateTokenCoroutine, {}).Stop();
}

Task UserController::UpdateTokenLoop() {
    const auto isTokenRequesting = std::make_shared<bool>(false);
    while (true) {
        if (_firebaseUser && std::abs(WallClock::Now() - _lastTokenUpdateTime) >= TokenRefreshAge) {
            *isTokenRequesting = true;
            const auto onAnswer = [this, isTokenRequesting,
                                   userId = GetUserId()](const AuthResult<std::string>& result) {
                *isTokenRequesting = false;
                if (userId == GetUserId()) OnTokenAnswer(result);
            };
            Service<Authentication>().GetIdToken({this, onAnswer});
        }
        co_await Seconds(TokenCheckSeconds);
        co_await Until([isTokenRequesting] { return !*isTokenRequesting; });
    }
}

void UserController::OnTokenAnswer(const AuthResult<std::string>& result) {
    if (!result.IsCompleted()) return LogAuthFailure("Token Task", result, false);
    if (result.value.empty()) return;
    Token = result.value;
    _lastTokenUpdateTime = WallClock::Now();
    OnTokenReceived();
    Controllers().SyncController->SyncNow();
    SendGameInstallRequest();
}

void UserController::SendGameInstallRequest() {
    if (GetIsInstallRequestSent() || SessionDataController::IsAdIdInvalid(AdvertisingIdentifier())) return;
    const auto onAnswer = [this](const BaseResponseDTO& answer) {
        if (answer.IsOk()) SetIsInstallRequestSent(true);
    };
    Controllers().NetworkController->SendGameInstallRequest(AdvertisingIdentifier(), {this, onAnswer});
}

}  // namespace tandix
