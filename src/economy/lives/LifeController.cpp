/*
 * Derives the lives from the server clock and two timestamps in the player record, and changes
 * them by moving those timestamps. Losses, gains and full refills go through ChangeLife, which
 * first limits the change to the room there is. Helps from mates take another path: they are
 * stored as inventory entries and cleared at the backend by id.
 */
#include "economy/lives/LifeController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/EventTokens.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/events/EventManager.h"
#include "core/time/TimeController.h"
#include "platform/runtime/Saturating.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/HelpRecords.h"
#include "player/record/CreditedHelps.h"
#include "player/record/UserController.h"

namespace tandix {

namespace {

constexpr int StandardMaxLife = 5;
constexpr int PremiumMaxLife = 8;

}  // namespace

void LifeController::OnStart() {
    EventManager::Hub().OnIsLifeEmptyEvent + Observer(this, &LifeController::IsLifeEmpty);
}

void LifeController::StoreWaitingHelp(const WaitingHelpDTO& help) {
    UserController& user = Player();
    // Done before the duplicate check, so that a help already stored can still close the call.
    if (help.remainingHelpCount <= 0) user.SetIsWaitingHelp(false);
    // Must precede NoteCreditedHelp: a stored help is already noted too, and would be taken for
    // one that was used.
    if (std::ranges::count(user.GetLifeInventory(), help.helpId, &LifeDTO::id) > 0) return;
    // A life credited on an earlier run, and used since, that the chat or the backend still shows: the backend never
    // heard it cleared.
    if (!NoteCreditedHelp(help.helpId)) {
        Controllers().NetworkController->ClearWaitingHelpsRequest({help.helpId}, {});
        return;
    }
    user.AddLifeToLifeInventory({help.helpId, help.helpEarnType, help.senderId, help.senderName, 1});
}

void LifeController::ClearStoredHelps() {
    std::vector<std::string> storedIds;
    for (const LifeDTO& life : Player().GetLifeInventory()) {
        if (!life.id.empty()) storedIds.push_back(life.id);
    }
    Controllers().NetworkController->ClearWaitingHelpsRequest(storedIds, {});
}

int LifeController::MaxLife() const {
    // Asked anew at each call, so the same timestamp gives another count once the pass changes:
    // 1800 seconds to full means 4 of 5 lives, or 7 of 8.
    return HasPremiumPass.Fire() ? PremiumMaxLife : StandardMaxLife;
}

bool LifeController::IsLifeInfinite() const {
    return Player().GetInfiniteLifeTimestamp() >= ServerNow();
}

int LifeController::GetCurrentLife() const {
    const int timeToFull = CalculateTimestampToFullLife();
    if (IsLifeInfinite() || timeToFull == 0) return MaxLife();
    // Rounds up: 1800 seconds are 1 missing life, 1801 are 2. Zero is handled above because -1 /
    // 1800 truncates to 0 and would count as one missing.
    const int missing = (timeToFull - 1) / TimestampUnitFill + 1;
    return std::max(0, MaxLife() - missing);
}

int LifeController::CalculateTimestampToFullLife() const {
    return SecondsUntil(Player().GetFullLifeTimestamp());
}

int LifeController::CalculateTimestampToNextLife() const {
    return CalculateTimestampToFullLife() % TimestampUnitFill;
}

int LifeController::CalculateTimestampToEndInfiniteLife() const {
    return SecondsUntil(Player().GetInfiniteLifeTimestamp());
}

int LifeController::CalculateAppropriateLifeChangeAmount(int changeAmount) const {
    const int current = GetCurrentLife();
    const int target = SaturatingAdd(current, changeAmount);
    // Tested before clamping, so only landing exactly on 0 is reported; losing one more at 0 gives
    // -1 and sends nothing. Since calling this can send an event, it is no mere preview.
    if (target == 0) {
        Controllers().AnalyticsController->SendCSEvent(EventToken(AttributionEvents::BalanceLow),
                                                       {{"type", "lives"}, {"balance", "0"}});
    }
    return std::clamp(target, 0, MaxLife()) - current;
}

void LifeController::ChangeLife(int changeAmount) {
    if (IsLifeInfinite()) return;
    const int change = CalculateAppropriateLifeChangeAmount(changeAmount);
    // Once the pass has ended, more lives can be missing than there is room for.
    const int timeToFull = std::min(CalculateTimestampToFullLife(), MaxLife() * TimestampUnitFill);
    Player().SetFullLifeTimestamp(SaturatingAdd(ServerNow(), std::max(0, timeToFull - change * TimestampUnitFill)));
}

void LifeController::InfiniteLifeWithoutFullLife(int infiniteMinutes) {
    const int start = std::max(ServerNow(), Player().GetInfiniteLifeTimestamp());
    Player().SetInfiniteLifeTimestamp(TimeController::AddMinutesToGivenTimestamp(start, infiniteMinutes));
}

void LifeController::InfiniteLifeWithFullLife(int infiniteMinutes) {
    // Comes first because ChangeLife does nothing while lives are infinite. If a period is already
    // running, the lives are therefore not filled.
    FullLife();
    InfiniteLifeWithoutFullLife(infiniteMinutes);
}

}  // namespace tandix
