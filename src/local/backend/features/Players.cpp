// Fetching a player's record, by session or by social account, and deleting it.

#include "local/backend/Features.h"
#include "local/backend/features/GuildWorld.h"
#include "local/backend/features/SocialLinks.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Router.h"
#include "platform/sdk/AuthCredential.h"
#include "player/network/wire/ProfileRecords.h"

namespace tandix::backend {
namespace {

// Finds, returns and deletes player records. A Provider bundles an account system's id with the
// error codes for its missing or invalid fields, so that LookUp can serve more than one system
// with the same steps. Look-ups that come with a proof may return another player's record, while
// LookUpSelf answers from the caller's own. AddPlayerRoutes adapts the differently named request
// fields to these shared functions.
struct Provider {
    std::string_view id;
    ReturnCodes missingId;
    ReturnCodes missingProof;
    ReturnCodes invalidProof;
};

constexpr Provider SocialNetwork{AuthProviders::Facebook, ReturnCodes::MissingFacebookId,
                                 ReturnCodes::MissingFacebookAccessToken, ReturnCodes::InvalidFacebookAccessToken};
constexpr Provider GameServices{AuthProviders::PlayGames, ReturnCodes::MissingGooglePlayGamesId,
                                ReturnCodes::MissingGooglePlayGamesAuthToken,
                                ReturnCodes::InvalidGooglePlayGamesAuthToken};

ReturnCodes LookUp(const RequestContext& context, const Provider& provider, const std::string& socialId,
                   const std::string& proof, SocialLookupResponseDTO& answer) {
    if (socialId.empty()) return provider.missingId;
    if (proof.empty()) return provider.missingProof;
    // The id sent by the game counts only when the proof yields the same one. This has to come
    // before the search for an owner, because the answer can hold a whole player record.
    if (ProvenSocialId(context, provider.id, proof) != socialId) return provider.invalidProof;

    const auto owner = LinkedUserId(context, provider.id, socialId);
    // A link whose player has no stored record is treated like an account without a link. Both
    // answer OK and leave isUserExist unset, so a caller must read that field and not just the
    // code.
    const auto player = owner ? context.Find<StoredPlayer>(*owner) : std::nullopt;
    if (player) {
        answer.isUserExist = true;
        answer.isSameUser = *owner == context.userId;
        answer.userData = player->userData;
    }
    return ReturnCodes::OK;
}

// These look-ups carry no proof, and a record holds the id that its password derives from: they find only the caller.
ReturnCodes LookUpSelf(const RequestContext& context, std::string UserDataServerResponseDTO::* field,
                       const std::string& socialId, SocialLookupResponseDTO& answer) {
    const UserDataServerResponseDTO own = context.Load<StoredPlayer>().userData;
    // The empty check is needed because a player without a linked account has an empty field,
    // which would otherwise equal an empty request.
    if (socialId.empty() || own.*field != socialId) return ReturnCodes::Unauthorized;
    answer.isUserExist = true;
    answer.isSameUser = true;
    answer.userData = own;
    return ReturnCodes::OK;
}

ReturnCodes GetUserData(RequestContext& context, const GetUserDataRequestDTO&, GetUserDataResponseDTO& answer) {
    // Find is used so that a player without a record gets MissingUserData, which is also the
    // answer after DeleteUserData.
    const auto player = context.Find<StoredPlayer>(context.userId);
    if (!player) return ReturnCodes::MissingUserData;
    answer.userData = player->userData;
    // Works on the answer's copy, which must be set first because it is dereferenced here. The
    // stored record is not saved again.
    guild::EchoGuildState(context, *answer.userData);
    return ReturnCodes::OK;
}

// The bare account stays: the game remains signed in to it and goes on as a new player.
ReturnCodes DeleteUserData(RequestContext& context, const GetUserDataRequestDTO&, BaseResponseDTO&) {
    context.DeleteDocuments();
    // Applied syncs and social links have their own clean-up calls next to DeleteDocuments.
    // Leaving one out would let traces of the old player meet the new one that starts on the same
    // account.
    ForgetAppliedSyncs(context);
    DeleteSocialLinks(context);
    return ReturnCodes::OK;
}

// Checks that an advertising id was sent and stores nothing.
ReturnCodes ReportInstall(RequestContext&, const SendGameInstallRequestDTO& request, BaseResponseDTO&) {
    return request.adId.empty() ? ReturnCodes::MissingUserAdId : ReturnCodes::OK;
}

}  // namespace

void AddPlayerRoutes(Router& router) {
    router.Add(endpoints::GetUserData, GetUserData);
    router.Add(endpoints::DeleteUserData, DeleteUserData);
    router.Add(endpoints::SendGameInstall, ReportInstall);
    router.Add(endpoints::GetUserDataWithFacebookId, [](auto& context, const auto& request, auto& answer) {
        return LookUp(context, SocialNetwork, request.facebookId, request.facebookAccessToken, answer);
    });
    router.Add(endpoints::GetUserDataWithFacebookLimitedLogin, [](auto& context, const auto& request, auto& answer) {
        return LookUp(context, SocialNetwork, request.facebookId, request.facebookJWT, answer);
    });
    router.Add(endpoints::GetUserDataWithGooglePlayGamesId, [](auto& context, const auto& request, auto& answer) {
        return LookUp(context, GameServices, request.googlePlayGamesId, request.googlePlayGamesAuthToken, answer);
    });
    // The pointer to member tells LookUpSelf which field of the caller's record to compare, so
    // Apple and Game Center share one function.
    router.Add(endpoints::GetUserDataWithAppleId, [](auto& context, const auto& request, auto& answer) {
        return LookUpSelf(context, &UserDataServerResponseDTO::appleId, request.appleId, answer);
    });
    router.Add(endpoints::GetUserDataWithGameCenterId, [](auto& context, const auto& request, auto& answer) {
        return LookUpSelf(context, &UserDataServerResponseDTO::gameCenterId, request.gameCenterId, answer);
    });
}

}  // namespace tandix::backend
