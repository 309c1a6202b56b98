/*
 * Keeps what the player has bought, paid and been offered: gold, subscriptions, payment and ad
 * value sums, and current and past offers. Simple values go straight onto the user record with a
 * save request, while the lists of bought types go through shared helpers that find the right list
 * by element type. The spender segment is not stored but worked out on each request from bought
 * gold, ad removal and the battle pass. The money sums are independent of each other, so each one
 * is added to and reset on its own.
 */
#include "player/record/UserControllerInternal.h"

namespace tandix {
namespace {

constexpr int kSpenderGoldThreshold = 200;

}  // namespace

bool UserController::GetIsPayer() const {
    return _currentUser->IsPayer;
}

// Set by the caller alone: adding payments or bought gold does not change this flag, and the
// spender segment does not look at it.
void UserController::SetIsPayer(bool value) {
    _currentUser->IsPayer = value;
    RequestSave(SaveState::Save);
}

SpenderSegment UserController::GetSpenderSegment() const {
    // Tested first, so a player with enough bought gold counts as a spender even with ads removed.
    // The bound is strict: 200 is not enough, 201 is.
    if (GetPurchasedTotalGoldCount() > kSpenderGoldThreshold) return SpenderSegment::Spender;
    // The battle pass counts only while it runs, so a player in this segment because of the pass
    // alone drops back to non-spender when it ends.
    if (IsAdsRemoved() || IsBattlePassPremiumPurchased()) return SpenderSegment::AdFree;
    return SpenderSegment::NonSpender;
}

const std::string& UserController::GetTrackerType() const {
    return _currentUser->TrackerType;
}

void UserController::SetTrackerType(const std::string& type) {
    _currentUser->TrackerType = type;
    RequestSave(SaveState::Save);
}

const std::string& UserController::GetLastFyberOfferWallTransactionId() const {
    return _currentUser->LastFyberOfferWallTransactionId;
}

void UserController::SetLastFyberOfferWallTransactionId(const std::string& id) {
    _currentUser->LastFyberOfferWallTransactionId = id;
    RequestSave(SaveState::Save);
}

// Returns the moment last stored; adding a payment does not move it, so a purchase has to set it
// separately.
int UserController::GetLastPurchaseTimestamp() const {
    return _currentUser->LastPurchaseTimestamp;
}

void UserController::SetLastPurchaseTimestamp(int timestamp) {
    SetCounter(&User::LastPurchaseTimestamp, timestamp);
}

int UserController::GetPurchasedTotalGoldCount() const {
    return _currentUser->PurchasedTotalGoldCount;
}

void UserController::SetPurchasedTotalGoldCount(int count) {
    SetCounter(&User::PurchasedTotalGoldCount, count);
}

// Saturates at the int limits, so a very large total cannot wrap to a negative one and drop the
// player out of the spender segment.
void UserController::AddPurchasedTotalGoldCount(int amount) {
    SetPurchasedTotalGoldCount(SaturatingAdd(GetPurchasedTotalGoldCount(), amount));
}

bool UserController::IsBeginnerBundlePurchased() const {
    return _currentUser->IsBeginnerBundlePurchased;
}

void UserController::SetBeginnerBundlePurchased(bool purchased) {
    _currentUser->IsBeginnerBundlePurchased = purchased;
    RequestSave(SaveState::ForceSave);
}

// The reference points into the live record, so later changes to the list show through it. Copy
// the list if it has to outlast an update, and do not add to it while looping over it.
const std::vector<ProductTypes>& UserController::GetPurchasedProductTypes() const {
    return _currentUser->PurchasedProductTypes;
}

void UserController::SetPurchasedProductTypes(std::vector<ProductTypes> types) {
    // No list is named here: the element type alone picks the one on the record. This works only
    // while each of these lists has an element type of its own.
    SetList(std::move(types));
}

void UserController::AddProductTypeToPurchasedProductTypes(ProductTypes type) {
    AddToList(type);
}

int UserController::GetShopEnteredCount() const {
    return _currentUser->ShopEnteredCount;
}

void UserController::IncrementShopEnteredCount() {
    Increment(_currentUser->ShopEnteredCount);
    RequestSave(SaveState::ForceSave);
}

SubscriptionTypes UserController::GetSubscriptionType() const {
    return _currentUser->SubscriptionType;
}

// The type and the end time are separate values. Changing the type leaves the stored end as it
// was, so a renewal or a cancellation has to set both.
void UserController::SetSubscriptionType(SubscriptionTypes type) {
    _currentUser->SubscriptionType = type;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetSubscriptionEndTimestamp() const {
    return _currentUser->SubscriptionEndTimestamp;
}

void UserController::SetSubscriptionEndTimestamp(int timestamp) {
    SetCounter(&User::SubscriptionEndTimestamp, timestamp);
}

int UserController::GetSubscriptionRewardsClaimTimestamp() const {
    return _currentUser->SubscriptionRewardsClaimTimestamp;
}

void UserController::SetSubscriptionRewardsClaimTimestamp(int timestamp) {
    SetCounter(&User::SubscriptionRewardsClaimTimestamp, timestamp);
}

float UserController::GetTotalPaymentAmount() const {
    return _currentUser->TotalPaymentAmount;
}

// Books one payment in three places: the overall total, the sum since the last level end and the
// player stats, which also get the server time. The save request comes last and covers all three.
void UserController::AddTotalPaymentAmount(float usd) {
    _currentUser->TotalPaymentAmount += usd;
    AddPaymentsSinceLastLevelEnd(usd);
    _currentUser->playerStats.OnMoneySpent(ServerNow(), usd);
    RequestSave(SaveState::Save);
}

// Asks for no save itself and leaves that to the caller, as AddTotalPaymentAmount does.
void UserController::AddPaymentsSinceLastLevelEnd(float usd) {
    _currentUser->PaymentsAmountSinceLastLevelEnd += usd;
}

// With a reset, hands over the sum and leaves zero behind. After payments of 5 and 10, a call with
// reset returns 15 and the next call returns 0. No save is requested for the cleared value.
float UserController::GetPaymentsSinceLastLevelEnd(bool reset) {
    float& payments = _currentUser->PaymentsAmountSinceLastLevelEnd;
    return reset ? std::exchange(payments, 0.0f) : payments;
}

float UserController::GetTotalLifeTimeValue() const {
    return _currentUser->TotalLifeTimeValue;
}

// Separate from the payment total: AddTotalPaymentAmount does not add to this sum, so an amount
// that belongs in both needs both calls.
void UserController::AddTotalLifeTimeValue(float usd) {
    _currentUser->TotalLifeTimeValue += usd;
    RequestSave(SaveState::Save);
}

void UserController::ResetTotalLifeTimeValue() {
    _currentUser->TotalLifeTimeValue = 0;
    RequestSave(SaveState::Save);
}

float UserController::GetTotalAdLifeTimeValue() const {
    return _currentUser->TotalAdLifeTimeValue;
}

// Feeds only the ad sum; the general lifetime value above does not include it unless the caller
// adds it there too.
void UserController::AddTotalAdLifeTimeValue(float usd) {
    _currentUser->TotalAdLifeTimeValue += usd;
    RequestSave(SaveState::Save);
}

void UserController::ResetTotalAdLifeTimeValue() {
    _currentUser->TotalAdLifeTimeValue = 0;
    RequestSave(SaveState::Save);
}

float UserController::GetCurrentAdLifeTimeValue() const {
    return _currentUser->CurrentAdLifeTimeValue;
}

// Runs beside the total ad value instead of feeding it. An amount meant for both has to be added
// to both, and resetting this one leaves the total alone.
void UserController::AddCurrentAdLifeTimeValue(float usd) {
    _currentUser->CurrentAdLifeTimeValue += usd;
    RequestSave(SaveState::Save);
}

void UserController::ResetCurrentAdLifeTimeValue() {
    _currentUser->CurrentAdLifeTimeValue = 0;
    RequestSave(SaveState::Save);
}

int UserController::GetLastLifeTimeValueSendPrice() const {
    return _currentUser->LastLifeTimeValueSendPrice;
}

void UserController::SetLastLifeTimeValueSendPrice(int price) {
    _currentUser->LastLifeTimeValueSendPrice = price;
    RequestSave(SaveState::Save);
}

InAppOfferTypes UserController::GetCurrentInAppOfferType() {
    SetCurrentInAppOfferType(InAppOfferTypes::None);
    return _currentUser->CurrentInAppOfferType;
}

void UserController::SetCurrentInAppOfferType(InAppOfferTypes type) {
    _currentUser->CurrentInAppOfferType = type;
    RequestSave(SaveState::ForceSave);
    OnCurrentInAppOfferTypeChanged.Raise(type);
}

int UserController::GetInAppOfferEndTimestamp() const {
    return _currentUser->InAppOfferEndTimestamp;
}

void UserController::SetInAppOfferEndTimestamp(int timestamp) {
    SetCounter(&User::InAppOfferEndTimestamp, timestamp);
}

const std::vector<InAppOfferTypes>& UserController::GetPurchasedInAppOfferTypes() const {
    return _currentUser->PurchasedInAppOfferTypes;
}

// Replaces the whole list, so types missing from the argument are no longer recorded as bought.
void UserController::SetPurchasedInAppOfferTypes(std::vector<InAppOfferTypes> types) {
    SetList(std::move(types));
}

void UserController::AddInAppOfferTypeToPurchasedInAppOfferTypes(InAppOfferTypes type) {
    AddToList(type);
}

SpecialOfferTypes UserController::GetCurrentSpecialOfferType() const {
    return _currentUser->CurrentSpecialOfferType;
}

// Listeners run last, so one that reads the type back through the getter finds the new value. They
// are also called when the same type is set again.
void UserController::SetCurrentSpecialOfferType(SpecialOfferTypes type) {
    _currentUser->CurrentSpecialOfferType = type;
    RequestSave(SaveState::ForceSave);
    OnCurrentSpecialOfferTypeChanged.Raise(type);
}

int UserController::GetLastSpecialOfferPurchaseYear() const {
    return _currentUser->LastSpecialOfferPurchaseYear;
}

void UserController::SetLastSpecialOfferPurchaseYear(int year) {
    _currentUser->LastSpecialOfferPurchaseYear = year;
    RequestSave(SaveState::Save);
}

const std::vector<SpecialOfferTypes>& UserController::GetPurchasedSpecialOfferTypes() const {
    return _currentUser->PurchasedSpecialOfferTypes;
}

void UserController::SetPurchasedSpecialOfferTypes(std::vector<SpecialOfferTypes> types) {
    SetList(std::move(types));
}

void UserController::AddSpecialOfferTypeToPurchasedSpecialOfferTypes(SpecialOfferTypes type) {
    AddToList(type);
}

IncrementalOfferTypes UserController::GetLastPurchasedIncrementalOfferType() const {
    return _currentUser->LastPurchasedIncrementalOfferType;
}

// Remembers only the latest type and does not add it to the list of bought ones; a purchase that
// should appear in both needs a second call.
void UserController::SetLastPurchasedIncrementalOfferType(IncrementalOfferTypes type) {
    _currentUser->LastPurchasedIncrementalOfferType = type;
    RequestSave(SaveState::Save);
}

const std::vector<IncrementalOfferTypes>& UserController::GetPurchasedIncrementalOfferTypes() const {
    return _currentUser->PurchasedIncrementalOfferTypes;
}

void UserController::SetPurchasedIncrementalOfferTypes(std::vector<IncrementalOfferTypes> types) {
    SetList(std::move(types));
}

// The argument's type decides the target, so this adds to the incremental offer list, not to the
// special offer list that the name mentions.
void UserController::AddIncrementalOfferTypeToPurchasedSpecialOfferTypes(IncrementalOfferTypes type) {
    AddToList(type);
}

}  // namespace tandix
