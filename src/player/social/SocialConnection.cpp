#include "player/social/SocialConnection.h"

#include "core/ControllerManager.h"
#include "player/network/wire/UserDataRecords.h"
#include "player/record/UserController.h"
#include "player/social/SwitchAccountPopup.h"
#include "player/sync/SyncController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

void StoreAccount(UserController& user, const SocialAccount& account) {
    (user.*account.setId)(account.id);
    (user.*account.setLoggedIn)(true);
}

void Link(UserController* user, const SocialAccount& account, Callback<bool> onConnected) {
    const auto onLinked = [user, account, onConnected](const std::optional<AuthUser>& linked) {
        if (!linked) return onConnected(false);
        StoreAccount(*user, account);
        onConnected(true);
        Controllers().SyncController->SyncNow();
    };
    user->StartLinkWithCredentialFirebaseFlow(account.credential, {user, onLinked});
}

void OfferSwitch(UserController* user, const SocialAccount& account, const UserDataServerResponseDTO& player,
                 Callback<bool> onConnected) {
    const auto onSwitch = [user, account, player, onConnected] {
        user->SwitchLocalUserDataWithServerResponse(player);
        StoreAccount(*user, account);
        user->LogoutFirebase();
        user->StartLoginFirebaseFlow();
        onConnected(true);
    };
    SwitchAccountPopupArgs args;
    args.SwitchNickname = player.nickname;
    args.SwitchLevel = player.currentLevel;
    args.OnSwitchAccount = {user, onSwitch};
    args.OnNotSwitchAccount = {user, [onConnected] { onConnected(false); }};

    PopupController* popups = Controllers().PopupController;
    popups->CloseActivePopup(false, {popups, [popups, args] { popups->ShowSwitchAccountPopup(args); }});
}

}  // namespace

void ConnectSocialAccount(const SocialAccount& account, const SocialLookupResponseDTO& lookup,
                          Callback<bool> onConnected) {
    UserController* user = Controllers().UserController;
    if (!lookup.IsOk()) {
        onConnected(false);
    } else if (!lookup.isUserExist) {
        Link(user, account, onConnected);
    } else if (lookup.isSameUser) {
        (user->*account.setLoggedIn)(true);
        onConnected(true);
    } else if (account.mayOfferSwitch && lookup.userData) {
        OfferSwitch(user, account, *lookup.userData, onConnected);
    } else {
        onConnected(false);
    }
}

}  // namespace tandix
