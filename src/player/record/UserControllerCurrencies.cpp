/*
 * Manages the player's balances and timers: lives, gold, diamonds, skip-its, ad block time and the
 * piggy bank. Add and Consume methods work out a new total and hand it to the matching setter,
 * which stores it and then notifies listeners, so changes should go through the setters and not
 * straight to the fields. Gold and shop grants are also reported to analytics, separately from the
 * balance change. The limited offers for skip-its and ad block time follow one pattern, with a
 * used count, a refresh timestamp and a reset that the caller triggers. Gold spent in total is
 * kept in Prefs, outside the user record.
 */
#include <limits>

#include "analytics/AnalyticsController.h"
#include "analytics/publisher/Product.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/config/ConfigController.h"
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Prefs.h"
#include "player/record/AdBlockDTO.h"
#include "player/record/SkipItsDTO.h"
#include "player/record/UserControllerInternal.h"

namespace tandix {
namespace {

// Prefs entry with the running total of gold spent, which ConsumeGold reads and then replaces.
constexpr char kGoldSpentKey[] = "gold_spent";
// A balance of exactly 50 does not count as low; 49 does.
constexpr int kLowGoldBalance = 50;

// Pairs an exact amount of piggy bank gold with the event sent when the bank is set to it. The
// view does not own its text, so the event must refer to a string that outlives the table, such as
// a constant.
struct PiggyBankMilestone {
    int gold;
    std::string_view event;
};

constexpr PiggyBankMilestone kPiggyBankMilestones[] = {{300, AttributionEvents::PiggyBank300},
                                                       {600, AttributionEvents::PiggyBank600}};

// Only reports the grant and changes no balance, so callers update the balance themselves.
void ReportCollectedCurrency(const std::string& rewardName, const std::string& currency, int amount) {
    Product product;
    product.AddVirtualCurrency(currency, "currency", amount);
    Controllers().AnalyticsController->ItemCollected(rewardName, product);
}

}  // namespace

int UserController::GetFullLifeTimestamp() const {
    return _currentUser->FullLifeTimestamp;
}

void UserController::SetFullLifeTimestamp(int timestamp) {
    SetCounter(&User::FullLifeTimestamp, timestamp);
}

int UserController::GetInfiniteLifeTimestamp() const {
    return _currentUser->InfiniteLifeTimestamp;
}

void UserController::SetInfiniteLifeTimestamp(int timestamp) {
    SetCounter(&User::InfiniteLifeTimestamp, timestamp);
}

const std::vector<LifeDTO>& UserController::GetLifeInventory() const {
    return _currentUser->LifeInventory;
}

void UserController::SetLifeInventory(std::vector<LifeDTO> inventory) {
    SetList(std::move(inventory));
    // Raised after the list is stored, so listeners can read the new content with
    // GetLifeInventory. The event carries no data of its own.
    OnLifeInventoryUpdated.Raise();
}

void UserController::AddLifeToLifeInventory(const LifeDTO& life) {
    // The getter returns a const reference to the stored list, so the change is made on a copy and
    // handed back through SetLifeInventory, which is what raises the update event.
    std::vector<LifeDTO> lives = GetLifeInventory();
    // A life whose id is already present is dropped without storing anything or raising the event.
    if (std::ranges::find(lives, life.id, &LifeDTO::id) != lives.end()) return;
    lives.push_back(life);
    SetLifeInventory(std::move(lives));
}

void UserController::RemoveLifeFromLifeInventory(const LifeDTO& life) {
    std::vector<LifeDTO> lives = GetLifeInventory();
    // The free lives of chests have no id: the one that is the same in every field goes first.
    auto stored = std::ranges::find(lives, life);
    // Falls back to the id, which still finds a life when some other field differs between the
    // caller's copy and the stored one.
    if (stored == lives.end()) stored = std::ranges::find(lives, life.id, &LifeDTO::id);
    if (stored == lives.end()) return;
    // Erases a single entry even if several match. With no match the method has already returned
    // and listeners hear nothing.
    lives.erase(stored);
    SetLifeInventory(std::move(lives));
}

int UserController::GetGold() const {
    return _currentUser->Gold;
}

void UserController::SetGold(int gold) {
    // Compares the old balance with the new one, so it must run before SetCounter overwrites the
    // field. Only the crossing is reported: 60 to 40 sends the event, while 40 to 30 does not,
    // because the balance was already low.
    if (_currentUser->Gold >= kLowGoldBalance && gold < kLowGoldBalance) SendLowBalanceEvent("coins", gold);
    const int change = SetCounter(&User::Gold, gold);
    WexaAnalytics::SetSoftCurrency(gold);
    // A negative change is passed on as 0, so listeners learn from the argument only how much gold
    // was gained. After a spend they have to read the balance itself.
    OnGoldUpdated.Raise(std::max(change, 0));
}

void UserController::AddGold(int gold, const std::string& source) {
    // The source "none" skips the analytics report; the gold is added either way.
    if (source != "none") ReportCollectedCurrency(source, "gold", gold);
    SetGold(SaturatingAdd(GetGold(), gold));
}

// Reports a purchase paid in gold, updates the lifetime total and then lowers the balance. The
// amount is not compared with the balance here, so that check belongs to the caller.
void UserController::ConsumeGold(int gold, const std::string& productName, const std::string& productType,
                                 const std::string& transactionName, const std::string& productId) {
    LogToSupport(fmt::format("Gold Spent! Amount -> {}", gold));

    Product received;
    received.AddItem(productName, productType, 1);
    Product spent;
    spent.AddVirtualCurrency("gold", "gold", gold);
    // The level and the last missions are read at this moment and travel with the transaction as
    // extra data.
    const json::Value extraData = json::Value::Object(
        {{"user_level", GetUserLevel()}, {"user_global_mission", Prefs::GetString("lastMissions")}});
    Controllers().AnalyticsController->Transaction(received, spent, productId, "coin_sink", transactionName, "SALE",
                                                   false, extraData);

    // The old total is kept because the event takes both values: with 90 spent before and a price
    // of 30 it receives 120 and 90. The new total is stored afterwards and flushed at once.
    const int spentBefore = Prefs::GetInt(kGoldSpentKey);
    const int spentNow = SaturatingAdd(spentBefore, gold);
    Controllers().AnalyticsController->SendAdjustGoldSpentEvent(spentNow, spentBefore);
    Prefs::SetInt(kGoldSpentKey, spentNow);
    Prefs::Flush();

    // Going through SetGold also updates the soft currency in WexaAnalytics and can send the low
    // balance event, which therefore follows the transaction event.
    SetGold(SaturatingSubtract(GetGold(), gold));
}

int UserController::GetFreeGoldNextClaimTimestamp() const {
    return _currentUser->FreeGoldNextClaimTimestamp;
}

void UserController::SetFreeGoldNextClaimTimestamp(int timestamp) {
    SetCounter(&User::FreeGoldNextClaimTimestamp, timestamp);
}

int UserController::GetFreeCoinsClaimedCount() const {
    return _currentUser->FreeCoinsClaimedCount;
}

void UserController::IncrementFreeCoinsClaimedCount() {
    Increment(_currentUser->FreeCoinsClaimedCount);
    RequestSave(SaveState::Save);
}

int UserController::GetDiamond() const {
    return _currentUser->Diamond;
}

void UserController::SetDiamond(int diamond) {
    // Unlike SetGold, this passes on the result of SetCounter without a floor of zero.
    OnDiamondUpdated.Raise(SetCounter(&User::Diamond, diamond));
}

void UserController::AddDiamond(int amount) {
    SetDiamond(SaturatingAdd(GetDiamond(), amount));
}

void UserController::ConsumeDiamond(int amount) {
    SetDiamond(SaturatingSubtract(GetDiamond(), amount));
}

int UserController::GetSkipIts() {
    // Repairs a negative stored count on read, for example -3 becomes 0. The repair goes through
    // the setter and so sends SkipItsUpdatedEvent, which is why this getter is not const and may
    // trigger listeners.
    if (_currentUser->SkipIts < 0) SetSkipIts(0);
    return _currentUser->SkipIts;
}

void UserController::SetSkipIts(int skipIts) {
    SetCounter(&User::SkipIts, skipIts);
    Controllers().EventSystemController->SendEvent(SkipItsUpdatedEvent{});
}

void UserController::AddSkipIts(int amount) {
    ReportCollectedCurrency("shop", "skipIts", amount);
    SetSkipIts(SaturatingAdd(_currentUser->SkipIts, amount));
}

// Grants one limited offer and counts it as used. The purchase limit is not checked here;
// GetLimitedSkipItsRemaining gives the caller the number to test first.
void UserController::PurchasedLimitedSkipItsOffer() {
    // Tested before the increment below, so only the first purchase of a round starts the
    // cooldown. With a cooldown of 3600, a first purchase at 1000 sets the refresh to 4600, and a
    // second one at 2000 leaves it there.
    if (_currentUser->SkipItLimitedItemsUsed == 0) SetSkipItsLimitedOfferUsedTimestamp();
    AddSkipIts(Config().SkipItsConfig->limitedOfferSkipItsAmount);
    Increment(_currentUser->SkipItLimitedItemsUsed);
    // Needed after the increment, since any save requested by the timestamp call came before the
    // used count changed.
    RequestSave(SaveState::ForceSave);
}

void UserController::SetSkipItsLimitedOfferUsedTimestamp() {
    // What is stored is the time when the offer refreshes, not the time when it was used.
    _currentUser->SkipItNextLimitedRefreshTimestamp =
        SaturatingAdd(ServerNow(), Config().SkipItsConfig->limitedOfferCooldown);
    RequestSave(SaveState::ForceSave);
}

int UserController::GetLimitedSkipItsRemaining() const {
    // The result has no floor. With a limit of 3 and 1 used it is 2, but if the configured limit
    // drops to 1 after 2 purchases it is -1, so test for a value above zero.
    return SaturatingSubtract(Config().SkipItsConfig->limitedOfferPurchaseLimit, _currentUser->SkipItLimitedItemsUsed);
}

int UserController::GetSkipItLimitedOfferRefreshTimestamp() const {
    return _currentUser->SkipItNextLimitedRefreshTimestamp;
}

// Clears the used count but leaves the old refresh timestamp, which the next purchase replaces
// because it finds the count at 0.
void UserController::ResetSkipItPurchaseLimitUsed() {
    _currentUser->SkipItLimitedItemsUsed = 0;
}

const SkipItLocations& UserController::GetUseSkipItsToggleLocations() const {
    return _currentUser->UseSkipItsToggleLocations;
}

void UserController::SetSkipItLocations(const SkipItLocations& locations) {
    _currentUser->UseSkipItsToggleLocations = locations;
    RequestSave(SaveState::ForceSave);
}

bool UserController::GetSkipItsTutorialSeen() const {
    return _currentUser->SkipItsTutorialSeen;
}

void UserController::SetSkipItsTutorialSeen(bool seen) {
    _currentUser->SkipItsTutorialSeen = seen;
}

int UserController::GetAdBlockTimeRemaining() const {
    return _currentUser->AdBlockTimeRemaining;
}

void UserController::SetAdBlockTimeRemaining(int seconds) {
    // Overshooting the end of the timer is harmless for the stored value: 3 seconds left minus 5
    // gives -2, which is stored as 0.
    SetCounter(&User::AdBlockTimeRemaining, std::max(seconds, 0));
    Controllers().EventSystemController->SendEvent(AdBlockTimeUpdatedEvent{});
}

void UserController::AddAdBlockTime(int seconds) {
    // Reports the seconds granted by this call, not the resulting total.
    ReportCollectedCurrency("shop", "adBlockTime", seconds);
    SetAdBlockTimeRemaining(SaturatingAdd(GetAdBlockTimeRemaining(), seconds));
}

// Follows the same steps as PurchasedLimitedSkipItsOffer but with its own used count, timestamp
// and configuration, so the two offers run independently.
void UserController::PurchaseLimitedAdBlockOffer() {
    if (_currentUser->AdBlockLimitedItemsUsed == 0) SetAdBlocksLimitedOfferUsedTimestamp();
    AddAdBlockTime(Config().AdBlockConfig->limitedOfferAdBlockDuration);
    Increment(_currentUser->AdBlockLimitedItemsUsed);
    RequestSave(SaveState::ForceSave);
}

void UserController::SetAdBlocksLimitedOfferUsedTimestamp() {
    _currentUser->AdBlockLimitedRefreshTimestamp =
        SaturatingAdd(ServerNow(), Config().AdBlockConfig->limitedOfferCooldown);
    RequestSave(SaveState::ForceSave);
}

int UserController::GetLimitedAdBlocksRemaining() const {
    // Can be negative for the same reason as the skip-its counterpart.
    return SaturatingSubtract(Config().AdBlockConfig->limitedOfferPurchaseLimit, _currentUser->AdBlockLimitedItemsUsed);
}

int UserController::GetAdBlockLimitedOfferRefreshTimestamp() const {
    return _currentUser->AdBlockLimitedRefreshTimestamp;
}

void UserController::ResetAdBlockPurchaseLimitUsed() {
    _currentUser->AdBlockLimitedItemsUsed = 0;
}

bool UserController::GetAdBlockStatus() const {
    return _currentUser->AdBlockStatus;
}

void UserController::SetAdBlockStatus(bool value) {
    _currentUser->AdBlockStatus = value;
    RequestSave(SaveState::ForceSave);
}

bool UserController::GetAdBlockedNotificationStatus() const {
    return _currentUser->AdBlockedNotificationStatus;
}

void UserController::SetAdBlockedNotificationStatus(bool value) {
    _currentUser->AdBlockedNotificationStatus = value;
    RequestSave(SaveState::ForceSave);
}

bool UserController::GetUserSeenAdBlockTutorial() const {
    return _currentUser->AdBlockTutorialSeen;
}

void UserController::SetUserHasSeenAdBlockTutorial(bool seen) {
    _currentUser->AdBlockTutorialSeen = seen;
}

PiggyBankUpgradeTiers UserController::GetPiggyBankUpgradeTier() const {
    return _currentUser->PiggyBankUpgradeTier;
}

void UserController::SetPiggyBankUpgradeTier(PiggyBankUpgradeTiers tier) {
    // Stores the new tier and hands back the old one in a single step, so the difference can still
    // be computed afterwards. Moving from tier value 1 to 3 records a change of 2, and a downgrade
    // records a negative one.
    const PiggyBankUpgradeTiers previous = std::exchange(_currentUser->PiggyBankUpgradeTier, tier);
    TrackChange(&User::PiggyBankUpgradeTierDelta,
                SaturatingSubtract(static_cast<int>(tier), static_cast<int>(previous)));
}

int UserController::GetPiggyBankCollectedGoldCount() const {
    return _currentUser->PiggyBankCollectedGoldCount;
}

void UserController::SetPiggyBankCollectedGoldCount(int gold) {
    // The capacity depends on the current tier, so when an upgrade and new gold arrive together
    // the tier must be set first, or the gold is cut to the old capacity. Without a
    // PiggyBankCapacity callback there is no upper limit.
    const int capacity = Features.PiggyBankCapacity ? Features.PiggyBankCapacity(GetPiggyBankUpgradeTier())
                                                    : std::numeric_limits<int>::max();
    // With a capacity of 1000, 1200 becomes 1000 and -5 becomes 0.
    gold = gold < 0 ? 0 : std::min(gold, capacity);
    SetCounter(&User::PiggyBankCollectedGoldCount, gold);
    for (const PiggyBankMilestone& milestone : kPiggyBankMilestones) {
        // Compares the amount after the cap, and only an exact match counts: a bank capped at 600
        // sends the second event when 750 is passed in, while a stored 601 sends none.
        if (gold != milestone.gold) continue;
        Controllers().AnalyticsController->SendCSEvent(EventToken(milestone.event),
                                                       {{"coins_amount", std::to_string(gold)}});
    }
}

void UserController::ResetPiggyBankCollectedGoldCount() {
    // Zero equals no milestone, so a reset sends no milestone event.
    SetPiggyBankCollectedGoldCount(0);
}

bool UserController::GetIsAutomaticPiggyBankShowAvailable() const {
    return _currentUser->IsAutomaticPiggyBankShowAvailable;
}

void UserController::SetIsAutomaticPiggyBankShowAvailable(bool value) {
    _currentUser->IsAutomaticPiggyBankShowAvailable = value;
    // Passes the PiggyBank sync flag along with the save request, which the other save requests
    // here do not.
    RequestSave(SaveState::Save, SyncFlagEnum::PiggyBank);
}

// SetGold calls this before it stores the new amount, so the balance has to come from the
// argument; GetGold would still return the old one.
void UserController::SendLowBalanceEvent(const std::string& type, int balance) {
    Controllers().AnalyticsController->SendCSEvent(EventToken(AttributionEvents::BalanceLow),
                                                   {{"type", type}, {"balance", std::to_string(balance)}});
}

}  // namespace tandix
