/*
 * Applies goods to the player through the life, user and booster controllers and keeps a matching
 * list in `received`. Steps return the same object, so a claim can be written as one chain, and
 * Report sends the collected list to analytics. A chain without Report still grants; its list is
 * simply dropped. DescribeRewards builds the same kind of list without granting.
 */
#include "economy/rewards/Grant.h"

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/lives/LifeController.h"
#include "economy/rewards/ItemRewards.h"
#include "player/record/UserController.h"

namespace tandix {

Grant& Grant::Lives(int count) {
    if (count > 0) Controllers().LifeController->EarnLife(count);
    received.AddItemIfAny("life", "life", count);
    return *this;
}

Grant& Grant::InfiniteLives(int minutes, Refill refill) {
    if (minutes <= 0) return *this;
    if (refill == Refill::Yes) {
        Controllers().LifeController->InfiniteLifeWithFullLife(minutes);
    } else {
        Controllers().LifeController->InfiniteLifeWithoutFullLife(minutes);
    }
    received.AddItem("infiniteLife", "life", minutes);
    return *this;
}

Grant& Grant::Gold(int amount, const std::string& source) {
    if (amount <= 0) return *this;
    Controllers().UserController->AddGold(amount, source);
    received.AddVirtualCurrency("gold", "currency", amount);
    return *this;
}

Grant& Grant::SkipIts(int count) {
    if (count > 0) Controllers().UserController->AddSkipIts(count);
    received.AddItemIfAny("skipIts", "skipIts", count);
    return *this;
}

Grant& Grant::AdFreeMinutes(int minutes) {
    if (minutes > 0)
        Controllers().UserController->AddAdBlockTime(TimeController::AddMinutesToGivenTimestamp(0, minutes));
    received.AddItemIfAny("adBlock", "adBlock", minutes);
    return *this;
}

Grant& Grant::Booster(const PowerUpDTO& booster, Route route) {
    if (booster.powerUpAmount <= 0) return *this;
    PowerUpController& powerUps = *Controllers().PowerUpController;
    // A kind that was left out, or one this game does not know, is no booster: skipped, with the warning.
    if (!powerUps.IsPowerUpAvailable(booster.powerUpType)) return *this;
    // The route changes who applies the booster, the booster controller or the player record; the
    // listed entry is the same.
    if (route == Route::Store) {
        powerUps.BuyPowerUpWithoutGold(booster.powerUpType, booster.powerUpAmount);
    } else {
        Controllers().UserController->IncreasePowerUpAmount(booster.powerUpType, booster.powerUpAmount);
    }
    received.AddItem(std::string(ToString(booster.powerUpType)), "booster", booster.powerUpAmount);
    return *this;
}

Grant& Grant::Boosters(std::span<const PowerUpDTO> boosters, Route route) {
    for (const PowerUpDTO& booster : boosters) Booster(booster, route);
    return *this;
}

// Sends the list as it stands, so entries added to `received` by hand must be in place before this
// call.
void Grant::Report(const std::string& rewardName) const {
    Controllers().AnalyticsController->ItemCollected(rewardName, received);
}

// Skip-its, ad-free time, the match item and the sticker are left out. Boosters are listed without
// the availability check that Booster makes.
Product DescribeRewards(const ItemRewards& rewards) {
    Product product;
    product.AddItemIfAny("life", "life", rewards.LifeRewardAmount);
    product.AddItemIfAny("infiniteLife", "life", rewards.InfiniteLifeRewardMinutes);
    if (rewards.GoldRewardAmount > 0) product.AddVirtualCurrency("gold", "currency", rewards.GoldRewardAmount);
    for (const PowerUpDTO& booster : rewards.PowerUpRewardList) {
        product.AddItemIfAny(std::string(ToString(booster.powerUpType)), "booster", booster.powerUpAmount);
    }
    return product;
}

}  // namespace tandix
