/*
 * Puts a level into play for a test and can swap its heap for a few chosen pairs. Deal starts the
 * level, replaces the items and hands them to the board's controller; Hold and Seat then pick from
 * the same list by index, so they need a Deal first.
 */
#pragma once

#include "core/config/ConfigController.h"
#include "drive/Board.h"
#include "drive/Level.h"
#include "economy/catalogue/PairController.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "platform/runtime/Scenes.h"
#include "player/network/wire/PairMatchItemTypes.h"
#include "player/record/UserController.h"
#include "support/GameTest.h"

namespace tandix {

/// A level in play, whose heap can be swapped for a few chosen pairs.
class BoardTest : public GameTest {
protected:
    using enum PairMatchItemTypes;

    void Play(int level = 2) { Do(fmt::format("give level {}\nplay", level)); }

    /// Lays a pair of each kind out in the open. Items 2n and 2n + 1 are partners.
    void Deal(const std::vector<PairMatchItemTypes>& kinds) {
        Play();
        for (PairMatchItem* old : Board().GetInstantiatedPairMatchItemList()) old->DestroyNode();
        items.clear();
        for (size_t i = 0; i < 2 * kinds.size(); ++i) {
            // Four items to a row, at x = -3, -1, 1 and 3, each row 2 further along z. Two kinds
            // fill one row: items 0 and 1 are the first kind, 2 and 3 the second.
            const size_t row = i / 4;
            PairMatchItem& item = PairMatchItem::Create(Scenes::Root(), kinds[i / 2]);
            item.GetNode().SetPosition({-3 + 2.0f * float(i % 4), 0, 16 + 2.0f * float(row)});
            item.PreparePairMatchItem(Controllers().PairController->GetConfigForType(kinds[i / 2]));
            item.ReleasePairMatchItem();
            items.emplace_back(item);
        }
        Board().PreparePairMatch(items);
        Board().StartPairMatch();
        Do("wait 1");
    }

    void Hold(int index) { ASSERT_TRUE(PickUp(Game(), *items[index])); }
    void Seat(int index) {
        Hold(index);
        DropAt(Game(), MatchPointPixel());
    }

    // Looked up anew on each call and dereferenced at once, so a level must be in play.
    static GamePlaySceneController& Scene() { return *FindLevel(); }
    static PairMatchController& Board() { return *FindBoard(); }
    static UserController& Player() { return *Controllers().UserController; }

    PairMatchItemList items;
};

}  // namespace tandix
