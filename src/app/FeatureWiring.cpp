/*
 * Connects the player record, the network connection and the social logins to the features above
 * them by assigning function hooks. A call runs from the lower layer through its hook to the
 * controller found in the registry at that moment, and the result comes back as a return value or
 * through a callback. WirePlayerToFeatures needs the record and the connection to exist already,
 * since it writes into both; the social hooks live in a global instead. The hooks are plain
 * assignments, so wiring again replaces the earlier ones.
 */
#include "app/FeatureWiring.h"

#include "ads/models/ChurnController.h"
#include "core/ControllerManager.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "economy/rewards/RewardController.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "gameplay/level/DynamicDifficultyController.h"
#include "guild/GuildController.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/daily_challenge/TrophyController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/UserDataRecords.h"
#include "player/record/UserController.h"
#include "player/social/SocialConnection.h"
#include "ui/account/SwitchAccountPopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// Each hook asks the registry at the time of the call, as the record did when it called the feature itself.

void WireUserRecord(UserController::FeatureHooks& features) {
    // The return value says whether an answer will come: false means the player is in no guild and
    // onLeft is not called, true means the request was made and onLeft gets its code. The wrapper
    // keeps the caller's owner and drops the list of guilds that the controller also passes.
    features.LeaveGuild = [](const std::string& guildId, Callback<ReturnCodes> onLeft) {
        GuildController& guilds = *Controllers().GuildController;
        if (!guilds.IsUserJoinedGuild()) return false;
        guilds.LeaveGuild(
            guildId, {onLeft.GetOwner(), [onLeft](ReturnCodes code, const auto& /*otherGuilds*/) { onLeft(code); }});
        return true;
    };
    features.PiggyBankCapacity = [](PiggyBankUpgradeTiers tier) {
        return Controllers().PiggyBankController->GetAppropriatePiggyBankUnlockMaxGold(tier);
    };
    features.SeasonalPointsRequired = [](int index) {
        return Controllers().SeasonalEventController->GetMatchScoreReq(index);
    };
    features.SeasonalReward = [](int index) { return Controllers().SeasonalEventController->GetReward(index); };
    features.GrantSeasonalReward = [](const std::string& name, const SeasonalEventReward& reward, bool doubled) {
        Controllers().RewardController->ClaimSeasonalEventReward(name, reward, doubled);
    };
    features.AddedDifficulty = [] { return Controllers().TreasureQuest->GetDifficulty(); };
    features.TookServerCopy = [](const UserDataServerResponseDTO& userData) {
        // A controller is told only when the server copy carries its own records; a copy without
        // them leaves that controller alone.
        if (userData.monthChallengeRecords) Controllers().DailyChallengeController->OnUserDataLoaded();
        if (userData.trophyRecords) Controllers().TrophyController->OnUserDataLoaded();
    };
}

// Turns the model's answer into one number, with -1 standing for no usable prediction. An "ok"
// answer with one row gives that row's probability. An "ok" answer with none or two rows gives -1
// without a log line, whereas a null answer, another status or an absent result gives -1 and logs
// an error.
float ChurnProbability(const ChurnController::ChurnModelData* answer) {
    constexpr float Unknown = -1;
    if (answer && answer->status == "ok" && answer->result) {
        return answer->result->size() == 1 ? answer->result->front().L4_churn_prob : Unknown;
    }
    // Each argument guards against a null answer by itself, because this branch is also reached
    // when there is no answer at all.
    Log::Error("Churn data model response was not valid, status: {}, result: {}", answer ? answer->status : "",
               answer && answer->result ? json::Write(*answer->result) : "");
    return Unknown;
}

void WireModels(NetworkController& network) {
    // The subscription is the connection's, which lasts as long as these hooks.
    network.Models.Churn = [network = &network](Callback<float> onComplete) {
        ChurnController* churn = Controllers().ChurnController;
        // The handler has to remove itself, but its subscription exists only once Add has
        // returned. The shared pointer lets the handler hold a place that is filled in afterwards.
        const auto subscription = std::make_shared<Subscription>();
        *subscription = churn->OnResponseProcessed.Add(
            network, [churn, subscription, onComplete](const ChurnController::ChurnModelData* answer) {
                // Makes the handler serve a single response, so a later one cannot complete the
                // same call again.
                churn->OnResponseProcessed.Remove(*subscription);
                onComplete(ChurnProbability(answer));
            });
        // Sent after subscribing; otherwise an answer that came at once would find no handler.
        churn->SendRequest();
    };
    network.Models.DifficultyAfterLevel = [](int level, int stars, int attempts, int timeLeft, int itemsLeft,
                                             int nextLevelItemsGiven, int nextLevelTimeGiven,
                                             const std::string& endingEvent, bool timerUsed, int freezesUsed,
                                             bool magnetUsed, int hintsUsed, float matchVelocity) {
        // The arguments go on in the order they came. Many neighbours are plain ints, so swapping
        // two of them would still compile.
        Controllers().DynamicDifficultyController->SendRequestForLevelComplete(
            level, stars, attempts, timeLeft, itemsLeft, nextLevelItemsGiven, nextLevelTimeGiven, endingEvent,
            timerUsed, freezesUsed, magnetUsed, hintsUsed, matchVelocity);
    };
}

void WireSocialConnection(SocialConnectionHooks& hooks) {
    hooks.OfferAccountSwitch = [](const AccountSwitchOffer& offer) {
        // The offer is copied into the arguments because the popup is shown from a callback, when
        // the referenced offer may no longer exist.
        SwitchAccountPopupArgs args;
        args.SwitchNickname = offer.nickname;
        args.SwitchLevel = offer.level;
        args.OnSwitchAccount = offer.onSwitch;
        args.OnNotSwitchAccount = offer.onNotSwitch;

        PopupController* popups = Controllers().PopupController;
        // The open popup is closed first and the account switch popup is shown from the close
        // callback, so the two do not overlap.
        popups->CloseActivePopup(false, {popups, [popups, args] { popups->ShowSwitchAccountPopup(args); }});
    };
}

}  // namespace

void WirePlayerToFeatures(ControllerManager& registry) {
    WireUserRecord(registry.UserController->Features);
    WireModels(*registry.NetworkController);
    WireSocialConnection(Global<SocialConnectionHooks>());
}

}  // namespace tandix
