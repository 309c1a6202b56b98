#include "player/social/SocialConnection.h"

#include "core/ControllerManager.h"
#include "platform/runtime/Global.h"
#include "player/network/wire/UserDataRecords.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"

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
    AccountSwitchOffer offer;
    offer.nickname = player.nickname;
    offer.level = player.currentLevel;
    offer.onSwitch = {user, onSwitch};
    offer.onNotSwitch = {user, [onConnected] { onConnected(false); }};

    const SocialConnectionHooks& hooks = Global<SocialConnectionHooks>();
    if (hooks.OfferAccountSwitch) hooks.OfferAccountSwitch(offer);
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
