// The player's record, profile and referrals.

#include "player/network/EndpointCall.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/network/wire/RankingRecords.h"
#include "player/network/wire/UserDataRecords.h"

namespace tandix {

void NetworkController::GetUserDataRequest(Completion<GetUserDataResponseDTO> onComplete) {
    Call(endpoints::GetUserData, {}, std::move(onComplete));
}

// Starts the deletion at once, with no confirmation step in this method; a caller that wants one
// must ask the player first. No local data is cleared here either.
void NetworkController::DeleteUserDataRequest(Completion<BaseResponseDTO> onComplete) {
    Call(endpoints::DeleteUserData, {}, std::move(onComplete));
}

void NetworkController::SendGameInstallRequest(const std::string& adId, Completion<BaseResponseDTO> onComplete) {
    Call(endpoints::SendGameInstall, {.adId = adId}, std::move(onComplete));
}

// Completes with the same type as the limited login variant below, so the code that handles the
// found record can serve both ways of signing in with Facebook.
void NetworkController::GetUserDataWithFacebookIdRequest(const std::string& facebookId,
                                                         const std::string& facebookAccessToken,
                                                         Completion<GetUserDataWithFacebookIdResponseDTO> onComplete) {
    Call(endpoints::GetUserDataWithFacebookId, {.facebookId = facebookId, .facebookAccessToken = facebookAccessToken},
         std::move(onComplete));
}

// Differs from the plain Facebook lookup in its proof: it sends a JWT in the facebookJWT field in
// place of an access token. Both are strings, so the caller must pick the method that matches the
// kind of token it holds.
void NetworkController::GetUserDataWithFacebookLimitedLoginRequest(
    const std::string& facebookId, const std::string& facebookJWT,
    Completion<GetUserDataWithFacebookIdResponseDTO> onComplete) {
    Call(endpoints::GetUserDataWithFacebookLimitedLogin, {.facebookId = facebookId, .facebookJWT = facebookJWT},
         std::move(onComplete));
}

// The id and the token travel together in one record. Neither is tested for being empty before the
// request is made.
void NetworkController::GetUserDataWithGooglePlayGamesIdRequest(
    const std::string& googlePlayGamesId, const std::string& googlePlayGamesAuthToken,
    Completion<GetUserDataWithGooglePlayGamesIdResponseDTO> onComplete) {
    Call(endpoints::GetUserDataWithGooglePlayGamesId,
         {.googlePlayGamesId = googlePlayGamesId, .googlePlayGamesAuthToken = googlePlayGamesAuthToken},
         std::move(onComplete));
}

void NetworkController::GetUserDataWithAppleIdRequest(const std::string& appleId,
                                                      Completion<GetUserDataWithAppleIdResponseDTO> onComplete) {
    Call(endpoints::GetUserDataWithAppleId, {.appleId = appleId}, std::move(onComplete));
}

void NetworkController::GetUserDataWithGameCenterIdRequest(
    const std::string& gameCenterId, Completion<GetUserDataWithGameCenterIdResponseDTO> onComplete) {
    Call(endpoints::GetUserDataWithGameCenterId, {.gameCenterId = gameCenterId}, std::move(onComplete));
}

// Goes through Send with its own handler instead of Call, because the signature check needs the
// salt that comes inside the answer. The caller hears back once per handled response, with a
// default answer if the request fails.
void NetworkController::FbConnectRequest(const std::string& fbId, const std::string& accessToken,
                                         Completion<FbConnectResponseDTO> onComplete) {
    // onComplete is copied into the handler because the parameter is gone when the response
    // arrives later. this is captured as a plain pointer, so the controller must still exist when
    // the handler runs.
    const auto onAnswer = [this, onComplete](const HttpResponse& response) {
        std::optional<FbConnectResponseDTO> answer;
        // Accepts status 200 and nothing else: a 204 or a 500 leaves answer empty and ends in the
        // default answer below.
        if (response.status == 200) answer = json::Read<FbConnectResponseDTO>(response.body);
        // Must come after the read, since the salt is part of the body, and the test of answer
        // must come first, since an empty optional has no salt to look at. A wrong signature turns
        // success off but keeps the other fields, so callers have to look at success before using
        // them.
        if (answer && !IsSignatureValid(response, answer->salt)) answer->success = false;
        onComplete(answer.value_or(FbConnectResponseDTO{}));
    };
    Send(endpoints::FbConnect, {.fbId = fbId, .accessToken = accessToken}, {this, onAnswer});
}

void NetworkController::SetNicknameRequest(const std::string& nickname, Completion<NicknameInfoDTO> onComplete) {
    Call(endpoints::SetNickname, {.nickname = nickname}, std::move(onComplete));
}

// The text goes out in a field called payload, not text.
void NetworkController::ProfanityCheckRequest(const std::string& text, Completion<ProfanityCheckInfoDTO> onComplete) {
    Call(endpoints::ProfanityCheck, {.payload = text}, std::move(onComplete));
}

void NetworkController::SetCountryRequest(const std::string& countryCode,
                                          Completion<SetCountryResponseDTO> onComplete) {
    Call(endpoints::SetCountry, {.countryCode = countryCode}, std::move(onComplete));
}

// Level, score, nickname and country are sent as one set, so a caller that wants to change one
// must supply the others too. No comparison with earlier progress is made here: a lower level or
// score is forwarded as well.
void NetworkController::SetUserProgressRequest(int level, int highScore, const std::string& nickname,
                                               const std::string& countryCode, Completion<BaseResponseDTO> onComplete) {
    Call(endpoints::SetUserProgress,
         {.level = level, .highScore = highScore, .nickname = nickname, .countryCode = countryCode},
         std::move(onComplete));
}

// The parameter stickerId fills the record's field sticker.
void NetworkController::SetLeaderboardStickerRequest(const std::string& stickerId,
                                                     Completion<BaseResponseDTO> onComplete) {
    Call(endpoints::SetLeaderboardSticker, {.sticker = stickerId}, std::move(onComplete));
}

void NetworkController::ConvertBadgeRequest(Completion<ConvertBadgeResponseDTO> onComplete) {
    Call(endpoints::ConvertBadge, {}, std::move(onComplete));
}

// The two ids are of different kinds: the user id of the referrer and the ad id of the user. As
// both are strings, the order matters and the compiler does not guard it.
void NetworkController::AddReferralFriendRequest(const std::string& referrerUserId, const std::string& userAdId,
                                                 Completion<AddReferralFriendResponseDTO> onComplete) {
    Call(endpoints::AddReferralFriend, {.referrerUserId = referrerUserId, .userAdId = userAdId}, std::move(onComplete));
}

// Several friends can be claimed for in one request. Duplicates and an empty list are passed on
// untouched.
void NetworkController::ClaimReferralGiftsRequest(const std::vector<std::string>& claimUserIds,
                                                  Completion<ClaimReferralGiftsResponseDTO> onComplete) {
    Call(endpoints::ClaimReferralGifts, {.claimUserIds = claimUserIds}, std::move(onComplete));
}

// The empty handler means the caller gets no word of success or failure, so code must not wait for
// this request or assume that it arrived.
void NetworkController::SetIsProRequest(bool isPro) {
    Send(endpoints::SetIsPro, {.isPro = isPro}, {});
}

// The answer has no envelope, and is signed with an empty salt.
void NetworkController::GetPlayerStatsRequest(const std::string& playerId,
                                              Completion<GetPlayerStatsResponseDTO> onComplete) {
    const auto onAnswer = [this, onComplete](const HttpResponse& response) {
        // Starts as a default answer, so the completion gets a usable object on each path, with
        // playerStats empty unless the body was read.
        GetPlayerStatsResponseDTO answer;
        if (CheckResponseValid(response)) answer.playerStats = json::Read<PlayerStatsDTO>(response.body);
        // Checks the signature just when there are stats to protect. On a mismatch the stats are
        // dropped and the return code is set, so a caller can tell this case from a response that
        // failed the first check, where the code keeps its default.
        if (answer.playerStats && !IsSignatureValid(response, "")) {
            answer.playerStats.reset();
            answer.serverReturnCode = ReturnCodes::InvalidHash;
        }
        onComplete(answer);
    };
    Send(endpoints::GetPlayerStats, {.playerId = playerId}, {this, onAnswer});
}

}  // namespace tandix
