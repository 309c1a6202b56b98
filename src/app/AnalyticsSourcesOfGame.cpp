/*
 * Plugs small functions into the shared `AnalyticsSources`, so that analytics can ask about the
 * player and the features without knowing their controllers. `FillAnalyticsSources` passes the set
 * from `Sources()` first to `FillPlayerRecord`, then to `FillFeatures`. The lambdas capture
 * nothing, and those that need a controller look it up through `Controllers()` when they are
 * called. Filling therefore needs no registry yet, but asking such a question before one exists
 * throws `FatalError`. Most sources only read; a few setters let the trackers write back into the
 * player's record.
 */
#include "app/AnalyticsSourcesOfGame.h"

#include "analytics/AnalyticsSources.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "economy/purchase/PurchaseController.h"
#include "guild/GuildController.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/ChallengeRecords.h"
#include "player/network/wire/ProductTypes.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/ChurnDataModelDTO.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"
#include "ranking/pro_pass/ProPassController.h"
#include "ranking/tournament/TournamentController.h"

namespace tandix {
namespace {

// Looks the controller up on each call instead of keeping the reference, so an answer comes from
// whichever registry is in charge at that moment.
UserController& User() {
    return *Controllers().UserController;
}

void FillPlayerRecord(AnalyticsSources& sources) {
    // The return type is spelled out because a lambda would otherwise deduce a plain value, and
    // subscribers need the controller's own event, not a copy of it.
    sources.userDataLoaded = []() -> Event<>& { return User().OnUserDataLoaded; };
    sources.isUserDataLoaded = [] { return User().IsUserDataLoaded; };
    sources.isFirebaseAvailable = [] { return User().IsFirebaseAvailable; };
    sources.profileSticker = [] { return User().GetProfileSticker(); };
    sources.countryCode = [] { return User().GetCountryCode(); };
    sources.setUserLevel = [](int level) { User().SetUserLevel(level); };
    sources.adBreaksOffered = [] { return User().GetTimesPlayerGivenAdBreakOption(); };
    sources.adBreaksTaken = [] { return User().GetTimesPlayerOptedInToAdBreak(); };
    sources.guildId = [] { return User().GetGuildData().guildId; };
    sources.tournamentLeagueRank = [] { return User().GetTournamentLeagueRank(); };
    sources.tournamentId = [] { return User().GetTournamentData().tournamentBaseId; };
    sources.seasonalBoosterActivations = [] {
        // The progress pointer can be null, and that counts as 0 activations.
        const SeasonalEventProgressDTO* progress = User().GetSeasonalEventProgress();
        return progress ? progress->boosterActivations : 0;
    };
    sources.isUsingChurnLevelDesign = [] { return User().IsUsingChurnLevelDesignData(); };
    sources.isSignupEventSent = [] { return User().GetIsSignupEventSent(); };
    sources.setSignupEventSent = [] { User().SetIsSignupEventSent(); };
    // Gives out a callback bound to the `UserController` found when the source is asked. Unlike
    // the setters below, the callback does not look the controller up again when the text arrives,
    // so that controller has to live until then.
    sources.keepIdfa = [] {
        return AnalyticsSources::TextCallback{Controllers().UserController, &UserController::SetIDFA};
    };
    sources.keepGoogleAdId = [] {
        return AnalyticsSources::TextCallback{Controllers().UserController, &UserController::SetGoogleAdId};
    };
    sources.keepAdId = [] {
        return AnalyticsSources::TextCallback{Controllers().UserController, &UserController::SetAdId};
    };
    sources.setGoogleAppSetId = [](const std::string& id) { User().SetGoogleAppSetId(id); };
    sources.setTrackerType = [](const std::string& type) { User().SetTrackerType(type); };
    sources.setReferrerUserId = [](const std::string& id) { User().SetReferrerUserId(id); };
}

void FillFeatures(AnalyticsSources& sources) {
    // Returned by reference for the same reason as `userDataLoaded`: handlers must be added to the
    // event that the controller raises.
    sources.purchaseSucceeded = []() -> AnalyticsSources::PurchaseSucceeded& {
        return Controllers().PurchaseController->OnPurchaseItemSucceed;
    };
    sources.purchaseFailed = []() -> Event<PurchaseFailureReason>& {
        return Controllers().PurchaseController->OnPurchaseItemFailed;
    };
    sources.productName = [](ProductTypes type) { return ToString(type); };
    sources.hasProPass = [] { return Controllers().ProPassController->HasProPass(); };
    sources.proPassCount = [] { return Controllers().ProPassController->GetProPassCount(); };
    sources.proBadgeUses = [] { return Controllers().ProPassController->GetProBadgeUses(); };
    sources.tournamentRank = [] { return Controllers().TournamentController->GetUserRank(); };
    sources.tournamentStars = [] { return Controllers().TournamentController->GetUserStars(); };
    sources.isInTeam = [] { return Controllers().GuildController->IsUserJoinedGuild(); };
    sources.isNetworkConnected = [] { return Controllers().NetworkController->IsNetworkConnected(); };
    sources.isSyncInitialized = [] { return Controllers().SyncController->IsInitialized(); };
    sources.isSeasonalEventActive = [] { return Controllers().SeasonalEventController->IsEventActive(); };
    sources.seasonalBoosterMultiplier = [] { return Controllers().SeasonalEventController->GetCurrentRVBoosterMult(); };
    // Reads through the config's record pointer at each call, so a remote value applied later by
    // the `churn_data_model` key is seen here. The record must have been created first.
    sources.usesChurnModel = [] { return Controllers().ConfigController->ChurnDataModelConfig->useChurnModel; };
    sources.challengeId = [](const DateTime& date) {
        return Controllers().DailyChallengeController->GetChallengeID(date);
    };
    sources.challengeAttempts = [](const DateTime& date) {
        // A day without a record gives a null pointer and is reported as 0 attempts.
        const DayChallengeRecord* day = Controllers().DailyChallengeController->GetDayRecord(date);
        return day ? day->attempts : 0;
    };
}

}  // namespace

// The two parts assign different fields, so their order does not matter, and a second call merely
// assigns the same functions again.
void FillAnalyticsSources() {
    AnalyticsSources& sources = Sources();
    FillPlayerRecord(sources);
    FillFeatures(sources);
}

}  // namespace tandix
