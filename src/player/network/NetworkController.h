/*
 * Declares the component through which the game talks to its backend, with one public method per
 * request and a small private pipeline behind them. Callers pass plain values and a completion;
 * typed records, salts, signatures and HTTP stay behind the private methods. Most wire types are
 * only declared ahead, so including this header does not bring in their definitions. Little state
 * is held: the last reported connectivity, a country answer, the log controller and the hooks for
 * the decision models.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/ProductTypes.h"
#include "player/network/wire/RecordsFwd.h"

namespace tandix {

// Declared without an underlying type, which means int. The full definition has to agree or it
// will not compile.
enum class HttpMethod;
struct EndpointOptions;
struct HttpRequest;
struct HttpResponse;
// Ties a path and its options to a request type and an answer type, so that Call can take both
// types from the endpoint it is given.
template <class Request, class Response>
struct Endpoint;

// The game's one client of its backend. The endpoints are listed in wire/Endpoints.h; to read an answer, include its
// header from wire/.
//
// Every request ends in exactly one call of its own completion, which may be empty. The answer's return code tells
// the outcome: -1 when nothing usable arrived, -10 when its signature is wrong. A request is never refused or queued
// for lack of a connection; callers ask IsNetworkConnected first.
class NetworkController : public Component {
public:
    // The answer is passed by reference to a temporary that Reader makes for the call. Copy
    // whatever has to outlast the completion; a kept reference or pointer would dangle.
    template <class Answer>
    using Completion = Callback<const Answer&>;

    // Carries true when verified access appears and false when it goes. Nothing is raised for the
    // state found at start, so a listener that needs it has to ask IsNetworkConnected.
    Event<bool> OnNetworkConnectivityChanged;

    // Needs the Connectivity service in place, because it reads the current status and subscribes
    // to its changes. Until it has run, OnNetworkConnectivityChanged stays silent.
    void Init();
    // True only for verified internet access.
    bool IsNetworkConnected() const;

    // Player data
    void UpdateUserDataRequest(Completion<UpdateUserDataResponseDTO> onComplete);
    void GetUserDataRequest(Completion<GetUserDataResponseDTO> onComplete);
    void DeleteUserDataRequest(Completion<BaseResponseDTO> onComplete);
    void SendGameInstallRequest(const std::string& adId, Completion<BaseResponseDTO> onComplete);
    void GetUserDataWithFacebookIdRequest(const std::string& facebookId, const std::string& facebookAccessToken,
                                          Completion<GetUserDataWithFacebookIdResponseDTO> onComplete);
    // Differs from GetUserDataWithFacebookIdRequest in the credential it takes, not in the answer
    // type, so one completion can serve both ways of signing in.
    void GetUserDataWithFacebookLimitedLoginRequest(const std::string& facebookId, const std::string& facebookJWT,
                                                    Completion<GetUserDataWithFacebookIdResponseDTO> onComplete);
    void GetUserDataWithGooglePlayGamesIdRequest(const std::string& googlePlayGamesId,
                                                 const std::string& googlePlayGamesAuthToken,
                                                 Completion<GetUserDataWithGooglePlayGamesIdResponseDTO> onComplete);
    // Takes an id alone, as the Game Center request does, while the Facebook and Google Play Games
    // requests also need a token.
    void GetUserDataWithAppleIdRequest(const std::string& appleId,
                                       Completion<GetUserDataWithAppleIdResponseDTO> onComplete);
    void GetUserDataWithGameCenterIdRequest(const std::string& gameCenterId,
                                            Completion<GetUserDataWithGameCenterIdResponseDTO> onComplete);
    void FbConnectRequest(const std::string& fbId, const std::string& accessToken,
                          Completion<FbConnectResponseDTO> onComplete);

    // Profile
    void SetNicknameRequest(const std::string& nickname, Completion<NicknameInfoDTO> onComplete);
    void ProfanityCheckRequest(const std::string& text, Completion<ProfanityCheckInfoDTO> onComplete);
    void SetCountryRequest(const std::string& countryCode, Completion<SetCountryResponseDTO> onComplete);
    // Two ints and then two strings: either pair can be swapped without a compile error, so check
    // the order at the call.
    void SetUserProgressRequest(int level, int highScore, const std::string& nickname, const std::string& countryCode,
                                Completion<BaseResponseDTO> onComplete);
    // Has no completion, so the caller does not learn whether the request succeeded.
    void SetIsProRequest(bool isPro);
    void SetLeaderboardStickerRequest(const std::string& stickerId, Completion<BaseResponseDTO> onComplete);
    void GetPlayerStatsRequest(const std::string& playerId, Completion<GetPlayerStatsResponseDTO> onComplete);
    void ConvertBadgeRequest(Completion<ConvertBadgeResponseDTO> onComplete);
    void AddReferralFriendRequest(const std::string& referrerUserId, const std::string& userAdId,
                                  Completion<AddReferralFriendResponseDTO> onComplete);
    // Takes a list, so several friends' gifts can be claimed in one request with one completion.
    void ClaimReferralGiftsRequest(const std::vector<std::string>& claimUserIds,
                                   Completion<ClaimReferralGiftsResponseDTO> onComplete);

    // Rankings
    void GetAllLeaderboardsRequest(const std::string& countryCode, const std::optional<std::string>& teamId,
                                   Completion<GetAllLeaderboardsResponseDTO> onComplete);
    void GetTournamentDataRequest(int starAmountDelta, Completion<GetTournamentResponseDTO> onComplete);
    void ClaimTournamentRewardRequest(Completion<ClaimTournamentRewardResponseDTO> onComplete);
    void ClaimStickerRewardRequest(const std::string& eventId, const std::vector<std::string>& stickerIds,
                                   Completion<ClaimStickerRewardResponseDTO> onComplete);
    // Three ints in a row, all of them star amounts. The compiler accepts them in any order, and
    // 5, 0, 2 passed as 0, 5, 2 would move the stars to another counter.
    void UpdateEventsProgressRequest(int starAmountDelta, int guildChestStarAmountDelta,
                                     int guildTournamentStarAmountDelta,
                                     Completion<UpdateEventsProgressResponseDTO> onComplete);

    // Store
    void VerifyPaymentRequest(ProductTypes productType, const std::string& productId, const std::string& currencyCode,
                              float paymentAmount, const std::string& receipt,
                              Completion<PurchaseResponseDTO> onComplete);
    void VerifySubscriptionRewardsRequest(Completion<SubscriptionVerifyRewardsResponseDTO> onComplete);
    // Shares no answer type with VerifySubscriptionRewardsRequest, so each of the two steps needs
    // its own completion.
    void ClaimSubscriptionRewardsRequest(Completion<SubscriptionClaimRewardsResponseDTO> onComplete);
    void ClaimFreeGoldRequest(Completion<ClaimFreeGoldResponseDTO> onComplete);
    void ClaimRvSkipItRequest(Completion<ClaimRvSkipItResponseDTO> onComplete);
    void GetPiggyBankTokenRequest(Completion<GetPiggyBankTokenResponseDTO> onComplete);
    void ClaimPiggyBankTokenRequest(Completion<ClaimPiggyBankTokenResponseDTO> onComplete);

    // Rewards that arrive by link
    void GetNotificationRewardRequest(const std::string& offerId,
                                      Completion<GetNotificationRewardResponseDTO> onComplete);
    // Takes an offer id just as GetNotificationRewardRequest does but answers with another record;
    // fetching and claiming are separate requests.
    void ClaimNotificationRewardRequest(const std::string& offerId,
                                        Completion<ClaimNotificationRewardResponseDTO> onComplete);
    void GetVideoAdRewardRequest(const std::string& offerId, Completion<GetVideoAdRewardResponseDTO> onComplete);
    void ClaimVideoAdRewardRequest(const std::string& offerId, Completion<ClaimVideoAdRewardResponseDTO> onComplete);
    // Unlike the two kinds of reward above, this offer has no claim method beside it.
    void GetNotificationIapRequest(const std::string& offerId, Completion<GetNotificationIapResponseDTO> onComplete);

    // Live events
    void ClaimDailyRewardRequest(int dailyRewardClaimDayIndex, Completion<ClaimDailyRewardResponseDTO> onComplete);
    void ClaimWheelOfFortuneRequest(Completion<ClaimWheelOfFortuneResponseDTO> onComplete);
    void GetBattlePassEventRequest(Completion<GetBattlePassEventResponseDTO> onComplete);
    // The index does not say which track is meant: 3 here and 3 in
    // ClaimBattlePassPremiumRewardRequest are different claims.
    void ClaimBattlePassFreeRewardRequest(int battlePassClaimFreeRewardIndex,
                                          Completion<ClaimBattlePassFreeRewardResponseDTO> onComplete);
    void ClaimBattlePassPremiumRewardRequest(int battlePassClaimPremiumRewardIndex,
                                             Completion<ClaimBattlePassPremiumRewardResponseDTO> onComplete);
    void ClaimBattlePassBonusBankRewardRequest(Completion<ClaimBattlePassBonusBankRewardResponseDTO> onComplete);
    void InformBattlePassPurchaseRequest(Completion<InformBattlePassPurchaseResponseDTO> onComplete);
    void GetEndlessTreasureEventRequest(Completion<GetEndlessTreasureEventResponseDTO> onComplete);
    void ClaimEndlessTreasureRewardRequest(int endlessTreasureClaimRewardIndex,
                                           Completion<ClaimEndlessTreasureRewardResponseDTO> onComplete);

    // Guilds
    void GetSuggestedGuildsRequest(const std::string& countryCode, Completion<GetGuildsResponseDTO> onComplete);
    void SearchAppropriateGuildsRequest(const std::string& countryCode, const std::string& searchGuildPattern,
                                        Completion<GetGuildsResponseDTO> onComplete);
    void GetGuildRequest(const std::string& guildId, Completion<GuildInfoDTO> onComplete);
    // The three ints are, in order, level requirement, badge and status, and the strings before
    // them are name, description and country. Neither group is protected from a swap by its types.
    void CreateGuildRequest(const std::string& guildName, const std::string& guildDescription,
                            const std::string& countryCode, int minLevelRequirement, int badgeId, int status,
                            Completion<GuildInfoDTO> onComplete);
    void JoinGuildRequest(const std::string& guildId, Completion<GuildInfoDTO> onComplete);
    // Answers with the same record as the two guild searches and takes a country code as they do,
    // so their completion fits here as well.
    void LeaveGuildRequest(const std::string& guildId, const std::string& countryCode,
                           Completion<GetGuildsResponseDTO> onComplete);
    // Country and badge are not among the parameters, so this call cannot change them. Status is
    // the second int here but the third in CreateGuildRequest, which matters when copying a call.
    void UpdateGuildRequest(const std::string& guildId, const std::string& guildName,
                            const std::string& guildDescription, int minLevelRequirement, int status,
                            Completion<BaseResponseDTO> onComplete);
    // The member comes first and the guild second. Demoting, kicking, accepting and rejecting keep
    // the same order, and as both ids are strings a swap would compile.
    void PromoteGuildMemberRequest(const std::string& promoteUserId, const std::string& guildId,
                                   Completion<BaseResponseDTO> onComplete);
    void DemoteGuildMemberRequest(const std::string& demoteUserId, const std::string& guildId,
                                  Completion<BaseResponseDTO> onComplete);
    void KickGuildMemberRequest(const std::string& kickUserId, const std::string& guildId,
                                Completion<BaseResponseDTO> onComplete);
    // Checks several applications in one request, where ApplyGuildRequest, AcceptApplyGuildRequest
    // and RejectApplyGuildRequest name one guild per call.
    void CheckAppliedGuildsResultsRequest(const std::vector<std::string>& appliedGuilds,
                                          Completion<CheckAppliedGuildsResponseDTO> onComplete);
    void ApplyGuildRequest(const std::string& guildId, Completion<ApplyGuildResponseDTO> onComplete);
    void AcceptApplyGuildRequest(const std::string& applyUserId, const std::string& guildId,
                                 Completion<AcceptApplyGuildResponseDTO> onComplete);
    void RejectApplyGuildRequest(const std::string& applyUserId, const std::string& guildId,
                                 Completion<RejectApplyGuildResponseDTO> onComplete);
    // The two ints match the last two of UpdateEventsProgressRequest and come in the same order.
    void GetActiveGuildEventRequest(int guildChestStarAmountDelta, int guildTournamentStarAmountDelta,
                                    Completion<GetActiveGuildEventResponseDTO> onComplete);
    void ClaimGuildStarChestRewardRequest(Completion<ClaimGuildStarChestResponseDTO> onComplete);
    void ClaimGuildTournamentRewardRequest(Completion<ClaimGuildTournamentResponseDTO> onComplete);

    // Help between team mates
    void RequestGuildHelpRequest(Completion<RequestGuildHelpResponseDTO> onComplete);
    void SendGuildHelpRequest(const std::string& requestUserId, int remainingHelpCount,
                              Completion<SendGuildHelpResponseDTO> onComplete);
    void GetWaitingHelpsRequest(Completion<GetWaitingHelpsResponseDTO> onComplete);
    void ClearWaitingHelpsRequest(const std::vector<std::string>& clearHelpIds, Completion<BaseResponseDTO> onComplete);
    // Saga help repeats the request, send, get and clear methods of guild help under its own
    // names. The answer types differ between the two sets except for clearing, where both use
    // BaseResponseDTO, so the compiler will not notice a completion given to the wrong clear
    // method.
    void RequestGuildSagaHelpRequest(Completion<RequestGuildSagaHelpResponseDTO> onComplete);
    void SendGuildSagaMapHelpRequest(const std::string& requestUserId, int remainingHelpCount,
                                     Completion<SendGuildSagaHelpResponseDTO> onComplete);
    void GetWaitingSagaHelpsRequest(Completion<GetWaitingSagaHelpsResponseDTO> onComplete);
    void ClearWaitingSagaHelpsRequest(const std::vector<std::string>& clearHelpIds,
                                      Completion<BaseResponseDTO> onComplete);
    // Takes no ids, unlike the two clear methods, so the caller cannot choose among waiting
    // entries.
    void ClaimWaitingGoldHelpRequest(Completion<BaseResponseDTO> onComplete);
    void ClaimGuildBattlePassHelpRequest(const std::string& sendUserId,
                                         Completion<ClaimGuildBattlePassHelpResponseDTO> onComplete);

    // Support and level tools
    void SendSupportLogRequest(const std::string& log, Completion<SendSupportLogResponseDTO> onComplete);
    // Another request without a completion: the game reports the result of a level and hears
    // nothing back.
    void LevelAnalyticsRequest(int levelId, int levelVersion, bool isLevelSuccess);
    void SaveEditorLevelRequest(const std::string& username, const std::vector<LevelEditorSaveDTO>& levelData,
                                Completion<BaseResponseDTO> onComplete);
    void GetEditorLevelRequest(const std::string& username, Completion<GetEditorLevelResponseDTO> onComplete);

    // Outside services. The country is looked up once; after that the completion is called at once.
    void FindCountryCode(Completion<FindCountryResponseDTO> onComplete);
    void SurveyGetAssessmentRequest(const std::string& hexUserId, const std::string& apiKey,
                                    Completion<SurveyGetAssessmentResponseDTO> onComplete);

    // Decision models. The churn probability is -1 when there is none.
    void GetLevelDesignChurnDataRequest(Callback<float> onComplete);
    // The parameters match those of ModelClients::DifficultyAfterLevel one for one, so adding or
    // moving one means changing both lists. Seven ints come first, which makes the order at the
    // call easy to get wrong.
    void GetRLDynamicDifficultyDataRequest(int level, int stars, int attempts, int timeLeft, int itemsLeft,
                                           int nextLevelItemsGiven, int nextLevelTimeGiven,
                                           const std::string& endingEvent, bool timerUsed, int freezesUsed,
                                           bool magnetUsed, int hintsUsed, float matchVelocity);

    /// The clients of the decision models, which the game sets when it wires them. Unset, nothing is asked.
    struct ModelClients {
        // An empty std::function throws when called, so it has to be tested before use.
        std::function<void(Callback<float> onComplete)> Churn;
        // Flags and counts alternate near the end, and C++ converts between them silently: a
        // freeze count of 3 put in the place of timerUsed arrives as true, and the number is lost.
        std::function<void(int level, int stars, int attempts, int timeLeft, int itemsLeft, int nextLevelItemsGiven,
                           int nextLevelTimeGiven, const std::string& endingEvent, bool timerUsed, int freezesUsed,
                           bool magnetUsed, int hintsUsed, float matchVelocity)>
            DifficultyAfterLevel;
    };
    // Both hooks start empty and can be set one by one or replaced together.
    ModelClients Models;

private:
    using AnswerHandler = Callback<const HttpResponse&>;

    // The mechanism behind the requests above; the templates are defined in EndpointCall.h.
    template <class Request, class Response>
    void Call(const Endpoint<Request, Response>& endpoint, std::type_identity_t<Request> request,
              Completion<Response> onComplete);
    // Record may differ from the endpoint's own request type, and defaults to it when a braced
    // list leaves nothing to deduce. The handler receives the raw response, so a caller that does
    // not use Reader has to do its own checks.
    template <class Request, class Response, class Record = Request>
    void Send(const Endpoint<Request, Response>& endpoint, Record request, AnswerHandler onAnswer);
    // Response is deduced from the completion. The options are read only while the handler is
    // being built.
    template <class Response>
    AnswerHandler Reader(const EndpointOptions& options, Completion<Response> onComplete);

    // Prepares the request as its endpoint asks (the short time-outs of the claims the player waits for; neither
    // signature nor session for the admin tool) and sends it.
    void Post(std::string_view path, const EndpointOptions& options, std::string body, const std::string& salt,
              AnswerHandler onAnswer);
    // The signature of the body: the request's salt and then the player's user id salt it.
    static void AddHashToRequest(HttpRequest& request, const std::string& data, const std::string& salt);
    // Also sets the server clock from the answer's date, whether or not the answer is valid.
    bool CheckResponseValid(const HttpResponse& response);
    // The salt is the one inside the answer, not the one sent with the request, so the body has to
    // be parsed before this check.
    bool IsSignatureValid(const HttpResponse& response, const std::string& salt) const;
    // Works from a purchase record that is already filled in, where VerifyPaymentRequest takes the
    // separate values; both deliver the same answer type.
    void VerifyPayment(const PurchaseRequestDTO& purchase, Completion<PurchaseResponseDTO> onComplete);
    // Sets the method, the address and the configured time-outs; headers, cookies and body are
    // left to the caller.
    static HttpRequest NewRequest(HttpMethod method, std::string url);
    static void LogToSupport(const std::string& line);

    // The state last noted for listeners, kept to tell a real change from a repeated report.
    // IsNetworkConnected does not read it but asks the service.
    bool _currentNetworkConnectionState = false;
    // Null until a country answer has been stored. A shared_ptr can be held while the record type
    // is only declared; the full type is needed where the object is created.
    std::shared_ptr<const FindCountryResponseDTO> _findCountryResponseDTO;
    ZundLogController _logController{ZundLogLevels::Log, "NetworkController"};
};

}  // namespace tandix
