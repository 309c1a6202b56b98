/*
 * Applies the rules of the twin tables to a whole player record. Acknowledge takes out what a sync
 * delivered, Reset does so with the record's own twins, and Restate refills the twins from their
 * fields. The table rows are handled by one generic lambda each time; twins outside the tables are
 * handled by hand after them.
 */
#include "player/record/DeltaTwins.h"

#include <cassert>

#include "player/network/wire/RecordLists.h"

namespace tandix::twins {
namespace {

// With a delta of 5 of which 3 were applied, 2 remain for the next sync.
int DeltaWithout(int delta, int part) {
    return SaturatingSubtract(delta, part);
}
using tandix::DeltaWithout;

template <class Delta>
void AcknowledgeTwin(User& user, const User& applied, Delta User::* delta, Acknowledgement acknowledgement) {
    // Keep matches neither test, so such a twin stays as it is, even in Reset.
    if (acknowledgement == Subtract) user.*delta = DeltaWithout(user.*delta, applied.*delta);
    if (acknowledgement == Clear) user.*delta = {};
}

}  // namespace

const CounterTwin& CounterOf(int User::* fieldOrDelta) {
    // The enumeration rows have a null field and are found by their delta alone.
    const auto twin = std::ranges::find_if(
        Counters, [&](const CounterTwin& row) { return row.field == fieldOrDelta || row.delta == fieldOrDelta; });
    assert(twin != std::end(Counters));
    return *twin;
}

void Acknowledge(User& user, const User& applied) {
    const auto acknowledge = [&](const auto& twin) {
        AcknowledgeTwin(user, applied, twin.delta, twin.rule.acknowledgement);
    };
    std::ranges::for_each(Counters, acknowledge);
    std::apply([&](const auto&... lists) { (acknowledge(lists), ...); }, Lists);

    // These twins are added to item by item, by accessors of their own.
    AcknowledgeTwin(user, applied, &User::LevelsDelta, Subtract);
    AcknowledgeTwin(user, applied, &User::AppliedGuildsDelta, Subtract);
    AcknowledgeTwin(user, applied, &User::PowerUpListDelta, Subtract);
    AcknowledgeTwin(user, applied, &User::PowerUpUsageListDelta, Subtract);
    // Usages that were fully applied remain as zero amounts after the subtraction and are dropped
    // here.
    std::erase_if(user.PowerUpUsageListDelta, [](const auto& usage) { return usage.powerUpUsageAmount == 0; });
}

void Reset(User& user) {
    // The copy keeps the amounts to subtract fixed while the twins of the user change.
    Acknowledge(user, User(user));
    user.PowerUpListDelta.clear();
}

void Restate(User& user) {
    const auto restate = [&](const auto& twin) {
        // Rows without a field are the two enumeration tiers, which are cast and copied below.
        if (twin.field && twin.rule.acknowledgement != Clear) user.*twin.delta = user.*twin.field;
    };
    std::ranges::for_each(Counters, restate);
    std::apply([&](const auto&... lists) { (restate(lists), ...); }, Lists);

    user.CrownRushTierDelta = static_cast<int>(user.CrownRushTier);
    user.PiggyBankUpgradeTierDelta = static_cast<int>(user.PiggyBankUpgradeTier);
    // Level 7 gives 1 and 7; level 1 gives just 1.
    user.LevelsDelta = {1};
    AppendIfAbsent(user.LevelsDelta, user.Level);
    user.AppliedGuildsDelta = user.AppliedGuilds;
    user.PowerUpListDelta = user.PowerUpList;
    user.PowerUpUsageListDelta = user.PowerUpUsageList;
}

}  // namespace tandix::twins
