/*
 * Works out when packs are released, how many wins they take and how a block of them moves to the
 * front. All of it is arithmetic on pack values, so the numbered packs must stay consecutive in
 * the enum.
 */
#include "economy/catalogue/PackRules.h"

#include <utility>

#include "economy/catalogue/PackOffsetDTO.h"

namespace tandix::packs {
namespace {

using enum PairMatchPacks;

constexpr int64_t FirstRelease = 1724050800;  // Monday 2024-08-19, 07:00 UTC
constexpr int64_t Week = 604800;
constexpr int64_t Pack244Release = 1730707200;  // an hour after the weekly rule

/// The wins needed for the packs up to and including each.
constexpr std::pair<PairMatchPacks, int> BuiltInWins[] = {
    {Pack1, 2}, {Pack2, 3}, {Pack3, 5}, {Pack22, 10}, {Pack37, 20}, {Pack182, 25},
};

constexpr int Distance(PairMatchPacks from, PairMatchPacks to) {
    return static_cast<int>(to) - static_cast<int>(from);
}

PairMatchPacks Moved(PairMatchPacks pack, int steps) {
    return PairMatchPacks{static_cast<int>(pack) + steps};
}

}  // namespace

bool IsReleased(PairMatchPacks pack, int64_t now) {
    if (pack < Pack233 || pack > Pack335) return true;
    // Pack235 comes two weeks after FirstRelease. At the exact second of its release a pack still
    // counts as unreleased.
    const int64_t release = pack == Pack244 ? Pack244Release : FirstRelease + Week * Distance(Pack233, pack);
    return release < now;
}

PairMatchPacks NewestReleased(int64_t now) {
    // Ends at Pack232 at the latest, since packs before Pack233 count as released.
    PairMatchPacks pack = Pack335;
    while (!IsReleased(pack, now)) pack = Moved(pack, -1);
    return pack;
}

int WinsToEarn(PairMatchPacks pack, const PackOffsetDTO& remote) {
    if (pack < Pack1) return remote.defaultOffset;
    const auto index = static_cast<size_t>(Distance(Pack1, pack));
    // Remote values win. With three offsets, Pack3 uses the last, while Pack4 falls through to the
    // table and gets Pack22's 10.
    if (index < remote.offsets.size()) return remote.offsets[index];
    for (const auto& [last, wins] : BuiltInWins) {
        if (pack <= last) return wins;
    }
    return remote.defaultOffset;
}

PairMatchPacks WithNewerPacksFirst(PairMatchPacks pack) {
    if (pack < Pack1 || pack > Pack76) return pack;
    // Pack57 to Pack76 go down 56 to become Pack1 to Pack20, and Pack1 to Pack56 go up 20, so no
    // two packs share a number.
    return Moved(pack, pack >= Pack57 ? Distance(Pack57, Pack1) : Distance(Pack57, Pack77));
}

}  // namespace tandix::packs
