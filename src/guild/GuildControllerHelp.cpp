// Lives and gifts between team mates, and the bookkeeping that feeds the team's two timed events with stars.

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "analytics/AnalyticsController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/time/TimeController.h"
#include "guild/GuildController.h"
#include "guild/star_chest/GuildStarChestController.h"
#include "guild/tournament/GuildTournamentController.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/RankingRecords.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

// The stored end of a window, from the seconds that the answer says are left of it.
int EndIn(int seconds) {
    return ServerNow() + std::max(0, seconds);
}

bool IsTransportFailure(ReturnCodes code) {
    return code == ReturnCodes::InternalServerError || code == ReturnCodes::InvalidHash;
}

bool IsInStarTournament() {
    const TournamentDataDTO& tournament = Player().GetTournamentData();
    return !tournament.tournamentBaseId.empty() && !tournament.tournamentGroupId.empty();
}

void ReportLargeUpdate(const char* name, int delta) {
    if (delta <= GuildController::LargeScoreUpdate) return;
    WexaAnalytics::DebugEvent(name, AnalyticsData{{"userID", Player().GetUserId()}, {"score", delta}});
}

}  // namespace

// ---- Help

int GuildController::GetRemainingTimestampToNextRequestGuildHelp() const {
    return SecondsUntil(Player().GetGuildHelpNextRequestTimestamp());
}

bool GuildController::IsRequestGuildHelpAvailable() const {
    return GetRemainingTimestampToNextRequestGuildHelp() == 0;
}

void GuildController::RequestGuildHelp(Callback<ReturnCodes> onRequestGuildHelp) {
    if (!IsRequestGuildHelpAvailable()) return;
    _onRequestGuildHelp = std::move(onRequestGuildHelp);
    Controllers().NetworkController->RequestGuildHelpRequest({this, &GuildController::OnRequestGuildHelpComplete});
}

void GuildController::OnRequestGuildHelpComplete(const RequestGuildHelpResponseDTO& answer) {
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnRequestGuildHelpRequestComplete Code -> {}", static_cast<int>(code)));
    if (code == ReturnCodes::AlreadyRequestHelp) {
        Player().SetIsWaitingHelp(true);
        Player().SetGuildHelpNextRequestTimestamp(EndIn(answer.guildHelpRemainingRequestTimestamp));
    } else if (code == ReturnCodes::OK) {
        Controllers().AnalyticsController->Social("request_lives");
        Player().SetIsWaitingHelp(true);
        Player().SetGuildHelpNextRequestTimestamp(
            Controllers().TimeController->AddMinutesToCurrentTimestamp(HelpCooldownMinutes));
    }
    _onRequestGuildHelp(code);
    OnGuildRequestHelp();
}

int GuildController::GetRemainingTimestampToNextGuildResetSendHelp() const {
    return SecondsUntil(Player().GetGuildSendHelpNextResetTimestamp());
}

namespace {

// The lives sent and not yet answered, as `UnansweredLifeGiftKey` holds them: "requester\tcount" a line.
std::vector<std::pair<std::string, int>> UnansweredLifeGifts() {
    std::vector<std::pair<std::string, int>> gifts;
    const std::string text = Prefs::GetString(GuildController::UnansweredLifeGiftKey);
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        const std::string line = text.substr(begin, end - begin);
        const std::size_t tab = std::min(line.find('\t'), line.size());
        if (tab > 0) gifts.emplace_back(line.substr(0, tab), std::atoi(line.c_str() + std::min(tab + 1, line.size())));
        begin = end + 1;
    }
    return gifts;
}

void StoreUnansweredLifeGifts(const std::vector<std::pair<std::string, int>>& gifts) {
    std::string text;
    for (const auto& [requester, count] : gifts)
        text += fmt::format("{}{}\t{}", text.empty() ? "" : "\n", requester, count);
    if (text.empty()) {
        Prefs::DeleteKey(GuildController::UnansweredLifeGiftKey);
    } else {
        Prefs::SetString(GuildController::UnansweredLifeGiftKey, text);
    }
    Prefs::Flush();
}

}  // namespace

// The backend records a life given and the device pays its gold, whichever screen is up when the answer comes. The
// life is marked before it leaves and unmarked in the same save that pays it, so a mark that outlives its run, or an
// answer lost on the way, is a life the backend may hold unpaid. Sending it again settles it: the backend gives it
// now, or says this player already gave it, and either way the gold is paid once. Lives are sent one at a time, so
// that each answer is known to be its own.
void GuildController::SendGuildHelp(const std::string& requestUserId, int remainingHelpCount) {
    if (_isLifeGiftUnderWay) {
        if (requestUserId != _lifeGift.requestUserId &&
            std::ranges::find(_waitingLifeGifts, requestUserId, &LifeGift::requestUserId) == _waitingLifeGifts.end())
            _waitingLifeGifts.push_back({requestUserId, remainingHelpCount});
        return;
    }
    std::vector<std::pair<std::string, int>> unanswered = UnansweredLifeGifts();
    const auto noted = std::ranges::find(unanswered, requestUserId, &std::pair<std::string, int>::first);
    _wasLifeGiftUnanswered = noted != unanswered.end();
    if (!_wasLifeGiftUnanswered) {
        unanswered.emplace_back(requestUserId, remainingHelpCount);
        StoreUnansweredLifeGifts(unanswered);
    }
    _isLifeGiftUnderWay = true;
    _lifeGift = {requestUserId, remainingHelpCount};
    Controllers().NetworkController->SendGuildHelpRequest(requestUserId, remainingHelpCount,
                                                          {this, &GuildController::OnSendGuildHelpComplete});
}

void GuildController::SettleUnansweredLifeGifts() {
    if (Player().Token.empty()) return;
    for (const auto& [requester, count] : UnansweredLifeGifts()) SendGuildHelp(requester, count);
}

void GuildController::OnSendGuildHelpComplete(const SendGuildHelpResponseDTO& answer) {
    _isLifeGiftUnderWay = false;
    SettleLifeGiftAnswer(answer);
    if (_isLifeGiftUnderWay || _waitingLifeGifts.empty()) return;
    const LifeGift next = _waitingLifeGifts.front();
    _waitingLifeGifts.erase(_waitingLifeGifts.begin());
    SendGuildHelp(next.requestUserId, next.remainingHelpCount);
}

void GuildController::SettleLifeGiftAnswer(const SendGuildHelpResponseDTO& answer) {
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(fmt::format("OnSendGuildHelpRequestComplete Code -> {}", static_cast<int>(code)));
    const std::string requester = _lifeGift.requestUserId;
    if (!IsTransportFailure(code)) {
        std::vector<std::pair<std::string, int>> unanswered = UnansweredLifeGifts();
        std::erase_if(unanswered, [&](const auto& gift) { return gift.first == requester; });
        StoreUnansweredLifeGifts(unanswered);
    }
    if (code == ReturnCodes::AlreadySendHelpLimitMaxed) {
        Player().SetGuildSendHelpNextResetTimestamp(EndIn(answer.guildSendHelpRemainingResetTimestamp));
        Player().SetGuildSendHelpCount(answer.guildSendHelpCount);
        return OnGuildHelpSend(code, {}, std::nullopt);
    }
    // "Already given" to a life sent again is the answer that was lost: the backend's record of the life, unpaid.
    if (code == ReturnCodes::OK || (code == ReturnCodes::AlreadyClaimed && _wasLifeGiftUnanswered)) {
        Player().SetGuildSendHelpCount(answer.guildSendHelpCount);
        // In the frame the chat's coin sets off in, so that its counter counts up to the gold added.
        Player().AddGold(LifeGiftGold, "none");
        Player().SaveNow();  // the gold with the mark gone
        if (code == ReturnCodes::OK) {
            OnGuildHelpSend(code, answer.requestUserId, answer.waitingHelp);
        } else {
            OnGuildHelpSend(ReturnCodes::OK, requester, std::nullopt);
        }
        Product heart;
        heart.AddItem("heart", "heart", 1);
        Controllers().AnalyticsController->GiftSent("GuildHelpRequest", heart, requester);
        return;
    }
    // An answer that never came carries no count: the window is the backend's, which refuses with 8 when it is full.
    Player().SetGuildSendHelpCount(IsTransportFailure(code) ? 0 : answer.guildSendHelpCount);
    OnGuildHelpSend(code, {}, std::nullopt);
}

int GuildController::GetRemainingTimestampToNextGuildResetClaimBattlePassHelp() const {
    return SecondsUntil(Player().GetGuildClaimBattlePassHelpNextResetTimestamp());
}

namespace {

// The senders whose claims may be held unpaid, one a line.
std::vector<std::string> UnansweredGiftClaims() {
    std::vector<std::string> senders;
    const std::string text = Prefs::GetString(GuildController::UnansweredGiftClaimKey);
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        if (end > begin) senders.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return senders;
}

void StoreUnansweredGiftClaims(const std::vector<std::string>& senders) {
    std::string text;
    for (const std::string& sender : senders) text += (text.empty() ? "" : "\n") + sender;
    if (text.empty()) {
        Prefs::DeleteKey(GuildController::UnansweredGiftClaimKey);
    } else {
        Prefs::SetString(GuildController::UnansweredGiftClaimKey, text);
    }
    Prefs::Flush();
}

}  // namespace

// The backend records a gift's claim and the device pays its gold. The claim is marked before it leaves and unmarked
// in the same save that pays it, so a mark that outlives its run, or an answer lost on the way, is a claim the backend
// may hold unpaid. Sending it again settles it: the backend records it now, or says it already has, and either way
// the gold is paid once. Claims are sent one at a time, so that each answer is known to be its own.
void GuildController::ClaimGuildBattlePassHelp(const std::string& sendUserId) {
    if (_isGiftClaimUnderWay) {
        if (sendUserId != _giftClaimSender &&
            std::ranges::find(_waitingGiftClaims, sendUserId) == _waitingGiftClaims.end())
            _waitingGiftClaims.push_back(sendUserId);
        return;
    }
    std::vector<std::string> unanswered = UnansweredGiftClaims();
    _wasGiftClaimUnanswered = std::ranges::find(unanswered, sendUserId) != unanswered.end();
    if (!_wasGiftClaimUnanswered) {
        unanswered.push_back(sendUserId);
        StoreUnansweredGiftClaims(unanswered);
    }
    _isGiftClaimUnderWay = true;
    _giftClaimSender = sendUserId;
    Controllers().NetworkController->ClaimGuildBattlePassHelpRequest(
        sendUserId, {this, &GuildController::OnClaimGuildBattlePassHelpComplete});
}

void GuildController::SettleUnansweredGiftClaim() {
    if (Player().Token.empty()) return;
    for (const std::string& sender : UnansweredGiftClaims()) ClaimGuildBattlePassHelp(sender);
}

void GuildController::OnClaimGuildBattlePassHelpComplete(const ClaimGuildBattlePassHelpResponseDTO& answer) {
    _isGiftClaimUnderWay = false;
    SettleGiftClaimAnswer(answer);
    if (_isGiftClaimUnderWay || _waitingGiftClaims.empty()) return;
    const std::string next = _waitingGiftClaims.front();
    _waitingGiftClaims.erase(_waitingGiftClaims.begin());
    ClaimGuildBattlePassHelp(next);
}

void GuildController::SettleGiftClaimAnswer(const ClaimGuildBattlePassHelpResponseDTO& answer) {
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(fmt::format("OnClaimGuildBattlePassHelp Code -> {}", static_cast<int>(code)));
    const std::string sender = _giftClaimSender;
    // A full window may hold the unanswered claim itself: it is settled once the window opens again.
    const bool keepsMark = IsTransportFailure(code) ||
                           (_wasGiftClaimUnanswered && code == ReturnCodes::AlreadyClaimBattlePassHelpLimitMaxed);
    if (!keepsMark) {
        std::vector<std::string> unanswered = UnansweredGiftClaims();
        std::erase(unanswered, sender);
        StoreUnansweredGiftClaims(unanswered);
    }
    if (code == ReturnCodes::AlreadyClaimBattlePassHelpLimitMaxed) {
        Player().SetGuildClaimBattlePassHelpNextResetTimestamp(
            EndIn(answer.guildClaimBattlePassHelpRemainingResetTimestamp));
        Player().SetGuildClaimBattlePassHelpCount(answer.guildClaimBattlePassHelpCount);
        return OnGuildBattlePassHelpClaim(code, {});
    }
    if (code == ReturnCodes::OK || (code == ReturnCodes::AlreadyClaimed && _wasGiftClaimUnanswered)) {
        if (code == ReturnCodes::OK) Player().SetGuildClaimBattlePassHelpCount(answer.guildClaimBattlePassHelpCount);
        // A claim settled again after a lost answer has no sender in its answer: it is the one that was sent.
        const bool isSettled = code != ReturnCodes::OK || answer.sendUserId.empty();
        OnGuildBattlePassHelpClaim(ReturnCodes::OK, isSettled ? sender : answer.sendUserId);  // the coins fly first
        Player().AddGold(BattlePassGiftGold, "guild_battle_pass");
        Player().SaveNow();  // the gold with the mark gone
        return;
    }
    OnGuildBattlePassHelpClaim(code, {});
}

// ---- Events

GuildEventTypes GuildController::GetCurrentGuildEventType() const {
    const GuildTournamentController& tournament = *Controllers().GuildTournamentController;
    if (tournament.IsUserJoinedGuildTournament()) {
        // An unclaimed tournament stands in front of everything until it is too old to claim.
        return tournament.IsGuildTournamentExpired() ? GuildEventTypes::None : GuildEventTypes::GuildTournament;
    }
    if (tournament.IsGuildTournamentAvailable()) return GuildEventTypes::GuildTournament;
    if (Controllers().GuildStarChestController->IsGuildStarChestAvailable()) return GuildEventTypes::GuildStarChest;
    return GuildEventTypes::None;
}

void GuildController::GetActiveGuildEvent(RecordCallback<GetActiveGuildEventResponseDTO> onGetActiveGuildEvent) {
    _onGetActiveGuildEvent = std::move(onGetActiveGuildEvent);
    // The tournament's stars are reported by the level reports alone.
    Controllers().NetworkController->GetActiveGuildEventRequest(
        Player().GetGuildChestStarAmountDelta(), 0, {this, &GuildController::OnGetActiveGuildEventComplete});
}

void GuildController::RequestActiveGuildEventIfNecessary() {
    if (!IsGuildUnlocked() || Player().Token.empty()) return;
    if (GetCurrentGuildEventType() == GuildEventTypes::None) GetActiveGuildEvent({});
}

void GuildController::OnGetActiveGuildEventComplete(const GetActiveGuildEventResponseDTO& answer) {
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnGetActiveGuildEventRequestFinished Code -> {}", static_cast<int>(code)));
    UserController& user = Player();
    const GuildEventTypes type = answer.activeGuildEventType;
    const auto joinTournament = [&] {
        const GuildTournamentDataDTO& data = answer.guildTournamentResponse.guildTournamentData;
        GuildTournamentController& tournament = *Controllers().GuildTournamentController;
        if (!tournament.IsUserJoinedGuildTournament(data)) {
            user.SetGuildChestStarAmountDelta(0);
            user.SetGuildTournamentStarAmountDelta(0);
            tournament.JoinGuildTournament(data);
        }
        user.SetGuildTournamentEndTimestamp(data.endTimestamp);
    };
    const auto storeChestEnd = [&] {
        user.SetGuildStarChestEndTimestamp(answer.guildStarChestResponse.guildStarChest.starChestData.endTimestamp);
    };

    if (code == ReturnCodes::OK && type == GuildEventTypes::GuildTournament) {
        joinTournament();
    } else if (code == ReturnCodes::OK && type == GuildEventTypes::GuildStarChest) {
        user.SetGuildChestStarAmountDelta(0);  // the request has just reported it
        storeChestEnd();
    } else if (code == ReturnCodes::NotJoinedGuild && type == GuildEventTypes::GuildTournament) {
        user.SetGuildTournamentEndTimestamp(answer.guildTournamentEndTimestamp);
    } else if (code == ReturnCodes::NotJoinedGuild && type == GuildEventTypes::GuildStarChest) {
        user.SetGuildStarChestEndTimestamp(answer.guildStarChestEndTimestamp);
    } else if (code == ReturnCodes::AlreadyCompletedGuildStarChest) {
        storeChestEnd();
    } else if (code == ReturnCodes::AlreadyCompletedGuildTournament) {
        joinTournament();
    } else if (code != ReturnCodes::OK && code != ReturnCodes::NotJoinedGuild) {
        return _onGetActiveGuildEvent(code, nullptr);
    }
    _onGetActiveGuildEvent(code, &answer);
    OnGuildActiveEventReceived(type);
}

void GuildController::UpdateEventsProgress(int starAmountDelta, Callback<ReturnCodes> onUpdateEventsProgress) {
    _onUpdateEventsProgress = std::move(onUpdateEventsProgress);
    UserController& user = Player();
    if (IsInStarTournament()) {
        user.AddTournamentStarAmount(starAmountDelta);
        user.AddStarAmountDelta(starAmountDelta);
    }
    if (Controllers().GuildTournamentController->IsUserJoinedGuildTournament()) {
        user.AddGuildTournamentStarAmountDelta(starAmountDelta);
    }
    if (Controllers().GuildStarChestController->IsGuildStarChestAvailable()) {
        user.AddGuildChestStarAmountDelta(starAmountDelta);
    }
    Controllers().NetworkController->UpdateEventsProgressRequest(
        user.GetStarAmountDelta(), user.GetGuildChestStarAmountDelta(), user.GetGuildTournamentStarAmountDelta(),
        {this, &GuildController::OnUpdateEventsProgressComplete});
}

void GuildController::OnUpdateEventsProgressComplete(const UpdateEventsProgressResponseDTO& answer) {
    _logController.Log(ZundLogLevels::Warning, fmt::format("OnUpdateEventsProgressRequestFinished Code -> {}",
                                                           static_cast<int>(answer.serverReturnCode)));
    // Every delta stays stored and goes out again with the next report.
    if (!answer.IsOk()) return _onUpdateEventsProgress(answer.serverReturnCode);

    UserController& user = Player();
    if (answer.updateTournamentProgressReturnCode == ReturnCodes::OK) {
        ReportLargeUpdate("largeTournamentScoreUpdate", user.GetStarAmountDelta());
        user.SetStarAmountDelta(0);
    }
    if (answer.updateGuildStarChestProgressReturnCode == ReturnCodes::OK) user.SetGuildChestStarAmountDelta(0);
    if (answer.updateGuildTournamentProgressReturnCode == ReturnCodes::OK) {
        ReportLargeUpdate("largeTeamTournamentScoreUpdate", user.GetGuildTournamentStarAmountDelta());
        user.SetGuildTournamentStarAmountDelta(0);
    }
}

}  // namespace tandix
