/*
 * Runs the season pass: it works out tiers and bank progress from the player's level, sends claims
 * and purchase reports to the backend, and opens the popup. The season lives in UserController,
 * and the rules are computed from it on demand. A claim is noted in Prefs before its request
 * leaves; a usable answer stores the season, pays the reward, settles the notes and then runs the
 * caller's callback. That order matters, since paying reads the stored season id and settling
 * compares the old season with the new. The popup's callbacks are relayed as events, which the
 * menu bar follows.
 */
#include "events/battle_pass/BattlePassController.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/RewardController.h"
#include "events/battle_pass/BattlePassBuyPopup.h"
#include "events/battle_pass/BattlePassPopup.h"
#include "events/battle_pass/BattlePassPopupArgs.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/BattlePassRecords.h"
#include "player/network/wire/ProductTypes.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {
namespace {

// Written only by the automatic show, so a popup opened by a tap does not postpone the next
// automatic one.
constexpr const char* LastShowPopupKey = "LastShowBattlePassPopupTimestamp";
constexpr const char* ClassName = "BattlePassController";

// Hands out a reference, so answer handlers that compare the old season with the new take their
// own copy before they store the answer.
const BattlePassDataDTO& Season() {
    return Controllers().UserController->GetBattlePassData();
}

// The season's end is measured against this clock, and so is the stored time of the last automatic
// popup.
int ServerNowSeconds() {
    return Controllers().TimeController->GetServerUTCTimestamp();
}

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

// Rules

bool BattlePassController::IsUserJoinedBattlePass() const {
    // An empty season id is the mark of a player without a season; the other rules fall back to 0
    // or false on it.
    return !Season().battlePassId.empty();
}

bool BattlePassController::IsBattlePassUnlocked() const {
    return Controllers().UserController->GetUserLevel() >= Controllers().ConfigController->BattlePassMinLevel;
}

bool BattlePassController::IsBattlePassAvailable() const {
    return IsUserJoinedBattlePass() && IsBattlePassUnlocked() && GetRemainingTimestampToBattlePassFinish() > 0;
}

int BattlePassController::GetRemainingTimestampToBattlePassFinish() const {
    if (!IsUserJoinedBattlePass()) return 0;
    // The difference is taken in 64 bits so that it cannot overflow, and a season past its end
    // counts as 0. With an end at 1000, the result is 600 at 400 and 0 at 1200.
    return static_cast<int>(std::max<int64_t>(int64_t{Season().endTimestamp} - ServerNowSeconds(), 0));
}

// Asking also announces the end: the first call that finds no time left raises
// OnBattlePassEventFinish, and later calls stay silent until a season with time left arms the flag
// again. A player without a season has 0 seconds left and so counts as finished.
bool BattlePassController::IsBattlePassFinished() {
    if (GetRemainingTimestampToBattlePassFinish() > 0) {
        _isBattlePassFinishActionInvoked = false;
        return false;
    }
    // The flag is set before the event is raised, so a listener that asks again from inside the
    // event does not raise it a second time.
    if (!std::exchange(_isBattlePassFinishActionInvoked, true)) OnBattlePassEventFinish.Raise();
    return true;
}

// Premium ends with the season: the stored flag alone is not enough once the time has run out.
bool BattlePassController::IsBattlePassPremiumPurchased() const {
    return IsUserJoinedBattlePass() && GetRemainingTimestampToBattlePassFinish() > 0 &&
           Season().isBattlePassPremiumPurchased;
}

int BattlePassController::GetCurrentBattlePassUserLevelProgress() const {
    if (!IsUserJoinedBattlePass()) return 0;
    // Levels gained since joining, so a player who joined at 50 and stands at 57 has 7. A level
    // below the join level gives 0.
    return std::max(Controllers().UserController->GetUserLevel() - Season().battlePassJoinLevel, 0);
}

// The tier being worked on, which is the one after the last whose threshold is met. With
// thresholds 2, 5 and 9 for tiers 1 to 3, progress 6 passes 2 and 5, stops at 9 and gives 3;
// progress 5 gives 3 too, as reaching a threshold completes its tier. This relies on tiers
// numbered without gaps and thresholds that rise with them.
int BattlePassController::GetCurrentBattlePassRewardIndex() const {
    if (!IsUserJoinedBattlePass()) return 0;
    const int progress = GetCurrentBattlePassUserLevelProgress();
    int kept = 0;
    for (const auto& [tier, threshold] : _battlePassUnlockRewardIncrementalFrequencies) {
        if (threshold > progress) return kept + 1;
        kept = tier;
    }
    // Every threshold is met, so the player has moved on to the bonus bank.
    return BonusBankIndex;
}

// Levels done within the current tier, counted back from its threshold. If tier 3 takes 4 levels
// and ends at 9, progress 6 leaves 3 to go and gives 4 - 3 = 1. An index absent from the frequency
// table has 0 levels, and the clamp then gives 0.
int BattlePassController::GetCurrentBattlePassUserIndexProgress() const {
    const int index = GetCurrentBattlePassRewardIndex();
    if (!IsUserJoinedBattlePass() || index < 1) return 0;
    const int levels = GetAppropriateBattlePassUnlockRewardFrequency(index);
    const int threshold = GetAppropriateBattlePassUnlockRewardIncrementalFrequency(index);
    const int value = levels - std::max(threshold - GetCurrentBattlePassUserLevelProgress(), 0);
    return std::clamp(value, 0, levels);
}

bool BattlePassController::IsBonusBankUnlocked(int rewardIndex) const {
    // The bank opens only beyond the last tier, so the index of a tier still in progress does not
    // unlock it.
    return rewardIndex >= 1 && IsUserJoinedBattlePass() && rewardIndex > TierCount;
}

// Levels gathered toward the next bank, counted from the last tier's threshold or from the last
// bank claim, whichever is later. With a join level of 100, a last threshold of 90 and no bank
// claim yet, level 197 gives 97 - 90 = 7. After a claim at level 200, level 204 gives 104 - 100 =
// 4.
int BattlePassController::GetCurrentBattlePassBonusBankRewardIndexProgress() const {
    if (!IsUserJoinedBattlePass() || !IsBonusBankUnlocked(GetCurrentBattlePassRewardIndex())) return 0;
    const int progress = GetCurrentBattlePassUserLevelProgress();
    const int joinLevel = std::max(Controllers().UserController->GetUserLevel() - progress, 0);
    // The claim level is stored as a player level, so the join level is taken off to compare it
    // with the thresholds, which count from joining.
    const int lastClaim = Season().battlePassBonusBankRewardLastClaimLevel - joinLevel;
    const int last = GetLastBattlePassUnlockRewardIncrementalFrequency();
    // A claim level ahead of the player's own is cut to the progress, which makes the count start
    // at 0.
    const int start = lastClaim < last ? last : std::min(lastClaim, progress);
    // The count stops at one full bank: with a bank every 10 levels, 13 levels gathered still give
    // 10.
    return std::clamp(progress - start, 0, _battlePassUnlockBonusBankRewardFrequency);
}

bool BattlePassController::IsBonusBankClaimable() const {
    return IsUserJoinedBattlePass() &&
           GetCurrentBattlePassBonusBankRewardIndexProgress() >= _battlePassUnlockBonusBankRewardFrequency;
}

int BattlePassController::GetCurrentBattlePassBonusBankRewardIndex() const {
    return IsUserJoinedBattlePass() ? BonusBankIndex : 0;
}

// The bank and the tiers count their progress differently, so the current index decides which of
// the two is remembered.
int BattlePassController::GetCurrentProgressToRemember() const {
    return IsBonusBankUnlocked(GetCurrentBattlePassRewardIndex()) ? GetCurrentBattlePassBonusBankRewardIndexProgress()
                                                                  : GetCurrentBattlePassUserIndexProgress();
}

bool BattlePassController::IsBattlePassAllFreeRewardsClaimed() const {
    // Only the number of claimed tiers is compared, not which tiers they are.
    return IsUserJoinedBattlePass() && std::ssize(Season().battlePassClaimFreeRewardIndexes) >= TierCount;
}

bool BattlePassController::IsBattlePassAllPremiumRewardsClaimed() const {
    return IsUserJoinedBattlePass() && std::ssize(Season().battlePassClaimPremiumRewardIndexes) >= TierCount;
}

// True for tiers 6, 11, 16, 21, 26 and 31. Tier 16 has offset 10 and passes; tier 1 has offset -5
// and is turned away by the lower bound, although -5 also divides by 5.
bool BattlePassController::IsChestBattlePassReward(int rewardIndex) {
    const int offset = rewardIndex - 6;
    return offset >= 0 && offset <= 25 && offset % 5 == 0;
}

const ItemRewards& BattlePassController::GetAppropriateBattlePassFreeReward(int rewardIndex) const {
    // The result is a reference, so a tier missing from the table needs an empty reward that
    // outlives the call.
    static const ItemRewards None;
    const auto found = _battlePassFreeRewards.find(rewardIndex);
    return found == _battlePassFreeRewards.end() ? None : found->second;
}

const ItemRewards& BattlePassController::GetAppropriateBattlePassPremiumReward(int rewardIndex) const {
    static const ItemRewards None;
    const auto found = _battlePassPremiumRewards.find(rewardIndex);
    return found == _battlePassPremiumRewards.end() ? None : found->second;
}

int BattlePassController::GetAppropriateBattlePassUnlockRewardFrequency(int rewardIndex) const {
    const auto found = _battlePassUnlockRewardFrequencies.find(rewardIndex);
    return found == _battlePassUnlockRewardFrequencies.end() ? 0 : found->second;
}

int BattlePassController::GetAppropriateBattlePassUnlockRewardIncrementalFrequency(int rewardIndex) const {
    const auto found = _battlePassUnlockRewardIncrementalFrequencies.find(rewardIndex);
    return found == _battlePassUnlockRewardIncrementalFrequencies.end() ? 0 : found->second;
}

int BattlePassController::GetLastBattlePassUnlockRewardIncrementalFrequency() const {
    return _battlePassUnlockRewardIncrementalFrequencies.empty()
               ? 0
               : _battlePassUnlockRewardIncrementalFrequencies.rbegin()->second;
}

// Chest looks

const BattlePassController::ChestLooks& BattlePassController::LooksOf(bool premium, const ChestLooks& free,
                                                                      const ChestLooks& paid) {
    return premium ? paid : free;
}

namespace {

// A tier without a look of its own borrows that of the first tier in the order list, and an empty
// list gives a default value. Each tier in the list must therefore have an entry in the map, as
// at() throws for a missing key.
template <class Value>
Value LookAt(const std::map<int, Value>& looks, const std::vector<int>& order, int rewardIndex) {
    const auto found = looks.find(rewardIndex);
    if (found != looks.end()) return found->second;
    return order.empty() ? Value{} : looks.at(order.front());
}

}  // namespace

std::string BattlePassController::GetAppropriateBattlePassFreeChestOpenSprite(int rewardIndex) const {
    return LookAt(_freeChests.open, _freeChests.order, rewardIndex);
}

std::string BattlePassController::GetAppropriateBattlePassFreeChestCloseSprite(int rewardIndex) const {
    return LookAt(_freeChests.closed, _freeChests.order, rewardIndex);
}

ChestColor BattlePassController::GetAppropriateBattlePassFreeChestColor(int rewardIndex) const {
    return LookAt(_freeChests.colors, _freeChests.order, rewardIndex);
}

std::string BattlePassController::GetAppropriateBattlePassPremiumChestOpenSprite(int rewardIndex) const {
    return LookAt(_premiumChests.open, _premiumChests.order, rewardIndex);
}

std::string BattlePassController::GetAppropriateBattlePassPremiumChestCloseSprite(int rewardIndex) const {
    return LookAt(_premiumChests.closed, _premiumChests.order, rewardIndex);
}

ChestColor BattlePassController::GetAppropriateBattlePassPremiumChestColor(int rewardIndex) const {
    return LookAt(_premiumChests.colors, _premiumChests.order, rewardIndex);
}

int BattlePassController::GetBattlePassProductType() const {
    return static_cast<int>(ProductTypes::BattlePass);
}

std::string BattlePassController::GetAppropriateBattlePassPrice() const {
    return Controllers().PurchaseController->GetProductPriceString("tandix.battlepass");
}

// The season

// The pending record changes reach the backend before the season is asked for.
void BattlePassController::OnStart() {
    Popups().SetFeatureTemplate("BattlePassPopup", MakePopupTemplate<BattlePassPopup>());
    Popups().SetFeatureTemplate("BattlePassBuyPopup", MakePopupTemplate<BattlePassBuyPopup>());
    // The look tables are filled before any request goes out, so they are ready when an answer
    // makes the pass visible.
    FillChestLooks(_freeChests, _battlePassFreeChestSpriteHolders);
    FillChestLooks(_premiumChests, _battlePassPremiumChestSpriteHolders);
    SyncController& sync = *Controllers().SyncController;
    if (sync.IsUserFullySynced()) return GetBattlePassEvent();
    sync.OnSyncSuccess.Add(this, &BattlePassController::GetBattlePassEventAfterSync);
    sync.SyncNow();
}

void BattlePassController::GetBattlePassEventAfterSync() {
    // Unsubscribes first, so that later syncs do not each fetch the season again.
    Controllers().SyncController->OnSyncSuccess.Remove(this, &BattlePassController::GetBattlePassEventAfterSync);
    GetBattlePassEvent();
}

void BattlePassController::GetBattlePassEvent() {
    // One request at a time: a call made while an answer is awaited does nothing.
    if (std::exchange(_isGettingBattlePass, true)) return;
    Controllers().NetworkController->GetBattlePassEventRequest(
        {this, &BattlePassController::OnGetBattlePassEventRequestFinished});
}

void BattlePassController::OnGetBattlePassEventRequestFinished(const GetBattlePassEventResponseDTO& answer) {
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnGetBattlePassEventRequestFinished Code -> {}", static_cast<int>(code)));
    // Cleared before the code is examined, so that a failed request does not block the next
    // attempt.
    _isGettingBattlePass = false;
    if (code != ReturnCodes::OK) return;
    // A copy taken before the new season is stored; without it, SettlePendingClaim could not tell
    // which claims the backend has newly counted.
    const BattlePassDataDTO before = Season();
    Controllers().UserController->SetBattlePassData(answer.battlePassData);
    SettlePendingClaim(before, answer.battlePassData);
    // Comes after the season is stored, because the index and progress are computed from it, and
    // before the event, so listeners find them up to date.
    RememberCurrentProgress();
    OnBattlePassEventReceived.Raise();
}

void BattlePassController::RememberCurrentProgress() const {
    UserController& user = *Controllers().UserController;
    user.SetBattlePassPreviousRewardIndex(GetCurrentBattlePassRewardIndex());
    user.SetBattlePassPreviousUserIndexProgress(GetCurrentProgressToRemember());
}

void BattlePassController::SyncBattlePassOnExpiration() {
    // Only a signed-in player of sufficient level asks for a new season, and only when the current
    // one has no time left; a player without a season passes the time check as well.
    if (Controllers().UserController->Token.empty() || !IsBattlePassUnlocked()) return;
    if (GetRemainingTimestampToBattlePassFinish() > 0) return;
    SyncController& sync = *Controllers().SyncController;
    if (sync.IsUserFullySynced()) return GetBattlePassEvent();
    // Removing before adding keeps a single subscription when this runs again before the sync has
    // succeeded.
    sync.OnSyncSuccess.Remove(this, &BattlePassController::GetBattlePassEventAfterSync);
    sync.OnSyncSuccess.Add(this, &BattlePassController::GetBattlePassEventAfterSync);
    sync.SyncNow();
}

// Claims

void BattlePassController::LogClaimAnswer(std::string_view name, ReturnCodes code) const {
    _logController.Log(ZundLogLevels::Warning, fmt::format("{} Code -> {}", name, static_cast<int>(code)));
    Controllers().SupportLogController->Log(fmt::format("{}. Return Code: {}", name, ToString(code)), ClassName);
}

namespace {

// A noted claim: its lane, tier and season, as "kind:tier:season".
struct NotedClaim {
    int kind = 0;
    int rewardIndex = 0;
    std::string seasonId;

    std::string Text() const { return fmt::format("{}:{}:{}", kind, rewardIndex, seasonId); }
};

// Reads notes parted by ';' and skips a broken one without losing the others. A text of two notes
// gives two claims, and an empty text gives an empty list.
std::vector<NotedClaim> ReadNotedClaims(const std::string& text) {
    std::vector<NotedClaim> claims;
    std::size_t begin = 0;
    while (begin < text.size()) {
        // The last note has no ';' after it, so find gives npos and the minimum turns that into
        // the end of the text. The next start then lies past the end, which stops the loop.
        const std::size_t end = std::min(text.find(';', begin), text.size());
        const std::string entry = text.substr(begin, end - begin);
        begin = end + 1;
        const auto firstColon = entry.find(':'), secondColon = entry.find(':', firstColon + 1);
        if (firstColon == std::string::npos || secondColon == std::string::npos) continue;
        NotedClaim claim;
        // stoi throws for text that is no number and for a number out of range; either way only
        // this note is dropped.
        try {
            claim.kind = std::stoi(entry.substr(0, firstColon));
            claim.rewardIndex = std::stoi(entry.substr(firstColon + 1, secondColon - firstColon - 1));
        } catch (const std::exception&) {
            continue;
        }
        // The season id is all that follows the second colon, so it may contain colons itself. A
        // note without an id belongs to no season and is left out.
        claim.seasonId = entry.substr(secondColon + 1);
        if (!claim.seasonId.empty()) claims.push_back(std::move(claim));
    }
    return claims;
}

// The notes go to disk in one write with the player's record, so that what a claim paid and the note that it is owed
// are never stored apart.
void WriteNotedClaims(const std::vector<NotedClaim>& claims, const char* key) {
    std::string text;
    for (const NotedClaim& claim : claims) text += (text.empty() ? "" : ";") + claim.Text();
    // With no notes left the key itself goes, which lets SettlePendingClaim stop at its HasKey
    // check.
    if (text.empty()) {
        Prefs::DeleteKey(key);
    } else {
        Prefs::SetString(key, text);
    }
    Controllers().UserController->SaveNow();
}

}  // namespace

// Written before the request leaves and dropped with a usable answer, so that a claim whose answer never arrived (it
// timed out, or the game was killed meanwhile) can be told apart from one the player made on another run. Each such
// claim stays noted until a season settles it, since the player may claim another tier meanwhile.
void BattlePassController::MarkPendingClaim(ClaimKind kind, int rewardIndex) {
    std::vector<NotedClaim> claims = ReadNotedClaims(Prefs::GetString(PendingClaimKey));
    const NotedClaim claim{static_cast<int>(kind), rewardIndex, Season().battlePassId};
    // An equal note already present means that this claim was sent before without a usable answer.
    // SettlePendingClaim later pays an "already claimed" answer only in that case, and the note is
    // not added twice.
    const bool wasNoted =
        std::ranges::any_of(claims, [&](const NotedClaim& noted) { return noted.Text() == claim.Text(); });
    _claiming = Claiming{kind, rewardIndex, wasNoted};
    if (!wasNoted) claims.push_back(claim);
    WriteNotedClaims(claims, PendingClaimKey);
}

void BattlePassController::ForgetPendingClaim(ClaimKind kind, int rewardIndex) {
    std::vector<NotedClaim> claims = ReadNotedClaims(Prefs::GetString(PendingClaimKey));
    // The season is not compared: a note of the same lane and tier from an older season goes too.
    std::erase_if(claims, [&](const NotedClaim& noted) {
        return noted.kind == static_cast<int>(kind) && noted.rewardIndex == rewardIndex;
    });
    WriteNotedClaims(claims, PendingClaimKey);
}

// Pays each noted claim that the new season counts and the old one did not, and returns true if
// the claim now in flight was among them. For example, a claim of free tier 6 timed out; the old
// list lacks 6, the new one has it, so tier 6 is paid now.
bool BattlePassController::SettlePendingClaim(const BattlePassDataDTO& before, const BattlePassDataDTO& after) {
    if (!Prefs::HasKey(PendingClaimKey)) return false;
    const std::vector<NotedClaim> claims = ReadNotedClaims(Prefs::GetString(PendingClaimKey));
    const RewardController& rewards = *Controllers().RewardController;
    const auto isNewIn = [](const std::vector<int>& was, const std::vector<int>& is, int rewardIndex) {
        return !Contains(was, rewardIndex) && Contains(is, rewardIndex);
    };
    bool isClaimingPaid = false;
    std::vector<NotedClaim> kept;
    for (const NotedClaim& claim : claims) {
        // Claim lists can be compared only within one season, so a note from any other season is
        // dropped unpaid.
        if (claim.seasonId != before.battlePassId || claim.seasonId != after.battlePassId) continue;
        const int index = claim.rewardIndex;
        const bool isClaiming =
            _claiming && static_cast<int>(_claiming->kind) == claim.kind && _claiming->rewardIndex == index;
        // A claim in flight that left once only is settled by its own answer: one that the backend had counted
        // already was made elsewhere, on another device of this player, and paid there.
        if (isClaiming && !_claiming->wasNoted) {
            kept.push_back(claim);
            continue;
        }
        // Stays empty when the backend counted nothing new, or when the kind is unknown; the note
        // is then dropped without a payment.
        std::optional<ItemRewards> owed;
        switch (static_cast<ClaimKind>(claim.kind)) {
            case ClaimKind::Free:
                if (isNewIn(before.battlePassClaimFreeRewardIndexes, after.battlePassClaimFreeRewardIndexes, index))
                    owed = rewards.CalculateBattlePassFreeReward(index);
                break;
            case ClaimKind::Premium:
                if (isNewIn(before.battlePassClaimPremiumRewardIndexes, after.battlePassClaimPremiumRewardIndexes,
                            index))
                    owed = rewards.CalculateBattlePassPremiumReward(index);
                break;
            case ClaimKind::BonusBank:
                // The bank has no list of claimed tiers, so a higher last claim level is the sign
                // that a bank claim was counted.
                if (after.battlePassBonusBankRewardLastClaimLevel > before.battlePassBonusBankRewardLastClaimLevel)
                    owed = rewards.CalculateBattlePassBonusBankReward();
                break;
        }
        if (!owed) continue;
        ClaimBattlePassReward(*owed);
        isClaimingPaid |= isClaiming;
    }
    // Only a first-time claim still in flight remains noted; everything else has been paid or
    // found not owed.
    WriteNotedClaims(kept, PendingClaimKey);
    return isClaimingPaid;
}

// An answer that never came, or came unusable, may hide a claim the backend counted: its note stays, for the season's
// next answer to settle. An answer that carries the season settles every note by it, so that "already claimed" pays
// a claim that this device sent before and never heard of, which the backend counted; true when that paid the claim
// just answered.
// Called once the answer's own reward, if any, is paid, so that the note of the claim is dropped in the write that
// stores the reward.
bool BattlePassController::SettleClaimAnswer(ReturnCodes code, const BattlePassDataDTO& before, bool isSeasonStored) {
    using enum ReturnCodes;
    // A copy, because the member is reset below while its lane and tier are still needed
    // afterwards.
    const auto claiming = _claiming;
    // Codes below OK stand for an answer that cannot be used. Only the in-flight mark is cleared,
    // so a repeat of the claim finds its note and counts as sent before.
    if (code < OK) {
        _claiming.reset();
        return false;
    }
    // The claim that was paid here is not owed again, and one the season did not come with was refused.
    if (claiming && (code == OK || !isSeasonStored)) ForgetPendingClaim(claiming->kind, claiming->rewardIndex);
    // Must run before _claiming is reset, since SettlePendingClaim uses it to recognise the claim
    // just answered.
    const bool isPaid = isSeasonStored && SettlePendingClaim(before, Season());
    _claiming.reset();
    if (claiming) ForgetPendingClaim(claiming->kind, claiming->rewardIndex);  // heard: nothing of it is owed now
    return isPaid && code != OK;
}

// The callback and the note are in place before the request leaves, so the answer finds both. The
// fields hold one claim at a time: a new claim replaces _claiming, and one in the same lane
// replaces the callback as well.
void BattlePassController::ClaimBattlePassFreeReward(int battlePassClaimFreeRewardIndex,
                                                     FreeClaimCallback onClaimBattlePassFreeReward) {
    _onClaimBattlePassFreeReward = std::move(onClaimBattlePassFreeReward);
    MarkPendingClaim(ClaimKind::Free, battlePassClaimFreeRewardIndex);
    Controllers().NetworkController->ClaimBattlePassFreeRewardRequest(
        battlePassClaimFreeRewardIndex, {this, &BattlePassController::OnClaimBattlePassFreeRewardRequestFinished});
}

void BattlePassController::ClaimBattlePassPremiumReward(int battlePassClaimPremiumRewardIndex,
                                                        PremiumClaimCallback onClaimBattlePassPremiumReward) {
    _onClaimBattlePassPremiumReward = std::move(onClaimBattlePassPremiumReward);
    MarkPendingClaim(ClaimKind::Premium, battlePassClaimPremiumRewardIndex);
    Controllers().NetworkController->ClaimBattlePassPremiumRewardRequest(
        battlePassClaimPremiumRewardIndex,
        {this, &BattlePassController::OnClaimBattlePassPremiumRewardRequestFinished});
}

void BattlePassController::ClaimBattlePassBonusBankReward(BonusBankClaimCallback onClaimBattlePassBonusBankReward) {
    _onClaimBattlePassBonusBankReward = std::move(onClaimBattlePassBonusBankReward);
    // The bank has no tier of its own to name, so its note carries the fixed BonusBankIndex.
    MarkPendingClaim(ClaimKind::BonusBank, BonusBankIndex);
    Controllers().NetworkController->ClaimBattlePassBonusBankRewardRequest(
        {this, &BattlePassController::OnClaimBattlePassBonusBankRewardRequestFinished});
}

namespace {

// What a lane claim's answer does to the stored season: 0 and the codes that name the season as it stands replace
// it, "not joined" empties it, and anything else (a failed request among them) leaves it. True when the season the
// answer carries is now the stored one.
bool StoreLaneAnswer(ReturnCodes code, const BattlePassDataDTO& season) {
    using enum ReturnCodes;
    if (code == OK || code == InvalidBattlePassRewardIndex || code == AlreadyFinishedBattlePass ||
        code == AlreadyClaimedBattlePassReward) {
        Controllers().UserController->SetBattlePassData(season);
        return true;
    }
    if (code == NotJoinedBattlePass) Controllers().UserController->SetDefaultBattlePassData();
    return false;
}

}  // namespace

void BattlePassController::OnClaimBattlePassFreeRewardRequestFinished(
    const ClaimBattlePassFreeRewardResponseDTO& answer) {
    const ReturnCodes code = answer.serverReturnCode;
    LogClaimAnswer("OnClaimBattlePassFreeRewardRequestFinished", code);
    // Copied before StoreLaneAnswer can replace or empty the stored season.
    const BattlePassDataDTO before = Season();
    const bool isSeasonStored = StoreLaneAnswer(code, answer.battlePassData);
    if (code == ReturnCodes::OK) {
        // The reward follows the tier named in the answer, not the one that was asked for.
        _claimBattlePassFreeReward =
            Controllers().RewardController->CalculateBattlePassFreeReward(answer.battlePassLastClaimFreeRewardIndex);
        ClaimBattlePassReward(_claimBattlePassFreeReward);
    }
    const bool isSettled = SettleClaimAnswer(code, before, isSeasonStored);
    // A claim paid through its old note is reported as OK, so the popup shows a success even
    // though the backend answered "already claimed".
    const ReturnCodes heard = isSettled ? ReturnCodes::OK : code;
    // The callback runs from a local copy, so it may start another claim, which overwrites the
    // field. It comes before the fail event, so the caller hears of a failure ahead of the event's
    // listeners.
    if (const FreeClaimCallback callback = _onClaimBattlePassFreeReward) callback(heard, answer);
    if (heard != ReturnCodes::OK) OnBattlePassClaimFail.Raise(code);
}

void BattlePassController::OnClaimBattlePassPremiumRewardRequestFinished(
    const ClaimBattlePassPremiumRewardResponseDTO& answer) {
    const ReturnCodes code = answer.serverReturnCode;
    LogClaimAnswer("OnClaimBattlePassPremiumRewardRequestFinished", code);
    // Like the free lane, this keeps the old season for settling, and the reward is paid only
    // after the new one is stored.
    const BattlePassDataDTO before = Season();
    const bool isSeasonStored = StoreLaneAnswer(code, answer.battlePassData);
    if (code == ReturnCodes::OK) {
        _claimBattlePassPremiumReward = Controllers().RewardController->CalculateBattlePassPremiumReward(
            answer.battlePassLastClaimPremiumRewardIndex);
        ClaimBattlePassReward(_claimBattlePassPremiumReward);
    }
    const bool isSettled = SettleClaimAnswer(code, before, isSeasonStored);
    const ReturnCodes heard = isSettled ? ReturnCodes::OK : code;
    if (const PremiumClaimCallback callback = _onClaimBattlePassPremiumReward) callback(heard, answer);
    if (heard != ReturnCodes::OK) OnBattlePassClaimFail.Raise(code);
}

void BattlePassController::OnClaimBattlePassBonusBankRewardRequestFinished(
    const ClaimBattlePassBonusBankRewardResponseDTO& answer) {
    using enum ReturnCodes;
    const ReturnCodes code = answer.serverReturnCode;
    LogClaimAnswer("OnClaimBattlePassBonusBankRewardRequestFinished", code);
    UserController& user = *Controllers().UserController;
    const BattlePassDataDTO before = Season();
    // The same codes as in StoreLaneAnswer: each of them comes with a season that replaces the
    // stored one.
    const bool isSeasonStored = code == OK || code == InvalidBattlePassRewardIndex ||
                                code == AlreadyFinishedBattlePass || code == AlreadyClaimedBattlePassReward;
    if (isSeasonStored) {
        user.SetBattlePassData(answer.battlePassData);
    } else if (code == NotJoinedBattlePass) {
        user.SetDefaultBattlePassData();
    }
    if (code == OK) {
        // The bank's reward does not depend on a tier, so nothing from the answer is needed to
        // work it out.
        _claimBattlePassBonusBankReward = Controllers().RewardController->CalculateBattlePassBonusBankReward();
        ClaimBattlePassReward(_claimBattlePassBonusBankReward);
    }
    const bool isSettled = SettleClaimAnswer(code, before, isSeasonStored);
    const ReturnCodes heard = isSettled ? OK : code;
    if (const BonusBankClaimCallback callback = _onClaimBattlePassBonusBankReward) callback(heard, answer);
    if (heard != OK) OnBattlePassClaimFail.Raise(code);
}

// Shared by direct answers and settled notes. It reads the season id from the stored record, so
// the answer's season must be stored before this is called.
void BattlePassController::ClaimBattlePassReward(const ItemRewards& itemRewards) {
    const ControllerManager& controllers = Controllers();
    controllers.RewardController->ClaimBattlePassReward(itemRewards, Season().battlePassId);
    SupportLogController& supportLog = *controllers.SupportLogController;
    supportLog.Log(fmt::format("Battle Pass Reward Claimed. Gold: {}", itemRewards.GoldRewardAmount), ClassName);
    for (const PowerUpDTO& powerUp : itemRewards.PowerUpRewardList) {
        supportLog.Log(fmt::format("Battle Pass Reward Claimed. Power Up Type: {} - Power Up Amount: {}",
                                   ToString(powerUp.powerUpType), powerUp.powerUpAmount),
                       ClassName);
    }
    // Requested last, once the reward has been handed over, so that the sync starts after the
    // payment and not before it.
    controllers.SyncController->SyncNow();
}

// The purchase

void BattlePassController::InformBattlePassPurchase(InformCallback onInformBattlePassPurchase) {
    _onInformBattlePassPurchase = std::move(onInformBattlePassPurchase);
    Controllers().NetworkController->InformBattlePassPurchaseRequest(
        {this, &BattlePassController::OnInformBattlePassPurchaseRequestFinished});
}

void BattlePassController::OnInformBattlePassPurchaseRequestFinished(
    const InformBattlePassPurchaseResponseDTO& answer) {
    using enum ReturnCodes;
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnInformBattlePassPurchaseRequestFinished Code -> {}", static_cast<int>(code)));
    UserController& user = *Controllers().UserController;
    // A repeated report is answered with "already purchased", which is as good as OK: premium is
    // on, and the success event is raised.
    const bool isPurchased = code == OK || code == AlreadyPurchasedBattlePassPremium;
    if (isPurchased || code == AlreadyFinishedBattlePass) {
        user.SetBattlePassData(answer.battlePassData);
    } else if (code == NotJoinedBattlePass) {
        user.SetDefaultBattlePassData();
    }
    // Copied so that the callback may start another report, which replaces the field.
    const InformCallback callback = _onInformBattlePassPurchase;
    const bool isRecordKept = isPurchased || code == AlreadyFinishedBattlePass || code == NotJoinedBattlePass;
    // Any other code brings no season to rely on, so the caller receives an empty answer with the
    // code. The callback runs before the events, when the stored season is already up to date.
    if (callback) callback(code, isRecordKept ? answer : InformBattlePassPurchaseResponseDTO{});
    if (isPurchased) {
        OnBattlePassPurchaseInformSuccess.Raise();
    } else {
        OnBattlePassPurchaseInformFail.Raise(code);
    }
}

// The popup

bool BattlePassController::ShouldShowBattlePassPopupAutomatic() const {
    if (Controllers().UserController->GetSessionCount() == 1) return false;
    if (!IsUserJoinedBattlePass() || !IsBattlePassUnlocked()) return false;
    if (int64_t{Season().endTimestamp} - ServerNowSeconds() <= 0) return false;
    return Controllers().TimeController->CheckCurrentDayFutureFromGivenUTCTimestamp(Prefs::GetInt(LastShowPopupKey));
}

void BattlePassController::ShowBattlePassPopupAutomatic() {
    // The time is noted as the popup is requested, not when it is closed.
    Prefs::SetInt(LastShowPopupKey, ServerNowSeconds());
    ShowBattlePassPopup(false);
}

// Builds fresh arguments for each show and turns the popup's callbacks into this controller's
// events. A failed claim is not relayed here, because the answer handlers raise that event
// themselves.
void BattlePassController::ShowBattlePassPopup(bool openWithUnlockAnimation) {
    auto args = std::make_shared<BattlePassPopupArgs>();
    args->OpenWithUnlockAnimation = openWithUnlockAnimation;
    args->OnClaimBattlePassStart = {this, [this] { OnBattlePassClaimStart.Raise(); }};
    args->OnClaimBattlePassSuccess = {this,
                                      [this](const ItemRewards& rewards) { OnBattlePassClaimSuccess.Raise(rewards); }};
    args->OnPopupOpen = {this, [this] { OnBattlePassPopupOpen.Raise(); }};
    args->OnPopupClose = {this, [this] { OnBattlePassPopupClose.Raise(); }};
    // Kept so that IsBattlePassPopupPending can ask about this very request; a later show replaces
    // it.
    _lastPopupArgs = args;
    Popups().ShowBattlePassPopup(std::move(args));
}

bool BattlePassController::IsBattlePassPopupPending() const {
    // Before the first show there are no arguments, and the answer is false.
    return _lastPopupArgs && Popups().IsPending(_lastPopupArgs);
}

}  // namespace tandix
