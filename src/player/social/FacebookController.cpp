#include "player/social/FacebookController.h"

#include <fmt/core.h>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "platform/crypto/Crypto.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/UserDataRecords.h"
#include "player/record/UserController.h"
#include "player/social/SocialConnection.h"
#include "player/sync/SyncController.h"

namespace tandix {

void FacebookController::OnStart() {
    SocialNetwork& sdk = Service<SocialNetwork>();
    if (sdk.IsInitialized()) return sdk.ActivateApp();
    sdk.Initialize({this, [this, &sdk] {
                        if (!sdk.IsInitialized()) return _logController.Log("Facebook SDK Initialize Fail!");
                        _logController.Log("Facebook SDK Initialize Success!");
                        sdk.ActivateApp();
                    }});
}

bool FacebookController::IsLoggedIn() const {
    return Service<SocialNetwork>().CurrentAccessToken().has_value();
}

void FacebookController::ConnectToFacebook(Callback<bool> onConnected) {
    _logController.Log("Connect To Facebook Started!");
    LoginToFacebook({this, [this, onConnected](const std::optional<AccessToken>& token) {
                         if (!token) return onConnected(false);
                         Controllers().AnalyticsController->SocialConnect("FACEBOOK");
                         LookUpPlayer(*token, onConnected);
                     }});
}

void FacebookController::LoginToFacebook(Callback<std::optional<AccessToken>> onLogin) {
    LogLoginStep("Facebook Login Started!");
    const auto onResult = [this, onLogin](const SocialNetwork::LoginResult& result) {
        if (!result.error.empty()) {
            LogLoginStep("Facebook Login Error: Err -> " + result.error);
        } else if (result.cancelled) {
            LogLoginStep("Facebook Login Canceled!");
        } else if (const std::optional<AccessToken> token = Service<SocialNetwork>().CurrentAccessToken()) {
            onLogin(token);
            return LogLoginStep("Facebook Login Success: Facebook Id -> " + token->userId);
        } else {
            LogLoginStep("Facebook Login Error!");
        }
        onLogin(std::nullopt);
    };
    Service<SocialNetwork>().LogIn({"public_profile"}, {this, onResult});
}

void FacebookController::LookUpPlayer(const AccessToken& token, Callback<bool> onConnected) {
    const SocialAccount account{.id = token.userId,
                                .credential = {AuthProviders::Facebook, token.tokenString},
                                .setId = &UserController::SetFacebookId,
                                .setLoggedIn = &UserController::SetIsLoggedInWithFacebook};
    const auto onSettled = [this, onConnected](bool isConnected) {
        if (!isConnected) LogoutFromFacebook();
        onConnected(isConnected);
    };
    const auto onAnswer = [this, account, onSettled](const GetUserDataWithFacebookIdResponseDTO& answer) {
        _logController.Log(
            fmt::format("OnGetUserDataWithFacebookIdCompleted Code -> {}", static_cast<int>(answer.serverReturnCode)));
        ConnectSocialAccount(account, answer, {this, onSettled});
    };
    Controllers().NetworkController->GetUserDataWithFacebookIdRequest(token.userId, token.tokenString,
                                                                      {this, onAnswer});
}

// The SDK may have forgotten a login that the record still shows; the record is put right either way.
void FacebookController::LogoutFromFacebook(Callback<bool> onLoggedOut) {
    if (IsLoggedIn()) {
        _logController.Log("Facebook Logout Started!");
        Service<SocialNetwork>().LogOut();
    }
    Controllers().UserController->SetIsLoggedInWithFacebook(false);
    onLoggedOut(true);
}

void FacebookController::DisconnectFromFacebook(Callback<bool> onDisconnected) {
    _logController.Log("Disconnect From Facebook Started!");
    UserController* user = Controllers().UserController;
    const auto onUnlinked = [this, user, onDisconnected](const std::optional<AuthUser>& unlinked) {
        if (!unlinked) return onDisconnected(false);
        LogoutFromFacebook();
        user->SetFacebookId("");
        user->ProfilePicture.reset();
        onDisconnected(true);
        Controllers().SyncController->SyncNow();
    };
    user->StartUnlinkWithCredentialFirebaseFlow(AuthProviders::Facebook, {this, onUnlinked});
}

void FacebookController::GetMyProfilePictureUrl(GraphCallback onComplete) {
    GetProfilePictureUrl("me", std::move(onComplete));
}

void FacebookController::GetProfilePictureUrl(const std::string& fbId, GraphCallback onComplete) {
    Service<SocialNetwork>().QueryGraph(fbId + "/picture?height=100", std::move(onComplete));
}

void FacebookController::GetFacebookFriends(GraphCallback onComplete) {
    Service<SocialNetwork>().QueryGraph("me/friends", std::move(onComplete));
}

void FacebookController::SetAdvertiserTrackingStatus(bool enabled) {
    Service<SocialNetwork>().SetAdvertiserTrackingEnabled(enabled);
}

std::string FacebookController::sha256(std::string_view text) {
    return crypto::Sha256Hex(text);
}

void FacebookController::LogLoginStep(const std::string& line) const {
    _logController.Log(ZundLogLevels::Warning, line);
    Controllers().SupportLogController->Log(line, "FacebookController");
}

}  // namespace tandix
