/*
 * Ties each backend path, at compile time, to the record it sends, the record it answers with and
 * the ways its call departs from the default. A caller picks a constant from the endpoints
 * namespace; the constant's type gives Request and Response, and its options steer host, proof,
 * timeouts, signature check and logging. Endpoint uses the two record types only as aliases, so
 * forward declarations are enough here, and the full records are needed only where a call is built
 * or read. An entry that gives just a path takes every default.
 */
#pragma once

#include <string_view>

#include "player/network/wire/RecordsFwd.h"

namespace tandix {

// How an endpoint departs from the rule: a salted, signed POST with the session cookie, and a signed answer.
struct EndpointOptions {
    // Only IsTestPurchase goes to Payment. The path alone does not decide this, since
    // VerifyPayment also begins with "/payment" and stays on Backend.
    enum class Host { Backend, Payment };
    // FbConnect is the one entry with Signature, and the two level editor entries are the ones
    // with AdminKey; the rest use the default.
    enum class Proof { SignatureAndSession, Signature, AdminKey };

    // The order of these members matters: the entries below use designated initializers, which C++
    // accepts only in declaration order. Moving verified behind movesGoods, for example, would
    // stop VerifyPayment from compiling.
    Host host = Host::Backend;
    Proof proof = Proof::SignatureAndSession;
    // False only for SendSupportLog. The salt itself travels as a field of BaseRequestDTO.
    bool salted = true;
    // In this table it is set only on entries that also set movesGoods, but not the other way
    // round: ClaimFreeGold moves goods and keeps the normal timeouts.
    bool shortTimeouts = false;    // for claims, which the player waits for
    // Concerns the answer only. Setting it to false does not change how the request is proved,
    // which is up to proof.
    bool verified = true;          // the client compares the answer's signature
    // Set only for UpdateUserData, the call that needs its deltas told apart when it is repeated.
    bool namesSync = false;        // carries SyncIdHeader
    bool movesGoods = false;       // grants or charges goods, or records a grant that a player's device pays
    // A view that owns no text, so it must point at something that outlives the endpoint. The
    // string literals used below last as long as the program.
    std::string_view logPrefix{};  // when set, the answer goes to the support log behind this text
};

// A path of the backend and the records that travel on it. The client and the local backend share this table.
template <class RequestRecord, class ResponseRecord>
struct Endpoint {
    using Request = RequestRecord;
    using Response = ResponseRecord;

    // Tidying the double slash would give a different string from the one both ends share. Like
    // logPrefix, this view owns nothing and relies on literals.
    std::string_view path;  // exactly as sent: some begin with two slashes
    EndpointOptions options{};
};

// This name, the sync header and the cookie name are part of the protocol, so both ends have to
// change together.
inline constexpr std::string_view SignatureHeader = "hash";
// The same until a sync is acknowledged, so that the backend can tell deltas it has already applied.
inline constexpr std::string_view SyncIdHeader = "sync-id";
inline constexpr std::string_view SessionCookie = "__session";

namespace endpoints {

using Host = EndpointOptions::Host;
using Proof = EndpointOptions::Proof;

// Player data
inline constexpr Endpoint<UpdateUserDataRequestDTO, UpdateUserDataResponseDTO> UpdateUserData{
    "/appV2/updateUserData", {.namesSync = true, .movesGoods = true}};
inline constexpr Endpoint<GetUserDataRequestDTO, GetUserDataResponseDTO> GetUserData{"/appV2/getUserData"};
// Takes the same request type as GetUserData, so only the path tells reading from deleting. The
// answer is the bare envelope.
inline constexpr Endpoint<GetUserDataRequestDTO, BaseResponseDTO> DeleteUserData{"/appV2/deleteUserData"};
inline constexpr Endpoint<SendGameInstallRequestDTO, BaseResponseDTO> SendGameInstall{"/appV2/sendGameInstallRequest"};
inline constexpr Endpoint<GetUserDataWithFacebookIdRequestDTO, GetUserDataWithFacebookIdResponseDTO>
    GetUserDataWithFacebookId{"/appV2/getUserDataWithFacebookId"};
// Answers with the same record as GetUserDataWithFacebookId, so one piece of code can read both,
// while the Google, Apple and Game Center lookups each have a response type of their own.
inline constexpr Endpoint<GetUserDataWithFacebookLimitedLoginRequestDTO, GetUserDataWithFacebookIdResponseDTO>
    GetUserDataWithFacebookLimitedLogin{"/appV2/getUserDataWithFacebookLimitedLogin"};
inline constexpr Endpoint<GetUserDataWithGooglePlayGamesIdRequestDTO, GetUserDataWithGooglePlayGamesIdResponseDTO>
    GetUserDataWithGooglePlayGamesId{"/appV2/getUserDataWithGooglePlayGamesId"};
inline constexpr Endpoint<GetUserDataWithAppleIdRequestDTO, GetUserDataWithAppleIdResponseDTO> GetUserDataWithAppleId{
    "/appV2/getUserDataWithAppleId"};
inline constexpr Endpoint<GetUserDataWithGameCenterIdRequestDTO, GetUserDataWithGameCenterIdResponseDTO>
    GetUserDataWithGameCenterId{"/appV2/getUserDataWithGameCenterId"};
// Proved by the signature alone, so unlike the lookups above it does not depend on a session
// cookie.
inline constexpr Endpoint<FbConnectRequestDTO, FbConnectResponseDTO> FbConnect{"/fbConnect",
                                                                               {.proof = Proof::Signature}};

// Profile
inline constexpr Endpoint<SetNicknameRequestDTO, NicknameInfoDTO> SetNickname{"/app/setUserNickname"};
inline constexpr Endpoint<ProfanityCheckRequestDTO, ProfanityCheckInfoDTO> ProfanityCheck{"/app/profanityCheck"};
inline constexpr Endpoint<SetCountryRequestDTO, SetCountryResponseDTO> SetCountry{"/app/setUserCountryCode"};
inline constexpr Endpoint<LevelCompleteRequestDTO, BaseResponseDTO> SetUserProgress{"/app/setUserProgress"};
// The answer is logged behind this prefix but its signature is not compared, so the two options
// are independent of each other.
inline constexpr Endpoint<SetIsProDTO, BaseResponseDTO> SetIsPro{
    "/app/setUserIsPro", {.verified = false, .logPrefix = "Set Is Pro HTTP Response: "}};
// Shares the double slash with GetPlayerStats, ConvertBadge and ClaimStickerReward; other "/app"
// entries have a single one.
inline constexpr Endpoint<SetLeaderboardStickerRequestDTO, BaseResponseDTO> SetLeaderboardSticker{
    "//app/setLeaderboardSticker", {.logPrefix = "SetLeaderboardSticker HTTP Response: "}};
inline constexpr Endpoint<GetPlayerStatsRequestDTO, GetPlayerStatsResponseDTO> GetPlayerStats{
    "//app/getPlayerStats", {.logPrefix = "GetPlayerStats HTTP Response: "}};
// BaseRequestDTO holds only the salt, so the body does not say which player is asking; that is
// left to the session sent with the default proof. The same goes for the other entries that take a
// plain BaseRequestDTO.
inline constexpr Endpoint<BaseRequestDTO, ConvertBadgeResponseDTO> ConvertBadge{
    "//app/convertProBadge", {.logPrefix = "Convert Badge HTTP Response: "}};
inline constexpr Endpoint<AddReferralFriendRequestDTO, AddReferralFriendResponseDTO> AddReferralFriend{
    "/referral/addReferralFriend", {.movesGoods = true}};
inline constexpr Endpoint<ClaimReferralGiftsRequestDTO, ClaimReferralGiftsResponseDTO> ClaimReferralGifts{
    "/referral/claimReferralGifts", {.movesGoods = true}};

// Rankings
inline constexpr Endpoint<GetAllLeaderboardsRequestDTO, GetAllLeaderboardsResponseDTO> GetAllLeaderboards{
    "/app/getAllUserAndTeamAndFriendLeaderboards"};
inline constexpr Endpoint<GetTournamentRequestDTO, GetTournamentResponseDTO> GetTournamentData{
    "/app/getTournamentData"};
// Looking at the tournament and taking its reward are separate calls, and only this one is marked
// as moving goods.
inline constexpr Endpoint<BaseRequestDTO, ClaimTournamentRewardResponseDTO> ClaimTournamentReward{
    "/app/claimTournamentReward", {.movesGoods = true, .logPrefix = "Claim Tournament Reward HTTP Response: "}};
// The path says claimLeaderboard, not sticker, so look for this call in server logs under that
// name.
inline constexpr Endpoint<ClaimStickerRewardRequestDTO, ClaimStickerRewardResponseDTO> ClaimStickerReward{
    "//app/claimLeaderboard", {.movesGoods = true, .logPrefix = "Claim Sticker Reward HTTP Response: "}};
inline constexpr Endpoint<UpdateEventsProgressRequestDTO, UpdateEventsProgressResponseDTO> UpdateEventsProgress{
    "/appV2/updateEventsProgress"};

// Store
inline constexpr Endpoint<PurchaseRequestDTO, TestPurchaseRequestDTO> IsTestPurchase{
    "/paymentNew/isTestPurchase", {.host = Host::Payment, .verified = false}};
// Sends the same record as IsTestPurchase, but to the other host, and unlike that check it is
// marked as moving goods.
inline constexpr Endpoint<PurchaseRequestDTO, PurchaseResponseDTO> VerifyPayment{
    "/payment/verifyPayment", {.verified = false, .movesGoods = true}};
inline constexpr Endpoint<BaseRequestDTO, SubscriptionVerifyRewardsResponseDTO> VerifySubscriptionRewards{
    "/app/verifySubscriptionRewards"};
// Partner of VerifySubscriptionRewards, which takes the same empty request but is not marked as
// moving goods.
inline constexpr Endpoint<BaseRequestDTO, SubscriptionClaimRewardsResponseDTO> ClaimSubscriptionRewards{
    "/app/claimSubscriptionRewards", {.movesGoods = true}};
inline constexpr Endpoint<BaseRequestDTO, ClaimFreeGoldResponseDTO> ClaimFreeGold{"/app/claimFreeGold",
                                                                                  {.movesGoods = true}};
inline constexpr Endpoint<BaseRequestDTO, ClaimRvSkipItResponseDTO> ClaimRvSkipIt{"/app/claimRvSkipIt"};
inline constexpr Endpoint<BaseRequestDTO, GetPiggyBankTokenResponseDTO> GetPiggyBankToken{"/app/getPiggyBankToken",
                                                                                          {.verified = false}};
// GetPiggyBankToken and this call both skip the signature check on the answer; only the claim is
// marked as moving goods.
inline constexpr Endpoint<BaseRequestDTO, ClaimPiggyBankTokenResponseDTO> ClaimPiggyBankToken{
    "/app/claimPiggyBankToken", {.verified = false, .movesGoods = true}};

// Rewards that arrive by link
inline constexpr Endpoint<GetNotificationRewardRequestDTO, GetNotificationRewardResponseDTO> GetNotificationReward{
    "/app/getNotificationReward", {.verified = false}};
// Follows the pattern of this group: a get entry without movesGoods, and a claim entry with it.
// None of the group's answers has its signature compared.
inline constexpr Endpoint<ClaimNotificationRewardRequestDTO, ClaimNotificationRewardResponseDTO>
    ClaimNotificationReward{"/app/claimNotificationReward", {.verified = false, .movesGoods = true}};
inline constexpr Endpoint<GetVideoAdRewardRequestDTO, GetVideoAdRewardResponseDTO> GetVideoAdReward{
    "/app/getVideoAdReward", {.verified = false}};
inline constexpr Endpoint<ClaimVideoAdRewardRequestDTO, ClaimVideoAdRewardResponseDTO> ClaimVideoAdReward{
    "/app/claimVideoAdReward", {.verified = false, .movesGoods = true}};
// The only entry of this group without a claim partner in the table.
inline constexpr Endpoint<GetNotificationIapRequestDTO, GetNotificationIapResponseDTO> GetNotificationIap{
    "/app/getNotificationIap", {.verified = false}};

// Live events
inline constexpr Endpoint<ClaimDailyRewardRequestDTO, ClaimDailyRewardResponseDTO> ClaimDailyReward{
    "/appV2/claimDailyReward", {.shortTimeouts = true, .movesGoods = true}};
inline constexpr Endpoint<ClaimWheelOfFortuneRequestDTO, ClaimWheelOfFortuneResponseDTO> ClaimWheelOfFortune{
    "/appV2/claimWheelOfFortune", {.shortTimeouts = true, .movesGoods = true}};
// Reading the event keeps the normal timeouts; the claims below are the ones that shorten them.
inline constexpr Endpoint<GetBattlePassEventRequestDTO, GetBattlePassEventResponseDTO> GetBattlePassEvent{
    "/battlePass/getBattlePassEvent"};
inline constexpr Endpoint<ClaimBattlePassFreeRewardRequestDTO, ClaimBattlePassFreeRewardResponseDTO>
    ClaimBattlePassFreeReward{"/battlePass/claimBattlePassFreeReward", {.shortTimeouts = true, .movesGoods = true}};
// Free, premium and bonus bank rewards have separate paths and record types, so a field added for
// one does not reach the others.
inline constexpr Endpoint<ClaimBattlePassPremiumRewardRequestDTO, ClaimBattlePassPremiumRewardResponseDTO>
    ClaimBattlePassPremiumReward{"/battlePass/claimBattlePassPremiumReward",
                                 {.shortTimeouts = true, .movesGoods = true}};
inline constexpr Endpoint<ClaimBattlePassBonusBankRewardRequestDTO, ClaimBattlePassBonusBankRewardResponseDTO>
    ClaimBattlePassBonusBankReward{"/battlePass/claimBattlePassBonusBankReward",
                                   {.shortTimeouts = true, .movesGoods = true}};
// Not named a claim, but treated like one: short timeouts, and marked as moving goods.
inline constexpr Endpoint<InformBattlePassPurchaseRequestDTO, InformBattlePassPurchaseResponseDTO>
    InformBattlePassPurchase{"/battlePass/informBattlePassPurchase", {.shortTimeouts = true, .movesGoods = true}};
inline constexpr Endpoint<GetEndlessTreasureEventRequestDTO, GetEndlessTreasureEventResponseDTO>
    GetEndlessTreasureEvent{"/endlessTreasure/getEndlessTreasureEvent"};
inline constexpr Endpoint<ClaimEndlessTreasureRewardRequestDTO, ClaimEndlessTreasureRewardResponseDTO>
    ClaimEndlessTreasureReward{"/endlessTreasure/claimEndlessTreasureReward",
                               {.shortTimeouts = true, .movesGoods = true}};

// Guilds
inline constexpr Endpoint<GetSuggestedGuildsRequestDTO, GetGuildsResponseDTO> GetSuggestedGuilds{
    "/guild/getSuggestedGuilds"};
// Shares GetGuildsResponseDTO with GetSuggestedGuilds and LeaveGuild, so a change to that record
// touches all three.
inline constexpr Endpoint<SearchAppropriateGuildsRequestDTO, GetGuildsResponseDTO> SearchAppropriateGuilds{
    "/guild/searchAppropriateGuilds"};
inline constexpr Endpoint<GetGuildRequestDTO, GuildInfoDTO> GetGuild{"/guild/getGuild"};
// Creating and joining answer with the same GuildInfoDTO as GetGuild, so the caller gets the guild
// without a second call. Both are marked as moving goods, while leaving is not.
inline constexpr Endpoint<CreateGuildRequestDTO, GuildInfoDTO> CreateGuild{"/guild/createGuild", {.movesGoods = true}};
inline constexpr Endpoint<JoinGuildRequestDTO, GuildInfoDTO> JoinGuild{"/guild/joinGuild", {.movesGoods = true}};
inline constexpr Endpoint<LeaveGuildRequestDTO, GetGuildsResponseDTO> LeaveGuild{"/guild/leaveGuild"};
inline constexpr Endpoint<UpdateGuildRequestDTO, BaseResponseDTO> UpdateGuild{"/guild/updateGuild"};
// Like demoting and kicking, this answers with the bare envelope: serverReturnCode tells whether
// it worked, and the changed member list has to come from another call such as GetGuild.
inline constexpr Endpoint<PromoteGuildMemberRequestDTO, BaseResponseDTO> PromoteGuildMember{
    "/guild/promoteGuildMember"};
inline constexpr Endpoint<DemoteGuildMemberRequestDTO, BaseResponseDTO> DemoteGuildMember{"/guild/demoteGuildMember"};
inline constexpr Endpoint<KickGuildMemberRequestDTO, BaseResponseDTO> KickGuildMember{"/guild/kickGuildMember"};
inline constexpr Endpoint<CheckAppliedGuildsRequestDTO, CheckAppliedGuildsResponseDTO> CheckAppliedGuildsResults{
    "/guild/checkAppliedGuildsResults"};
inline constexpr Endpoint<ApplyGuildRequestDTO, ApplyGuildResponseDTO> ApplyGuild{"/guild/applyGuild"};
inline constexpr Endpoint<AcceptApplyGuildRequestDTO, AcceptApplyGuildResponseDTO> AcceptApplyGuild{
    "/guild/acceptApplyGuild"};
inline constexpr Endpoint<RejectApplyGuildRequestDTO, RejectApplyGuildResponseDTO> RejectApplyGuild{
    "/guild/rejectApplyGuild"};
// More than a read: its request also reports stars gained since the last report, one amount for
// each event kind.
inline constexpr Endpoint<GetActiveGuildEventRequestDTO, GetActiveGuildEventResponseDTO> GetActiveGuildEvent{
    "/guild/getActiveGuildEvent"};
// Guild claims keep the normal timeouts, unlike the claims under live events.
inline constexpr Endpoint<ClaimGuildStarChestRequestDTO, ClaimGuildStarChestResponseDTO> ClaimGuildStarChestReward{
    "/guild/claimGuildStarChestReward", {.movesGoods = true}};
inline constexpr Endpoint<ClaimGuildTournamentRequestDTO, ClaimGuildTournamentResponseDTO> ClaimGuildTournamentReward{
    "/guild/claimGuildTournamentReward", {.movesGoods = true}};

// Help between team mates
inline constexpr Endpoint<BaseRequestDTO, RequestGuildHelpResponseDTO> RequestGuildHelp{"/guild/requestGuildHelp"};
inline constexpr Endpoint<SendGuildHelpRequestDTO, SendGuildHelpResponseDTO> SendGuildHelp{"/guild/sendGuildHelp",
                                                                                           {.movesGoods = true}};
inline constexpr Endpoint<BaseRequestDTO, GetWaitingHelpsResponseDTO> GetWaitingHelps{"/app/getWaitingHelps"};
// The answer has no field for amounts, so whatever is to be credited must be read with
// GetWaitingHelps before this call.
inline constexpr Endpoint<ClearWaitingHelpsRequestDTO, BaseResponseDTO> ClearWaitingHelps{"/app/clearWaitingHelps",
                                                                                          {.movesGoods = true}};
inline constexpr Endpoint<BaseRequestDTO, RequestGuildSagaHelpResponseDTO> RequestGuildSagaHelp{
    "/guild/requestGuildSagaHelp"};
// Reuses the request of SendGuildHelp, so only the path tells the two kinds of help apart. The
// constant says SagaMap where the path says Saga.
inline constexpr Endpoint<SendGuildHelpRequestDTO, SendGuildSagaHelpResponseDTO> SendGuildSagaMapHelp{
    "/guild/sendGuildSagaHelp"};
inline constexpr Endpoint<BaseRequestDTO, GetWaitingSagaHelpsResponseDTO> GetWaitingSagaHelps{
    "/app/getWaitingSagaHelps"};
inline constexpr Endpoint<ClearWaitingHelpsRequestDTO, BaseResponseDTO> ClearWaitingSagaHelps{
    "/app/clearWaitingSagaHelps", {.movesGoods = true}};
inline constexpr Endpoint<BaseRequestDTO, BaseResponseDTO> ClaimWaitingGoldHelp{"/app/claimWaitingGoldHelp",
                                                                                {.movesGoods = true}};
inline constexpr Endpoint<ClaimGuildBattlePassHelpRequestDTO, ClaimGuildBattlePassHelpResponseDTO>
    ClaimGuildBattlePassHelp{"/guild/claimGuildBattlePassHelp", {.movesGoods = true}};

// Support and level tools
inline constexpr Endpoint<SendSupportLogRequestDTO, SendSupportLogResponseDTO> SendSupportLog{
    "/helpshiftApp/supportLog", {.salted = false, .verified = false}};
// Still salted and signed like any default request; only the comparison of the answer's signature
// is dropped.
inline constexpr Endpoint<LevelAnalyticsDTO, BaseResponseDTO> LevelAnalytics{"/app/levelAnalytics",
                                                                             {.verified = false}};
inline constexpr Endpoint<SaveEditorLevelRequestDTO, BaseResponseDTO> SaveEditorLevel{
    "/adminPanel/saveEditorLevels", {.proof = Proof::AdminKey, .verified = false}};
// Sends the same record type as SaveEditorLevel, so a change made for saving also changes what a
// read sends.
inline constexpr Endpoint<SaveEditorLevelRequestDTO, GetEditorLevelResponseDTO> GetEditorLevel{
    "/adminPanel/getEditorLevels", {.proof = Proof::AdminKey, .verified = false}};

// Outside services, which know neither the envelope nor the signature
inline constexpr std::string_view GeolocationPath = "/json/";
// A plain path rather than an Endpoint, as with GeolocationPath, so no record types or options
// come with it and the caller has to supply host and format.
inline constexpr std::string_view SurveyStatusPath = "/v1/assessment/user/status";

}  // namespace endpoints
}  // namespace tandix
