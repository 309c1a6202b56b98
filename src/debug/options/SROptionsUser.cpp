// The player record and the item packs.

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "debug/options/OptionRows.h"
#include "debug/options/SROptions.h"
#include "economy/catalogue/PairController.h"
#include "economy/lives/LifeController.h"
#include "gameplay/generation/LevelGeneratorController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/scene/PackRewardUI.h"
#include "level_ui/level_end/PackProgress.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "player/network/wire/PairMatchItemTypes.h"
#include "player/network/wire/UserRecords.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

using namespace option_rows;
using Kind = DebugOption::Kind;

// The highest pack that UnlockAllPacks adds. It does not follow the enum by itself: a pack with a
// greater number stays out until this constant is changed.
constexpr int LastPack = static_cast<int>(PairMatchPacks::Pack335);

// Every pack value from None up to, but not including, `end`.
void AddPacksBelow(int end) {
    // Steps through plain integers and casts each one, so it relies on pack values running upward
    // from 0 without gaps. An end of 4 adds 0, 1, 2 and 3; an end of 0 or less adds nothing.
    for (int pack = 0; pack < end; ++pack) {
        Player().AddPairMatchPackToPairMatchPackInventory(static_cast<PairMatchPacks>(pack));
    }
}

}  // namespace

void SROptions::FullPowerup() {
    // Only these four kinds are raised, and the amount goes on top of what the player already has.
    for (PowerUpTypes type :
         {PowerUpTypes::Hint, PowerUpTypes::FreezeTime, PowerUpTypes::ExtraTime, PowerUpTypes::Magnet})
        Player().IncreasePowerUpAmount(type, 10000);
}

void SROptions::ResetPowerup() {
    // The loop runs over a copy, so whatever DecreasePowerUpAmount does to the player's own list
    // cannot disturb it. Taking off the full amount held leaves none of that kind.
    const std::vector<PowerUpDTO> powerUps = Player().GetPowerUpList();
    for (const PowerUpDTO& powerUp : powerUps)
        Player().DecreasePowerUpAmount(powerUp.powerUpType, powerUp.powerUpAmount);
}

void SROptions::Add1000Gold() {
    Player().AddGold(1000, "none");
}

void SROptions::ResetGold() {
    Player().SetGold(0);
}

void SROptions::EarnLife() {
    Controllers().LifeController->EarnLife(1);
}

void SROptions::LooseLife() {
    Controllers().LifeController->LooseLife(1);
}

void SROptions::FullLife() {
    Controllers().LifeController->FullLife();
}

void SROptions::InfiniteLife() {
    Controllers().LifeController->InfiniteLifeWithFullLife(5);
}

void SROptions::ResetInfiniteLife() {
    Player().SetInfiniteLifeTimestamp(0);
}

void SROptions::ClearUser() {
    Player().DeleteUser();
}

void SROptions::UserLogID() {
    Log::Warning("Ad Id -> {}", Player().GetAdId());
}

void SROptions::Piggy300() {
    // The count is set, not added to: pressing this after Piggy 600 gives 300, and pressing it
    // twice still gives 300.
    Player().SetPiggyBankCollectedGoldCount(300);
}

void SROptions::Piggy600() {
    Player().SetPiggyBankCollectedGoldCount(600);
}

// Gives the player every pack before the last one, which stays to be earned. If the last pack has
// number 40, packs 0 to 39 are added and 39 becomes the last earned one. Packs already held are
// not removed.
void SROptions::UnlockUntilNewPacks() {
    const int last = static_cast<int>(Controllers().PairController->GetLastPairMatchPack());
    AddPacksBelow(last);
    Player().SetLastEarnedPairMatchPack(static_cast<PairMatchPacks>(last - 1));
    Player().ResetPairMatchPackLevelProgress();
}

void SROptions::UnlockUntilNextPack() {
    PairController& pairs = *Controllers().PairController;
    const PairMatchPacks next = pairs.GetNextPairMatchPack(Player().GetLastEarnedPairMatchPack());
    // Progress is set one short of the next pack's level offset: an offset of 12 gives 11. The
    // pack itself is not granted here.
    Player().SetPairMatchPackLevelProgress(pairs.GetPairMatchPackLevelOffset(next) - 1);
}

void SROptions::UnlockUntilTargetPreviewPack() {
    // The inventory is cut back first, because AddPacksBelow only adds; packs above the target
    // would otherwise remain from earlier.
    LockUntilNewPacks();
    // Stops just before the target: target 10 gives 9, so packs 0 to 9 are added and 10 is next.
    // Entries of 2 or less, negative ones included, all give 1, so packs 0 and 1 are added at the
    // least.
    const int target = PairController::TargetPackSROptions <= 2 ? 1 : PairController::TargetPackSROptions - 1;
    AddPacksBelow(target + 1);
    Player().SetLastEarnedPairMatchPack(static_cast<PairMatchPacks>(target));
    Player().ResetPairMatchPackLevelProgress();
}

void SROptions::ShowPackRewardPreview() {
    for (auto* scene : Scenes::Root().FindAllInChildren<GamePlaySceneController>()) {
        // EarnNextPack runs as part of this call, so it is reached only when a scene with the
        // reward UI is found. The return stops the loop, so it runs at most once per press.
        if (scene->PackRewardUI) return scene->PackRewardUI->ShowPackRewardUI(PackProgress::EarnNextPack(), {});
    }
}

void SROptions::UnlockAllPacks() {
    // AddPacksBelow leaves out its end, hence the + 1 to include LastPack itself.
    AddPacksBelow(LastPack + 1);
    // The last earned pack is asked of the controller and not taken from LastPack. OpenTestLevel
    // calls this method and then sets a different one.
    Player().SetLastEarnedPairMatchPack(Controllers().PairController->GetLastPairMatchPack());
    Player().ResetPairMatchPackLevelProgress();
}

void SROptions::LockUntilNewPacks() {
    // The inventory is replaced by the default pack alone, not emptied, and the last earned pack
    // is set to match, so the two agree. The level progress belongs to the pack being worked
    // towards and starts again too.
    Player().SetPairMatchPackInventory({PairMatchPacks::Default});
    Player().SetLastEarnedPairMatchPack(PairMatchPacks::Default);
    Player().ResetPairMatchPackLevelProgress();
}

void SROptions::AddEventItem() {
    // Adds the kind picked in the Event Item row, which is Abacus until another is chosen.
    Player().AddItemTypeToEventItemInventory(_eventItem);
}

void SROptions::PrintEventItems() {
    std::string line = "Event Items: ";
    // Each name is followed by a comma and a space, so the line ends with them too; an empty
    // inventory prints just the heading.
    for (PairMatchItemTypes type : Player().GetEventItemInventory()) line += ToString(type) + ", ";
    Log::Info("{}", line);
}

void SROptions::ClearEventItems() {
    Player().SetEventItemInventory({});
}

// The event item is picked among the item kinds by name; the index of a choice is the kind's number.
DebugOption SROptions::EventItemChoice() {
    // The names are built once, on the first call, and kept for later ones. Going through the
    // kinds from 0 without skipping any is what keeps a name's position equal to its number.
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> names;
        names.reserve(PairMatchItemTypeCount);
        for (int kind = 0; kind < PairMatchItemTypeCount; ++kind) names.push_back(ToString(PairMatchItemTypes{kind}));
        return names;
    }();
    DebugOption option = Value(
        Kind::Choice, "Pack", "", 50, "EventItem", [this] { return static_cast<int>(_eventItem); },
        [this](double v) {
            const int kind = static_cast<int>(v);
            // The index is checked before the cast. One out of range, such as -1, leaves the
            // previous choice as it is.
            if (kind >= 0 && kind < PairMatchItemTypeCount) _eventItem = PairMatchItemTypes{kind};
        });
    // The row gets its own copy of the names, so changing one row's choices does not touch the
    // shared list.
    option.choices = kinds;
    return option;
}

std::vector<DebugOption> SROptions::UserAndPackOptions() {
    // Binds a page method to a row, so that the table can list methods by pointer. The lambda
    // holds the page's address and is valid only as long as the page lives.
    const auto act = [this](const char* category, const char* label, int sort, const char* member,
                            void (SROptions::*method)()) {
        return ActionRow(category, label, sort, member, [this, method] { (this->*method)(); });
    };
    // Debug Pack and Target Pack are kept in static members of other classes, not on the page;
    // UnlockUntilTargetPreviewPack reads the second one when pressed. The Ads Removed row turns
    // its flag into 1 or 0 for display and takes any number other than 0 as true.
    return {
        Value(
            Kind::Int, "User", "User Level", 5, "UserLevel", [] { return Player().GetUserLevel(); },
            [](double v) { Player().SetUserLevel(static_cast<int>(v)); }),
        Value(
            Kind::Int, "User", "User Difficulty Tier", 12, "UserDifficultyTier",
            [] { return Player().GetUserDifficultyTier(); },
            [](double v) { Player().SetUserDifficultyTier(static_cast<int>(v)); }),
        Value(
            Kind::Int, "User", "Helper Tier", 13, "UserHelperTier", [] { return Player().GetHelperTier(); },
            [](double v) { Player().SetHelperTier(static_cast<int>(v)); }),
        act("User", "Full Powerup", 15, "FullPowerup", &SROptions::FullPowerup),
        act("User", "Reset Powerup", 16, "ResetPowerup", &SROptions::ResetPowerup),
        act("User", "Add 1000 Gold", 20, "Add1000Gold", &SROptions::Add1000Gold),
        act("User", "Reset Gold", 21, "ResetGold", &SROptions::ResetGold),
        Value(
            Kind::Bool, "User", "Ads Removed", 25, "UserShowAds", [] { return Player().IsAdsRemoved() ? 1 : 0; },
            [](double v) { Player().SetAdsRemoved(v != 0); }),
        act("User", "Earn Life", 35, "EarnLife", &SROptions::EarnLife),
        act("User", "Loose Life", 36, "LooseLife", &SROptions::LooseLife),
        act("User", "Full Life", 37, "FullLife", &SROptions::FullLife),
        act("User", "Infinite Life", 38, "InfiniteLife", &SROptions::InfiniteLife),
        act("User", "Reset Infinite Life", 39, "ResetInfiniteLife", &SROptions::ResetInfiniteLife),
        act("User", "Clear User", 50, "ClearUser", &SROptions::ClearUser),
        act("User", "User Log ID", 65, "UserLogID", &SROptions::UserLogID),
        act("User", "Piggy 300", 80, "Piggy300", &SROptions::Piggy300),
        act("User", "Piggy 600", 81, "Piggy600", &SROptions::Piggy600),

        Number("Pack", "Debug Pack", 0, "DebugPack", LevelGeneratorController::DEBUG_PACK),
        act("Pack", "Unlock Until New Packs", 5, "UnlockUntilNewPacks", &SROptions::UnlockUntilNewPacks),
        act("Pack", "Unlock Until Next Pack", 10, "UnlockUntilNextPack", &SROptions::UnlockUntilNextPack),
        Number("Pack", "Target Pack", 15, "TargetPack", PairController::TargetPackSROptions),
        act("Pack", "Unlock Until Target Pack", 25, "UnlockUntilTargetPreviewPack",
            &SROptions::UnlockUntilTargetPreviewPack),
        act("Pack", "Show Pack Reward Preview", 30, "ShowPackRewardPreview", &SROptions::ShowPackRewardPreview),
        act("Pack", "Unlock All Packs", 40, "UnlockAllPacks", &SROptions::UnlockAllPacks),
        act("Pack", "Clear All Packs", 45, "LockUntilNewPacks", &SROptions::LockUntilNewPacks),
        EventItemChoice(),
        act("Pack", "Add Event Item", 55, "AddEventItem", &SROptions::AddEventItem),
        act("Pack", "Print Event Items", 60, "PrintEventItems", &SROptions::PrintEventItems),
        act("Pack", "Clear Event Items", 65, "ClearEventItems", &SROptions::ClearEventItems),
    };
}

}  // namespace tandix
