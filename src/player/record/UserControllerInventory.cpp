/*
 * Manages what the player owns: power-ups and their use, skins, spray palettes, pair-match packs
 * and event items. Power-up changes are written twice, to the stock and to a delta list of
 * changes. Skins, palettes and packs go through SetList and AddToList, which keep their delta
 * lists in step, while event items are changed directly in the record.
 */
#include "platform/runtime/Text.h"
#include "player/record/UserControllerInternal.h"

namespace tandix {

const std::vector<PowerUpDTO>& UserController::GetPowerUpList() const {
    return _currentUser->PowerUpList;
}

// Replaces the stock only. PowerUpListDelta stays as it is, so a change the player makes should go
// through the Increase or Decrease method.
void UserController::SetPowerUpList(std::vector<PowerUpDTO> powerUps) {
    _currentUser->PowerUpList = std::move(powerUps);
    RequestSave(SaveState::Save, SyncFlagEnum::PowerUp);
}

void UserController::IncreasePowerUpAmount(PowerUpTypes type, int amount) {
    // The false keeps a gain from sending the low-stock report, even if the stock ends at 0.
    ChangePowerUpAmount(type, amount, false);
}

void UserController::DecreasePowerUpAmount(PowerUpTypes type, int amount) {
    // Negating by saturating subtraction covers the lowest int, whose positive counterpart does
    // not fit in an int.
    ChangePowerUpAmount(type, SaturatingSubtract(0, amount), true);
}

// The stock, then the low-stock report, then the save and its reason, and last the twin.
void UserController::ChangePowerUpAmount(PowerUpTypes type, int change, bool reportEmptyStock) {
    std::vector<PowerUpDTO>& powerUps = _currentUser->PowerUpList;
    // A type without an entry counts as holding the starting 3, which are added to the change
    // itself: +2 becomes 5 and -1 becomes 2. The search must come before AmountOf, which hands out
    // an amount for the type in any case and would hide that it was missing.
    if (std::ranges::find(powerUps, type, &PowerUpDTO::powerUpType) == powerUps.end())
        change = SaturatingAdd(change, kStartingPowerUpAmount);

    int& stock = AmountOf(powerUps, type);
    // The stock does not go below zero: 1 in stock and a change of -4 give 0.
    stock = std::max(SaturatingAdd(stock, change), 0);
    // Sent for a decrease that ends at 0, including one that finds the stock already there.
    if (reportEmptyStock && stock == 0) SendLowBalanceEvent(text::ToLower(ToString(type)), 0);
    RequestSave(SaveState::Save, SyncFlagEnum::PowerUp);
    // Passes on the adjusted change, so the starting amount of a new type is part of the delta
    // too.
    IncreasePowerUpDeltaAmount(type, change);
}

// Changes the delta alone and requests no save, so a caller from elsewhere has to see to that.
void UserController::IncreasePowerUpDeltaAmount(PowerUpTypes type, int amount) {
    AddAmount(_currentUser->PowerUpListDelta, type, amount);
}

void UserController::DecreasePowerUpDeltaAmount(PowerUpTypes type, int amount) {
    IncreasePowerUpDeltaAmount(type, SaturatingSubtract(0, amount));
}

const std::vector<PowerUpUsageDTO>& UserController::GetPowerUpUsageList() const {
    return _currentUser->PowerUpUsageList;
}

void UserController::SetPowerUpUsageList(std::vector<PowerUpUsageDTO> usages) {
    _currentUser->PowerUpUsageList = std::move(usages);
    RequestSave(SaveState::Save);
}

// Total and delta both grow before the save is requested, so a save made at that point holds the
// two in agreement.
void UserController::IncreasePowerUpUsageAmount(PowerUpTypes type, int amount) {
    AddAmount(_currentUser->PowerUpUsageList, type, amount);
    IncreasePowerUpUsageDeltaAmount(type, amount);
    RequestSave(SaveState::Save);
}

void UserController::IncreasePowerUpUsageDeltaAmount(PowerUpTypes type, int amount) {
    AddAmount(_currentUser->PowerUpUsageListDelta, type, amount);
}

const std::vector<PowerUpTypes>& UserController::GetLastSelectedPreLevelPowerUps() const {
    return _currentUser->LastSelectedPreLevelPowerUps;
}

void UserController::SetLastSelectedPreLevelPowerUps(std::vector<PowerUpTypes> types) {
    _currentUser->LastSelectedPreLevelPowerUps = std::move(types);
    RequestSave(SaveState::Save);
}

SkinTypes UserController::GetSilhouetteSkinType() const {
    return _currentUser->SilhouetteSkinType;
}

void UserController::SetSilhouetteSkinType(SkinTypes type) {
    _currentUser->SilhouetteSkinType = type;
    RequestSave(SaveState::Save);
}

SkinTypes UserController::GetEquippedSkinType() const {
    return _currentUser->EquippedSkinType;
}

void UserController::SetEquippedSkinType(SkinTypes type) {
    _currentUser->EquippedSkinType = type;
    RequestSave(SaveState::Save);
}

const std::vector<SkinTypes>& UserController::GetSkinInventory() const {
    return _currentUser->SkinInventory;
}

// The SkinTypes items pick the skin field, its delta and its save rule inside SetList. Palettes
// and packs work the same way with their own types, so these methods need no field name.
void UserController::SetSkinInventory(std::vector<SkinTypes> inventory) {
    SetList(std::move(inventory));
}

// A skin that is already owned changes nothing. A new one rewrites the field and the delta with
// the full list, not with the new skin alone.
void UserController::AddSkinToSkinInventory(SkinTypes skin) {
    AddToList(skin);
}

const std::vector<SprayPaletteColors>& UserController::GetSprayPaletteInventory() const {
    return _currentUser->SprayPaletteInventory;
}

void UserController::SetSprayPaletteInventory(std::vector<SprayPaletteColors> inventory) {
    SetList(std::move(inventory));
}

void UserController::AddSprayPaletteToSprayPaletteInventory(SprayPaletteColors color) {
    AddToList(color);
}

int UserController::GetPairMatchPackLevelProgress() const {
    return _currentUser->PairMatchPackLevelProgress;
}

void UserController::SetPairMatchPackLevelProgress(int progress) {
    // Negative progress is stored as 0, so the other two progress methods cannot leave a value
    // below zero either.
    SetCounter(&User::PairMatchPackLevelProgress, std::max(progress, 0));
}

void UserController::IncreasePairMatchPackLevelProgress() {
    SetPairMatchPackLevelProgress(SaturatingAdd(GetPairMatchPackLevelProgress(), 1));
}

void UserController::ResetPairMatchPackLevelProgress() {
    SetPairMatchPackLevelProgress(0);
}

PairMatchPacks UserController::GetLastEarnedPairMatchPack() const {
    return _currentUser->LastEarnedPairMatchPack;
}

void UserController::SetLastEarnedPairMatchPack(PairMatchPacks pack) {
    _currentUser->LastEarnedPairMatchPack = pack;
    RequestSave(SaveState::Save);
}

const std::vector<PairMatchPacks>& UserController::GetPairMatchPackInventory() const {
    return _currentUser->PairMatchPackInventory;
}

void UserController::SetPairMatchPackInventory(std::vector<PairMatchPacks> inventory) {
    SetList(std::move(inventory));
}

void UserController::AddPairMatchPackToPairMatchPackInventory(PairMatchPacks pack) {
    AddToList(pack);
}

const std::vector<PairMatchItemTypes>& UserController::GetEventItemInventory() const {
    return _currentUser->EventItemInventory;
}

// Does not use SetList: the record is written directly, with a sync flag of its own and no delta
// list.
void UserController::SetEventItemInventory(std::vector<PairMatchItemTypes> inventory) {
    _currentUser->EventItemInventory = std::move(inventory);
    RequestSave(SaveState::Save, SyncFlagEnum::EventItemInventory);
}

void UserController::AddItemTypeToEventItemInventory(PairMatchItemTypes type) {
    // Adds in place, and requests a save only if the type was not there yet.
    if (AppendIfAbsent(_currentUser->EventItemInventory, type))
        RequestSave(SaveState::Save, SyncFlagEnum::EventItemInventory);
}

}  // namespace tandix
