/*
 * Fills the gaps in the current user record with starting values. One pass tests field after field
 * and sets a default where the stored value is empty, None or negative, so a filled field keeps
 * its content when the pass runs again. Quest targets and the life cap are computed from the
 * player's level, an older quest and the server time. Starting gold is granted apart from that
 * pass, because it has to wait for two events whose order is not fixed.
 */
#include "core/config/ConfigController.h"
#include "platform/runtime/Random.h"
#include "player/record/UserControllerInternal.h"

namespace tandix {
namespace {

constexpr int kLevelsPerQuest = 5;
constexpr int kStarsPerQuest = 1000;
constexpr int kSecondsPerLife = 1800;
constexpr int kLives = 5;
constexpr int kPremiumLives = 8;

// Builds one entry per power-up type, all with the same amount. Entry must be constructible from a
// type and an int, which lets the stock list and the usage lists share the same four types.
template <class Entry>
std::vector<Entry> OfEachPowerUp(int amount) {
    using enum PowerUpTypes;
    return {{Hint, amount}, {FreezeTime, amount}, {Magnet, amount}, {ExtraTime, amount}};
}

}  // namespace

void UserController::CheckDefaultVariables() {
    User& user = *_currentUser;
    if (!IsNicknameSet()) SetDefaultNickname();
    if (user.TrackerType.empty()) SetTrackerType(std::string(ToString(TrackerTypes::None)));

    // The twin is seeded only with the list: on its own it would hand out the starting boosters again.
    if (IsPowerUpListEmpty()) {
        SetDefaultPowerUpList();
        if (user.PowerUpListDelta.empty()) SetPowerUpListDelta(user.PowerUpList);
    }
    if (user.PowerUpUsageList.empty()) SetPowerUpUsageList(OfEachPowerUp<PowerUpUsageDTO>(0));
    if (user.PowerUpUsageListDelta.empty()) SetPowerUpUsageListDelta(OfEachPowerUp<PowerUpUsageDTO>(0));
    if (user.LifeInventory.empty()) SetLifeInventory({});

    if (user.EquippedSkinType == SkinTypes::None) SetEquippedSkinType(SkinTypes::Skin1);
    if (user.SilhouetteSkinType == SkinTypes::None) SetSilhouetteSkinType(SkinTypes::Skin2);
    if (user.LastEarnedPairMatchPack == PairMatchPacks::None) SetLastEarnedPairMatchPack(PairMatchPacks::Default);
    if (user.SkinInventory.empty()) SetSkinInventory({SkinTypes::Skin1});
    if (user.PairMatchPackInventory.empty()) SetPairMatchPackInventory({PairMatchPacks::Default});
    if (user.SprayPaletteInventory.empty()) {
        using enum SprayPaletteColors;
        SetSprayPaletteInventory({Orange, Yellow, Green, Grey, Pink});
    }

    // A negative requirement marks a quest that was never set; 0 counts as set and is left alone.
    if (user.ReachLevelQuest.requiredLevel < 0) SetCurrentReachLevelQuest();
    if (user.CollectStarQuest.requiredStarAmount < 0) SetCurrentCollectStarQuest();
    if (user.TournamentData.tournamentBaseId.empty()) SetDefaultTournamentData();
    if (user.GuildData.guildId.empty()) SetDefaultGuildData();
    if (user.GuildTournamentData.tournamentBaseId.empty()) SetDefaultGuildTournamentData();
    if (user.BattlePassData.battlePassId.empty()) SetDefaultBattlePassData();
    if (user.EventItemInventory.empty()) SetEventItemInventory({});
    if (!user.SeasonalEventProgress) user.SeasonalEventProgress.emplace();
    if (user.MonthChallengeRecords.empty()) SetMonthlyChallengeRecords({});
    if (user.TrophyRecords.empty()) SetTrophyRecords({});
    ArrangeFullLifeTimestamp();
}

// The configuration can arrive before or after this launch has been counted, and the grant depends on both.
void UserController::GrantDefaultGoldWhenReady() {
    if (_isSessionCounted && Config().IsRemoteConfigFetched) SetDefaultGold();
}

void UserController::SetDefaultGold() {
    // Both conditions are needed: a returning player with no gold gets nothing, and a first
    // session that already holds gold is not overwritten.
    if (GetSessionCount() == 1 && GetGold() == 0) SetGold(Config().NewPlayerCoinAmount);
}

bool UserController::IsNicknameSet() const {
    return !_currentUser->Nickname.empty();
}

void UserController::SetDefaultNickname() {
    _currentUser->Nickname = "Player" + std::to_string(Random::Range(10000, 99999));
    RequestSave(SaveState::Save);
}

bool UserController::IsPowerUpListEmpty() const {
    return GetPowerUpList().empty();
}

void UserController::SetDefaultPowerUpList() {
    SetPowerUpList(OfEachPowerUp<PowerUpDTO>(kStartingPowerUpAmount));
}

void UserController::SetCurrentReachLevelQuest() {
    // Integer division rounds the level down to a multiple of five, so the target lies above the
    // current level: level 12 gives 10 + 5 = 15, and level 15 gives 20.
    SetReachLevelQuest({SaturatingAdd(GetUserLevel() / kLevelsPerQuest * kLevelsPerQuest, kLevelsPerQuest)});
}

void UserController::SetCurrentCollectStarQuest() {
    const std::optional<DestroyBricksQuestDTO>& oldQuest = _currentUser->DestroyBricksQuest;
    // Progress of the older brick quest is carried over as the second value; a missing quest or a
    // negative amount becomes 0.
    SetCollectStarQuest({kStarsPerQuest, oldQuest ? std::max(oldQuest->requiredDestroyAmount, 0) : 0});
}

void UserController::SetDefaultTournamentData() {
    SetTournamentData({});
}

void UserController::SetDefaultGuildData() {
    SetGuildData({});
}

void UserController::SetDefaultGuildTournamentData() {
    SetGuildTournamentData({});
}

void UserController::SetDefaultBattlePassData() {
    SetBattlePassData({});
}

void UserController::ArrangeFullLifeTimestamp() {
    const int lives = IsBattlePassPremiumPurchased() ? kPremiumLives : kLives;
    // Refilling takes at most 5 * 1800 = 9000 seconds, or 8 * 1800 = 14400 with the premium pass.
    // A later timestamp is pulled back to that limit, an earlier one stays.
    const int latest = SaturatingAdd(ServerNow(), lives * kSecondsPerLife);
    if (GetFullLifeTimestamp() > latest) SetFullLifeTimestamp(latest);
}

}  // namespace tandix
