/*
 * Checks the item catalogue in two ways. Small texts with deliberate mistakes show how the parsers
 * report a line and carry on with the others. The shipped files are then read and held to rules
 * the game relies on: no faulty line, names that match the enum, packs that fit their preview, and
 * pictures that are not repeated where a level could show both.
 */
#include "economy/catalogue/ItemCatalogue.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <sstream>

#include "economy/catalogue/looks/Drawing.h"
#include "economy/catalogue/looks/LookPainter.h"
#include "platform/storage/Files.h"
#include "player/network/wire/PairMatchItemTypes.h"

namespace tandix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<PairMatchItemConfig>& Entries() {
    return ItemCatalogue::Shipped().Entries();
}

/// The members of PairMatchItemTypes in order, read from its header.
std::vector<std::string> DeclaredKindNames() {
    // The path leads out of the asset folder into the source tree, so the test needs the sources
    // beside the assets.
    const std::string header = Files::ReadAsset("../src/player/network/wire/PairMatchItemTypes.h").value_or("");
    const size_t start = header.find("int32_t {") + std::string_view("int32_t {").size();
    // Cuts from behind the opening brace to the last comma in the header, so the last member needs
    // a comma after it to be included.
    std::istringstream members(header.substr(start, header.rfind(',') - start));
    std::vector<std::string> names;
    // Each piece between two commas gives its first word. Reading by word skips line breaks and
    // indentation and drops a given number, so "Apple = 3" yields "Apple".
    for (std::string member; std::getline(members, member, ',');) std::istringstream(member) >> names.emplace_back();
    return names;
}

TEST(ItemCatalogue, ShippedFilesHaveNoFaultyLine) {
    LookPainter painter(DrawingBook::Shipped());
    EXPECT_THAT(DrawingBook::Shipped().errors, IsEmpty()) << "in assets/catalogue/drawings.txt";
    EXPECT_THAT(ItemCatalogue::Shipped().Errors(), IsEmpty()) << "in assets/catalogue/items.txt";
    EXPECT_THAT(ItemCatalogue::Shipped().FindMissingPictures(painter), IsEmpty()) << "in assets/catalogue/items.txt";
}

TEST(ItemCatalogue, ReportsFaultyRowsByLineAndKeepsTheRest) {
    const ItemCatalogue catalogue(R"(# A comment
3 | Apple | Apple | 🍎 pink with white dots + teacup top | Food | Red Food | Pack2 | Easter | 2
4 | Backpack | Backpack | 🎒 | School | Red | Default | -
3 | Apple | Apple | 🍎 | Food | Red | Default | - | 1
3246 | Beyond | Beyond | 🍎 | Food | Red | Default | - | 1
5 | Bag | Bag | 👜 mauve | Home | Red | Default | - | 1
6 | Ball | Ball | ⚽ + 👑 | Toys | White | Default | - | 1
7 | Balloon | Balloon | 🎈 | Toys | Shiny | Default | - | 1
8 | Banana | Banana | 🍌 | Food | Yellow | Pack336 | - | 1
9 | Basket | Basket | hamper | Home | Tan | Default | - | 1
10 | Bee | Bee | 🐝 + ꙮ top | Animals | Yellow | Default | - | 1)");

    EXPECT_THAT(catalogue.Errors(), ElementsAre("line 3: 8 columns instead of 9",
                                                "line 4: this kind already has line 2", "line 5: '3246' is not a kind",
                                                "line 6: 'mauve' is not understood", "line 7: a place is missing",
                                                "line 8: 'Shiny' is not a tag", "line 9: 'Pack336' is not a pack"));
    LookPainter painter(DrawingBook::Shipped());
    EXPECT_THAT(catalogue.FindMissingPictures(painter),
                ElementsAre("line 10: there is no picture 'hamper'", "line 11: there is no picture 'ꙮ'"));

    const PairMatchItemConfig* apple = catalogue.Find(PairMatchItemTypes::Apple);
    ASSERT_TRUE(apple);
    EXPECT_THAT(apple->PairMatchTags, ElementsAre(PairMatchTags::Red, PairMatchTags::Food));
    EXPECT_EQ(apple->PairMatchPack, PairMatchPacks::Pack2);
    EXPECT_EQ(apple->EventType, PairMatchItemEventType::Easter);
    EXPECT_EQ(apple->StarValue, 2);
    // The row with too few columns was dropped, and so its kind is not found. A number outside the
    // enum gives null as well.
    EXPECT_FALSE(catalogue.Find(PairMatchItemTypes::Backpack));
    EXPECT_FALSE(catalogue.Find(PairMatchItemTypes{-1}));
}

TEST(ItemCatalogue, ReportsFaultyDrawingsByLine) {
    const DrawingBook book = DrawingBook::Parse(R"(ball red
    oval 50 50 40 main; paint box 0 40 100 main
    squiggle 1 2 3 main
    line 4 10 10 90 90 50 white
ball blue)");
    EXPECT_THAT(book.errors, ElementsAre("line 2: too few numbers for 'box'", "line 3: 'squiggle' is not a shape",
                                         "line 4: a point lacks its second number", "line 5: 'ball' is drawn twice"));
}

TEST(ItemCatalogue, HasEveryKindUnderItsNumberAndName) {
    const std::vector<std::string> names = DeclaredKindNames();
    // An ASSERT, since the loop reads names by index up to this count.
    ASSERT_EQ(names.size(), PairMatchItemTypeCount);
    for (int number = 0; number < PairMatchItemTypeCount; ++number) {
        EXPECT_EQ(ToString(PairMatchItemTypes{number}), names[number]);
    }
    EXPECT_EQ(ToString(PairMatchItemTypes::BillboardAds), "BillboardAds");
}

TEST(ItemCatalogue, DefaultPackCanFillTheLargestLevelWithDifferentPictures) {
    constexpr size_t BlockedKinds = 30;  // that level generation never draws
    std::set<std::string> pictures;
    int fish = 0;
    for (const PairMatchItemConfig& entry : Entries()) {
        if (entry.PairMatchPack != PairMatchPacks::Default) continue;
        // A picture already in the set makes insert return false, so each repeat is reported under
        // its item's name.
        EXPECT_TRUE(pictures.insert(entry.ItemLook.main.name).second) << entry.PairMatchItemPrefabName;
        fish += entry.HasTag(PairMatchTags::Fish);
    }
    // The 200 pictures are needed on top of the 30 blocked kinds, so the pack must have at least
    // 230.
    EXPECT_GE(pictures.size(), 200 + BlockedKinds);
    EXPECT_GE(fish, 4);
    EXPECT_THAT(pictures, testing::IsSupersetOf({"clock", "energy"}));
}

TEST(ItemCatalogue, EveryPackFitsItsPreview) {
    std::map<PairMatchPacks, int> sizes;
    for (const PairMatchItemConfig& entry : Entries()) {
        if (entry.PairMatchPack < PairMatchPacks::Pack1) continue;
        // Within a pack the preview orders must run 1, 2, 3 in the order of the file; a gap, a
        // repeat or a swap fails here.
        EXPECT_EQ(entry.PreviewOrder, ++sizes[entry.PairMatchPack]);
        EXPECT_LE(entry.PreviewOrder, MaxPackSize) << ToString(entry.PairMatchPack);
    }
    // A pack enters the map only with its first item, so this also shows that none of the 335
    // packs is empty.
    EXPECT_EQ(sizes.size(), 335);
}

TEST(ItemCatalogue, CategoriesHoldNoEventKindNoAdvertAndNoPictureTwice) {
    std::set<std::string> pictures;
    for (const PairMatchItemConfig& entry : Entries()) {
        if (entry.PairMatchCategory == PairMatchCategories::Uncategorized) continue;
        SCOPED_TRACE(entry.PairMatchItemPrefabName);
        EXPECT_TRUE(entry.EventID.empty());
        EXPECT_FALSE(entry.HasTag(PairMatchTags::Gadsme));
        // One set serves all the categories, so a picture may not appear in two different ones
        // either.
        EXPECT_TRUE(pictures.insert(entry.ItemLook.main.name).second);
    }
}

}  // namespace
}  // namespace tandix
