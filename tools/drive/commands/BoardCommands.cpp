/*
 * Plays the open level by touch for `match` and `seat`, and describes it in the state fields
 * `items` and `board`. For each pair, `match` waits until few merges are under way, then chooses
 * an item, lifts it and drops it at the match point until a drop starts a merge. Frames run during
 * these steps and the level can close in them, so the board is held by a Handle and tested again
 * before use.
 */
#include <limits>

#include "drive/Board.h"
#include "drive/Command.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/match/PairMatchController.h"

namespace tandix {
namespace {

// Like a quick player, it starts on the next pair while this many are still being played out.
constexpr int MostPairsUnderWay = 1;
// Tries for one pair before giving up. A failed lift and a drop that starts no merge each use one
// up.
constexpr int MostFumbles = 20;

// The first count still includes pairs whose merge is playing and the second does not: 10 and 8
// mean that two are under way.
int PairsUnderWay(const PairMatchController& board) {
    return board.GetRemainingMatches() - board.GetRemainingMatchCount();
}

/// The twin of the waiting item, or else one of the pair that needs the least digging.
PairMatchItem* ChooseItem(const PairMatchController& board) {
    const PairMatchItem* waiting = board.GetMatchingPairMatchItem();
    PairMatchItem* fallback = nullptr;
    for (PairMatchItem* item : board.GetInstantiatedPairMatchItemList()) {
        if (!item || item->IsMerging || item == waiting) continue;
        // With an item waiting, only its own type can complete the pair.
        if (waiting && item->PairMatchItemType != waiting->PairMatchItemType) continue;
        const PairMatchItem* twin = board.GetPairMatchItemTwin(item);
        if (!twin) continue;
        // With nothing waiting, the twin must be within reach too, so that the second half of the
        // pair can follow the first.
        if (FindGrip(*item) && (waiting || FindGrip(*twin))) return item;
        // Keeps the candidate with the greatest y: of 0.2 and 0.9 the one at 0.9 stays. The result
        // is null when no item passes the checks above.
        if (!fallback || item->Position().y > fallback->Position().y) fallback = item;
    }
    return fallback;
}

/// False when play ends, or no pair is left, before one is committed.
bool MatchOnePair(Driver& driver, const Handle<PairMatchController>& board) {
    const auto isOver = [&board] {
        return !board || !board->IsPairMatchActive() || board->GetRemainingMatchCount() <= 0;
    };
    // isOver comes first in the condition, as it covers a closed level, for which the board must
    // not be dereferenced.
    PlayOnUntil(driver, "a merge to end", [&] { return isOver() || PairsUnderWay(*board) <= MostPairsUnderWay; });

    for (int attempt = 0; attempt < MostFumbles && !isOver(); ++attempt) {
        CheckNoItemIsLost();
        PairMatchItem* item = ChooseItem(*board);
        if (!item) throw DriverError("no pair is left to match");
        // Lifting and dropping run frames in which the item may be destroyed, so it is followed by
        // a Handle.
        const Handle<PairMatchItem> carried = item;
        if (!PickUp(driver, *item)) continue;
        DropAt(driver, MatchPointPixel());
        // An item that is left waiting is only half a pair; the next round then looks for its
        // twin.
        if (carried && carried->IsMerging) return true;
    }
    if (isOver()) return false;
    throw DriverError("the match point takes nothing");
}

const Command MatchCommand("match", [](Driver& driver, Arguments& arguments, json::Value& answer) {
    const std::string amount = arguments.Word();
    const bool wantsAll = amount == "all";
    // No board holds this many pairs, so `all` ends when MatchOnePair returns false.
    const int wanted = wantsAll ? std::numeric_limits<int>::max() : Arguments(amount).Int();
    const Handle<PairMatchController> board = FindBoard();
    if (!board) throw DriverError("no level is open");
    driver.WaitUntil("play to start", [&] { return !board || board->IsPairMatchActive(); });

    int matched = 0;
    while (matched < wanted && MatchOnePair(driver, board)) ++matched;
    // MatchOnePair returns once a merge has begun, so the last ones may still be playing here.
    PlayOnUntil(driver, "the last merge to end", [&] { return !board || PairsUnderWay(*board) == 0; });
    answer.Set("matched", matched);

    // Running out of pairs is a success: `match 5` with three pairs left answers 3 without an
    // error. A level that closed does not count as cleared.
    const bool isCleared = board && board->GetRemainingMatches() <= 0;
    if (matched < wanted && !isCleared) throw DriverError(fmt::format("play ended after {} pairs", matched));
});

// Drops one item at the match point without checking for a merge. `seat other` takes the first
// item that does not match the waiting one, or the first free item if none waits; another word
// must equal the name of the item's type.
const Command SeatCommand("seat", [](Driver& driver, Arguments& arguments, json::Value&) {
    const std::string kind = arguments.Word();
    const PairMatchController* board = FindBoard();
    if (!board) throw DriverError("no level is open");
    const PairMatchItem* waiting = board->GetMatchingPairMatchItem();
    for (PairMatchItem* item : board->GetInstantiatedPairMatchItemList()) {
        if (!item || item->IsMerging || item == waiting) continue;
        const bool isOther = !waiting || item->PairMatchItemType != waiting->PairMatchItemType;
        if (kind == "other" ? !isOther : ToString(item->PairMatchItemType) != kind) continue;
        if (!PickUp(driver, *item)) break;
        return DropAt(driver, MatchPointPixel());
    }
    throw DriverError("no such item in play: " + kind);
});

// With no level open this is an empty array, whereas `board` is null.
const StateField ItemsField("items", [](Driver&) {
    json::Value items = json::Value::Array();
    const PairMatchController* board = FindBoard();
    if (!board) return items;
    for (const PairMatchItem* item : board->GetInstantiatedPairMatchItemList()) {
        if (!item) continue;
        const Vec2 pixel = PixelOf(*item);
        items.Add(json::Value::Object({{"kind", static_cast<int>(item->PairMatchItemType)},
                                       {"name", ToString(item->PairMatchItemType)},
                                       {"x", RoundToInt(pixel.x)},
                                       {"y", RoundToInt(pixel.y)}}));
    }
    return items;
});

// `pairsLeft` includes pairs whose merge is still playing.
const StateField BoardField("board", [](Driver&) {
    const PairMatchController* board = FindBoard();
    if (!board) return json::Value();
    const auto nameOf = [](const PairMatchItem* item) {
        return item ? json::Value(ToString(item->PairMatchItemType)) : json::Value();
    };
    return json::Value::Object({{"pairsLeft", board->GetRemainingMatches()},
                                {"waiting", nameOf(board->GetMatchingPairMatchItem())},
                                {"held", nameOf(board->GetMovingPairMatchItem())}});
});

}  // namespace
}  // namespace tandix
