/*
 * Checks which kinds of item a level is given and that they arrive in the tray as whole pairs.
 * Most tests hand level data straight to KindListBuilder and fold the resulting list into a count
 * per kind, so they need the menu but no level scene. The others enter a level and count the items
 * really lying there. Numbers of kinds, pairs and items are easy to mix up: a grid of 20 cells
 * holds 20 items, which are 10 pairs and at most 10 kinds.
 */
#include <map>

#include "core/config/ConfigController.h"
#include "core/session/SessionDataController.h"
#include "economy/catalogue/PairController.h"
#include "gameplay/generation/KindListBuilder.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/match/PairMatchController.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Scenes.h"
#include "player/network/wire/PairMatchItemTypes.h"
#include "player/record/DifficultyHelperDTO.h"
#include "support/LevelTest.h"

namespace tandix {

class Generation : public LevelTest {
protected:
    using Kind = PairMatchItemTypes;
    using Counts = std::map<Kind, int>;

    void SetUp() override { ReachMenu(); }

    // A kind that was not generated has no entry, so size() on the result is the number of
    // different kinds, while Total() gives the number of items.
    static Counts Generate(const LevelData& level, LevelType type = LevelType::Normal, int billboardSets = 0) {
        Counts counts;
        for (const Kind kind : KindListBuilder::PrepareVariables(level, type, billboardSets)) ++counts[kind];
        return counts;
    }

    static int Total(const Counts& counts) {
        int total = 0;
        for (const auto& [kind, count] : counts) total += count;
        return total;
    }

    // Counts kinds and not items: an entry adds one whether it stands for two items or four.
    static int CountIn(const Counts& counts, PairMatchCategories category) {
        return static_cast<int>(std::ranges::count_if(counts, [&](const auto& entry) {
            return Controllers().PairController->GetConfigForType(entry.first)->PairMatchCategory == category;
        }));
    }
};

TEST_F(Generation, EveryBuiltInLevelIsFullOfPairsOverManySeeds) {
    const LevelController levels;
    // ASSERT_EQ inside this lambda returns from the lambda alone, so a failure for the first
    // player still lets the second one be checked. One call covers 48 levels with 50 seeds, 2400
    // lists.
    const auto checkEveryLevel = [&](const char* player) {
        for (int number = 2; number <= 49; ++number) {
            LevelData level = levels.GetLevelForLevelId(number).value();
            // Changes the level in place, so the lists are built from the asset with its config
            // row laid over it.
            LevelController::UseConfigLevelDesignDataForLevel(number, level);
            for (int seed = 0; seed < 50; ++seed) {
                // A fixed seed makes a failing list repeatable from the level and seed in the
                // message.
                Random::Seed(seed);
                KindListBuilder::Kinds kinds;
                for (const auto& [kind, count] : Generate(level)) {
                    ASSERT_EQ(count, 2) << ToString(kind) << " in level " << number << " for " << player;
                    kinds.push_back(kind);
                }
                // Had the builder picked a kind that this call removes, the list would now be
                // shorter than half the cells and the next check would fail.
                KindListBuilder::RemoveABItemsFromList(kinds);
                ASSERT_EQ(std::ssize(kinds) * 2, level.CellCount())
                    << "level " << number << ", seed " << seed << " for " << player;
            }
        }
    };
    checkEveryLevel("a new player");

    // Owned packs feed the tagged and random pools, and the newest one is drawn on before the categories.
    const PairMatchPacks newest = Controllers().PairController->GetLastPairMatchPack();
    std::vector<PairMatchPacks> owned;
    for (int pack = 1; pack <= static_cast<int>(newest); ++pack) owned.push_back(PairMatchPacks{pack});
    Player().SetPairMatchPackInventory(owned);
    Player().SetLastEarnedPairMatchPack(newest);
    checkEveryLevel("a player with every pack");
}

TEST_F(Generation, EverySizeOfLevelLandsWholeInTheTray) {
    for (const auto [number, count] : {std::pair(1, 8), {3, 36}, {4, 144}, {6, 216}, {10, 288}}) {
        const PairMatchController& board = *Enter(number).PairMatchController;
        // The floor is a flat rectangle, so its second axis is the world's z; height plays no part
        // in the check.
        const Rect floor = board.GetFloorArea();
        Counts counts;
        for (const PairMatchItem* item : Scenes::Root().FindAllInChildren<PairMatchItem>()) {
            ++counts[item->PairMatchItemType];
            EXPECT_TRUE(floor.Contains({item->Position().x, item->Position().z})) << item->GetNode().name;
        }
        EXPECT_EQ(Total(counts), count) << "level " << number;
        EXPECT_EQ(board.GetRemainingMatches() * 2, count) << "level " << number;
        for (const auto& [kind, items] : counts) EXPECT_EQ(items, 2) << ToString(kind) << " in level " << number;
    }
}

TEST_F(Generation, ScriptedKindsComeFirstAndCategoriesTakeTheirShares) {
    // The grid has 5 * 4 = 20 cells, room for 10 pairs. Pen takes two of them, the main category
    // 25 percent of 10, and the secondary category the six that are left, so the unknown kind
    // 99999 gets no place.
    const Counts counts = Generate({.PairMatchCategory = PairMatchCategories::Food,
                                    .SecondaryPairMatchCategory = PairMatchCategories::Animals,
                                    .ScriptedItems = {Kind::Pen, Kind::Pen, static_cast<Kind>(99999)},
                                    .mainCategoryPercent = 25,
                                    .RowCount = 5,
                                    .ColumnCount = 4});
    EXPECT_EQ(counts.at(Kind::Pen), 4) << "scripted kinds may be blocked ones, and may repeat";
    EXPECT_EQ(CountIn(counts, PairMatchCategories::Food), 2) << "2.5 rounds to even";
    EXPECT_EQ(CountIn(counts, PairMatchCategories::Animals), 6);
}

TEST_F(Generation, DoublingBillboardsAndHelpChangeTheNumberOfKinds) {
    // Nine rows make 72 items, or 36 pairs. With doubling set to 2 they come from 34 kinds, so two
    // of the pairs repeat a kind that is already there.
    const Counts doubled = Generate({.DupsMin = 2, .DupsMax = 2, .RowCount = 9});
    EXPECT_EQ(doubled.size(), 34);
    EXPECT_EQ(Total(doubled), 72);
    // One billboard set takes the place of one pair: 72 - 2 = 70.
    EXPECT_EQ(Total(Generate({.RowCount = 9}, LevelType::Normal, 1)), 70);

    *Controllers().ConfigController->DifficultyHelperConfig = {.helperEnabled = true, .helperReduction = {20}};
    // Tier 1 reads the first reduction, 20 percent. Eighteen rows give 72 kinds, and 72 less 20
    // percent is 57.6, hence 58. A challenge keeps its 72 kinds whatever the tier.
    Player().SetHelperTier(1);
    EXPECT_EQ(Generate({.RowCount = 18}).size(), 58);
    EXPECT_EQ(Generate({.RowCount = 18}, LevelType::Challenge).size(), 72);
}

TEST_F(Generation, AListLongerThanTheGridKeepsWholePairsAndItsGoals) {
    // The lists ask for seven pairs but the 2 * 4 grid holds four. The three goal pairs go in
    // first, the first item to avoid takes the last place, and Fox and both scripted kinds are
    // dropped.
    const LevelData level{.ScriptedItems = {Kind::Cat, Kind::Dog},
                          .GoalItems = {Kind::Apple, Kind::Apple, Kind::Duck},
                          .ItemsToAvoid = {Kind::Bee, Kind::Fox},
                          .RowCount = 2,
                          .ColumnCount = 4};
    EXPECT_EQ(Generate(level, LevelType::Scavenger), (Counts{{Kind::Apple, 4}, {Kind::Duck, 2}, {Kind::Bee, 2}}));
}

TEST_F(Generation, TheOtherKindsOfLevelFillTheirTrays) {
    SessionDataController& session = *Controllers().SessionDataController;
    // The session is set before Enter, and the same level number then gives a different tray: 36
    // items in a normal level 3, 72 as a scavenger level and 144 as a challenge.
    session.LevelType = LevelType::Scavenger;
    Enter(3);
    EXPECT_EQ(State("/items").Size(), 72);

    session.LevelType = LevelType::Challenge;
    session.SelectedDailyChallenge = {2026, 1, 5};
    GamePlaySceneController& scene = Enter(3);
    EXPECT_TRUE(scene.IsDailyChallenge());
    EXPECT_EQ(State("/items").Size(), 144);

    scene.LevelController->LoadTestLevel();
    EXPECT_TRUE(scene.LevelController->CurrentLevel);
}

}  // namespace tandix
