/*
 * Checks the two quests that end in a chest, one for levels reached and one for stars collected.
 * The first tests set player values and ask the controller directly. The later ones win levels and
 * tap through the menu, then compare what the popup paid with what the player owns. The fixture
 * fixes the chest's roll and the video limits, so the expected goods can be written as exact
 * numbers.
 */
#include "liveops/quests/QuestController.h"

#include "core/session/SessionDataController.h"
#include "liveops/quests/CollectStarQuestUI.h"
#include "liveops/quests/ReachLevelQuestUI.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Prefs.h"
#include "support/SignedInTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

QuestController& Quests() {
    return *Controllers().QuestController;
}

/// What a chest can give, as the player owns it.
struct Goods {
    int gold = 0;
    // Summed over all kinds of power-up, so a comparison notices how many were given but not
    // which.
    int boosters = 0;

    bool operator==(const Goods&) const = default;
    // GoogleTest finds this by argument lookup and uses it to print both sides of a failed
    // comparison.
    friend void PrintTo(const Goods& goods, std::ostream* out) {
        *out << goods.gold << " gold, " << goods.boosters << " boosters";
    }
};

class Quests_ : public SignedInTest {
protected:
    // Configured in the constructor, which GoogleTest runs before SetUp and the test body. The
    // range 5 to 6 gives only 5, as the upper end is left out.
    Quests_() {
        // A roll of 5 is worth 50: two freezes (23 each) and 4 gold. Two videos a chest, three a day.
        Configure("quest_chest_config", json::Parse(R"({"minValue": 5, "maxValue": 6})").value());
        Configure("chest_RV_limits", json::Parse(R"({"freePerChestLimit": 2, "freeDailyLimit": 3})").value());
    }

    static Goods Owned() {
        Goods goods{Player().GetGold(), 0};
        for (const PowerUpDTO& powerUp : Player().GetPowerUpList()) goods.boosters += powerUp.powerUpAmount;
        return goods;
    }

    // Measures a reward the same way Owned measures the player, so the two can be added and
    // compared.
    static Goods Of(const ItemRewards& reward) {
        Goods goods{reward.GoldRewardAmount, 0};
        for (const PowerUpDTO& powerUp : reward.PowerUpRewardList) goods.boosters += powerUp.powerUpAmount;
        return goods;
    }

    /// Wins the next level by touches and comes back to the menu.
    void WinALevel() {
        Do("home\nplay\nmatch all");
        Do("home\nwait 1");
        // The comma binds looser than ||, so the wait runs every round, whichever way of closing
        // worked. Eight rounds at most keep a popup that will not close from hanging the test.
        for (int i = 0; i < 8 && !State("/popup").IsNull(); ++i) Try("tap #close") || Try("back"), Do("wait 0.5");
    }

    /// Opens the chest by touches, watches videos until none are offered, and claims it; answers the videos.
    int OpenChest(const char* button) {
        Do(std::string("tap #") + button + "\nuntil popup ChestRewardPopup\nwait 1\ntap #claim\nwait 2");
        int videos = 0;
        // A tap that finds no watch button ends the loop, so the count shows how many videos the
        // limits allowed.
        while (Try("tap #watch")) {
            Do("wait 6\ntap #close\nwait 2");
            ++videos;
            // Stops an endless offer: the method then returns 6, which fails the caller's
            // comparison.
            if (videos > 5) break;
        }
        // With no video left the opening button claims.
        if (!Try("tap #continue")) Do("tap #claim");
        Do("wait 2");
        return videos;
    }

    /// The button as the driver reports it.
    json::Value ButtonState(const char* name) {
        for (const json::Value& button : State("/buttons").Items()) {
            if (button["name"].AsText() == name) return button;
        }
        // The failure is recorded without stopping the test, and the empty object lets the caller
        // carry on.
        ADD_FAILURE() << "no button " << name;
        return json::Value::Object();
    }

    // Any name other than "level-chest" gives the star chest's button. The result is dereferenced
    // directly, so call this only while the menu's buttons are in the scene.
    static const QuestButtonUI& Button(const char* name) {
        const QuestButtonUI* button =
            name == std::string("level-chest")
                ? static_cast<const QuestButtonUI*>(Scenes::Root().FindInChildren<ReachLevelQuestUI>())
                : Scenes::Root().FindInChildren<CollectStarQuestUI>();
        return *button;
    }
};

TEST_F(Quests_, TheLevelChestIsDueEveryFifthLevelAndSetsTheNextTargetWhenOpened) {
    WaitForMenu();
    struct Case {
        int level, target;
    };
    // The target is the next multiple of 5 strictly above the level: 9 gives 10, but 10 already
    // gives 15. A chest is therefore never due right after a reset.
    for (const Case& c : {Case{9, 10}, Case{7, 10}, Case{10, 15}, Case{23, 25}, Case{1, 5}}) {
        Player().SetUserLevel(c.level);
        Quests().ResetReachLevelQuest();
        EXPECT_EQ(Player().GetReachLevelQuest().requiredLevel, c.target) << c.level;
        EXPECT_FALSE(Quests().CheckReachLevelQuestRequirements());
    }
    Player().SetUserLevel(9);
    Quests().ResetReachLevelQuest();
    // Changing the level leaves the target at 10. Level 10 meets it, and so does 23, since the
    // check asks for at least the target.
    Player().SetUserLevel(10);
    EXPECT_TRUE(Quests().CheckReachLevelQuestRequirements());
    Player().SetUserLevel(23);
    EXPECT_TRUE(Quests().CheckReachLevelQuestRequirements()) << "several targets ahead: one chest";
}

TEST_F(Quests_, StarsBeyondTheTargetAreLostAndNoneCountWhileTheChestWaits) {
    WaitForMenu();
    Player().SetCollectStarQuest({.requiredStarAmount = 1000, .currentStarAmount = 990});
    // 990 + 30 would be 1020; the count stops at 1000 and the other 20 are dropped.
    Quests().IncreaseQuestStarCollectAmount(30);
    EXPECT_EQ(Player().GetCollectStarQuestQuest().currentStarAmount, 1000);
    EXPECT_TRUE(Quests().CheckCollectStarQuestRequirements());
    Quests().IncreaseQuestStarCollectAmount(50);
    EXPECT_EQ(Player().GetCollectStarQuestQuest().currentStarAmount, 1000);
    // With the chest waiting, this call asks for a return to the menu. After the reset the same
    // call with 7 stars clears the flag again.
    Quests().SetSessionStarCollectVariables(50);
    EXPECT_TRUE(Controllers().SessionDataController->ShouldReturnMainMenuForChest);
    Quests().ResetCollectStarQuest();
    // The reset keeps the target and starts from 0, so nothing above the target is carried over.
    EXPECT_EQ(Player().GetCollectStarQuestQuest(), (CollectStarQuestDTO{1000, 0}));
    Quests().SetSessionStarCollectVariables(7);
    EXPECT_FALSE(Controllers().SessionDataController->ShouldReturnMainMenuForChest);
}

TEST_F(Quests_, BothChestsFillFromPlayAndOpenWithTheirRollAndTheVideosTheLimitsAllow) {
    WaitForMenu();
    Do("give level 9");
    Quests().ResetReachLevelQuest();
    // The win below raises the level by just one, so the rest makes sense only if the target is
    // 10.
    ASSERT_EQ(Player().GetReachLevelQuest().requiredLevel, 10);
    // Five stars short, so the stars of a single win fill the quest.
    Player().SetCollectStarQuest({.requiredStarAmount = 1000, .currentStarAmount = 995});
    std::vector<ItemRewards> opened;
    // Both events share one callback, so the list keeps the order of opening: the level chest at
    // index 0, the star chest at index 1.
    const Callback<const ItemRewards&> note{Unowned, [&](const ItemRewards& reward) { opened.push_back(reward); }};
    Quests().OnReachLevelQuestChestOpen.Add(note);
    Quests().OnCollectStarQuestChestOpen.Add(note);

    // While they wait the chests take no touch: no sound, no popup.
    Do("home\nsounds");
    for (const char* chest : {"level-chest", "star-chest"}) {
        EXPECT_FALSE(ButtonState(chest)["enabled"].AsBool()) << chest;
        // Try is used because a tap on a disabled button may be refused, which is no failure here.
        Try(std::string("tap #") + chest);
        Do("wait 0.5");
        EXPECT_TRUE(State("/popup").IsNull()) << chest;
    }
    EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array());

    // The level reaches 10, and its stars fill the star quest: both chests are due.
    WinALevel();
    ASSERT_EQ(Player().GetUserLevel(), 10);
    EXPECT_TRUE(Quests().CheckReachLevelQuestRequirements());
    EXPECT_TRUE(Quests().CheckCollectStarQuestRequirements());
    Do("wait 3");
    // Readiness is checked twice, on the widget itself and then in the driver's report, which is
    // what a touch depends on.
    EXPECT_TRUE(Button("level-chest").IsReady());
    EXPECT_TRUE(Button("star-chest").IsReady());
    EXPECT_TRUE(ButtonState("level-chest")["enabled"].AsBool());
    EXPECT_TRUE(ButtonState("star-chest")["enabled"].AsBool());

    // The level chest takes two videos, its limit; each adds a booster and 5 gold to the roll of 50.
    Goods before = Owned();
    EXPECT_EQ(OpenChest("level-chest"), 2);
    ASSERT_EQ(opened.size(), 1u);
    // The roll's 4 gold and 2 freezes plus two videos make 14 gold and 4 boosters.
    EXPECT_EQ(Of(opened[0]), (Goods{4 + 2 * 5, 2 + 2}));
    // The reward announced by the event must equal what reached the player, so nothing is lost or
    // paid twice.
    EXPECT_EQ(Owned(), (Goods{before.gold + 14, before.boosters + 4}));
    // Opening the chest sets the next target: at level 10 that is 15.
    EXPECT_EQ(Player().GetReachLevelQuest().requiredLevel, 15);
    EXPECT_FALSE(Button("level-chest").IsReady());

    // The day allows one video more.
    before = Owned();
    // The chest alone would allow two videos, but the day's three less the two already watched
    // leave one.
    EXPECT_EQ(OpenChest("star-chest"), 1);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(Of(opened[1]), (Goods{4 + 5, 2 + 1}));
    EXPECT_EQ(Owned(), (Goods{before.gold + 9, before.boosters + 3}));
    EXPECT_EQ(Player().GetCollectStarQuestQuest(), (CollectStarQuestDTO{1000, 0}));
    EXPECT_FALSE(Button("star-chest").IsReady());

    // A new UTC day gives videos again.
    Do("skip 86400");
    // The daily allowance is back at 3, yet the answer is 2, because the limit for one chest is
    // the smaller.
    EXPECT_EQ(Player().GetChestRVLimit(), 2);
}

TEST_F(Quests_, TheStarsOfALevelFlyIntoTheCounterAndItEndsOnTheTrueTotal) {
    WaitForMenu();
    Player().SetCollectStarQuest({.requiredStarAmount = 1000, .currentStarAmount = 100});
    const int before = Player().GetCollectStarQuestQuest().currentStarAmount;
    WinALevel();
    const int after = Player().GetCollectStarQuestQuest().currentStarAmount;
    // How many stars a win brings is not fixed here, so only the rise is checked.
    EXPECT_GT(after, before);
    // WinALevel has already waited in the menu, so the stars must have landed by now.
    EXPECT_FALSE(Scenes::Root().FindInChildren<CollectStarQuestUI>()->IsAnimating());
    // The label must end on the stored total, not on a value from the middle of the count: with 40
    // stars won it reads "140/1000".
    EXPECT_TRUE(Shows(std::to_string(after) + "/1000"));
}

}  // namespace
}  // namespace tandix
