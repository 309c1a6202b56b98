/*
 * Covers the hammer skins: the catalogue's models and pictures, the choice of a skin as a prize,
 * and the skin screen where gold buys a random draw and a video earns gold. The prize tests fill
 * the inventory through the controller and ask it directly. The screen tests work by scripted taps
 * and waits, since a draw and a video both take time and pay out only at their end.
 */
#include "economy/skins/HammerModels.h"
#include "economy/skins/SkinController.h"
#include "economy/skins/SkinUI.h"
#include "platform/runtime/Application.h"
#include "support/OfferTest.h"

namespace tandix {
namespace {

using enum SkinTypes;

class SkinsTest : public OfferTest {
protected:
    static SkinController& Skins() { return *Controllers().SkinController; }

    // Starts again from 1 on each call, so skins already owned are bought once more; the inventory
    // still holds each one only once, as the final count of 18 shows.
    static void OwnFirst(int count) {
        for (int skin = 1; skin <= count; ++skin) Skins().BuySkin(static_cast<SkinTypes>(skin));
    }

    static SkinRarityTypes RandomRarity() {
        return Skins().GetAppropriateSkinConfigFromSkinType(Skins().GetRandomSkinRewardType())->SkinRarityType;
    }
};

TEST(SkinCatalogue, EverySkinHasItsModelsAndPictures) {
    for (const SkinConfig& skin : AuthoredSkins()) {
        SCOPED_TRACE(skin.SkinName);
        // Each skin needs its model in both variants, as the flag selects between two builds.
        EXPECT_TRUE(BuildHammerModel(skin.SkinPrefabName, false) && BuildHammerModel(skin.SkinPrefabName, true));
        EXPECT_TRUE(exists(Application::AssetFolder() / skin.SkinPreviewSprite.name));
        EXPECT_TRUE(exists(Application::AssetFolder() / skin.SkinSilhouetteSprite.name));
    }
}

TEST_F(SkinsTest, PrizesAreUnownedSkinsAndNeverLegendary) {
    WaitForMenu();
    OwnFirst(2);
    EXPECT_EQ(Skins().GetNextSkinRewardType(Skin4), Skin5);
    // After the last of these skins the search starts again from the front, where 1 and 2 are
    // owned, so 3 is next.
    EXPECT_EQ(Skins().GetNextSkinRewardType(Skin18), Skin3);

    OwnFirst(5);
    EXPECT_EQ(Skins().GetRandomSkinRewardType(), Skin6);
    OwnFirst(11);
    EXPECT_EQ(Skins().GetRandomSkinRewardType(), Skin12);
    OwnFirst(18);
    // The draw is random, so it is repeated to give a wrong rarity a chance to show.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(RandomRarity(), SkinRarityTypes::Rare);
    EXPECT_EQ(Skins().GetNextSkinRewardType(Skin1), Skin18);
    EXPECT_EQ(Player().GetSkinInventory().size(), 18u);
}

TEST_F(SkinsTest, AnInterruptedDrawCostsNothingAndCanBeRepeated) {
    Do("open SkinUI\ngive gold 4500\ntap #unlock\nwait 1");
    // Hidden one second into the draw, before it has charged anything. The six seconds that follow
    // would let a draw that was still running finish.
    Scenes::Root().FindInChildren<SkinUI>()->HideSkinUI();
    Do("wait 6");
    EXPECT_EQ(Player().GetGold(), 4500);
    EXPECT_EQ(Player().GetSkinInventory().size(), 1u);

    Do("tap #skins\ntap #unlock\ntap #next\nwait 6\ntap #previous\nwait 1");  // turning the page does not stop it
    // A finished draw costs 1000 of the 4500 gold and equips the new skin at once.
    EXPECT_EQ(Player().GetGold(), 3500);
    EXPECT_EQ(Player().GetEquippedSkinType(), Player().GetSkinInventory().at(1));
    EXPECT_TRUE(Shows("3000")) << "dearer from the second common skin on";

    Do("tap #Skin1");
    EXPECT_EQ(Player().GetEquippedSkinType(), Skin1);
}

TEST_F(SkinsTest, OnlyAWatchedVideoPays) {
    // Closed after one second, the video pays nothing; the second one below runs for six seconds
    // first and brings 1500.
    Do("open SkinUI\ngive gold 0\nwait 8\ntap #earn\nwait 1\ntap #close\nwait 8");
    EXPECT_EQ(Player().GetGold(), 0);
    Do("tap #earn\nwait 6\ntap #close\nwait 2");
    EXPECT_EQ(Player().GetGold(), 1500);
}

}  // namespace
}  // namespace tandix
