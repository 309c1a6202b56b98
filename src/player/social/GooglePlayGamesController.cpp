#include "player/social/GooglePlayGamesController.h"

#include <fmt/core.h>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "platform/sdk/GameServices.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/UserDataRecords.h"
#include "player/record/UserController.h"
#include "player/social/SocialConnection.h"

namespace tandix {

void GooglePlayGamesController::OnStart() {
    Service<GameServices>().Activate();
}

bool GooglePlayGamesController::IsLoggedIn() const {
    return Service<GameServices>().IsSignedIn();
}

bool GooglePlayGamesController::ShouldConnectToGooglePlayGamesAutomatic() const {
    const int minLevel = Controllers().ConfigController->GameServiceAutomaticLoginMinLevel;
    const UserController& user = *Controllers().UserController;
    return minLevel > 0 && user.GetUserLevel() >= minLevel && user.GetGooglePlayGamesId().empty();
}

void GooglePlayGamesController::ConnectToGooglePlayGames(bool isAutomatic, Callback<bool> onConnected) {
    _logController.Log("Google Play Games Connect Started!");
    const auto onLogin = [this, isAutomatic, onConnected](bool isLoggedIn) {
        if (!isLoggedIn) return onConnected(false);
        Controllers().AnalyticsController->SocialConnect("PLAYGAMES");
        LookUpPlayer(isAutomatic, onConnected);
    };
    LoginToGooglePlayGames(isAutomatic, {this, onLogin});
}

void GooglePlayGamesController::LoginToGooglePlayGames(bool isAutomatic, Callback<bool> onLogin) {
    _logController.Log("Google Play Games Login Started!");
    GameServices& sdk = Service<GameServices>();
    const auto onCode = [this, onLogin](const std::string& code) {
        GooglePlayGamesAuthToken = code;
        onLogin(true);
    };
    const auto onSignedIn = [this, &sdk, onLogin, onCode](bool success) {
        if (!success || !sdk.IsSignedIn()) return onLogin(false);
        GooglePlayGamesId = sdk.PlayerId();
        sdk.RequestServerSideAccess(false, {this, onCode});
    };
    if (isAutomatic) {
        sdk.SignInSilently({this, onSignedIn});
    } else {
        sdk.SignInInteractively({this, onSignedIn});
    }
}

void GooglePlayGamesController::LookUpPlayer(bool isAutomatic, Callback<bool> onConnected) {
    const SocialAccount account{.id = GooglePlayGamesId,
                                .credential = {AuthProviders::PlayGames, GooglePlayGamesAuthToken},
                                .setId = &UserController::SetGooglePlayGamesId,
                                .setLoggedIn = &UserController::SetIsLoggedInWithGooglePlayGames,
                                .mayOfferSwitch = !isAutomatic};
    const auto onAnswer = [this, account, isAutomatic, onConnected](const SocialLookupResponseDTO& answer) {
        _logController.Log(fmt::format("OnGetUserDataWithGooglePlayGamesId{}Completed Code -> {}",
                                       isAutomatic ? "Automatic" : "", static_cast<int>(answer.serverReturnCode)));
        ConnectSocialAccount(account, answer, onConnected);
    };
    Controllers().NetworkController->GetUserDataWithGooglePlayGamesIdRequest(account.id, account.credential.proof,
                                                                             {this, onAnswer});
}

}  // namespace tandix
