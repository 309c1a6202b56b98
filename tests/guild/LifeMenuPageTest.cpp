/*
 * Drives the menu scene with text commands and checks the lives page: how it opens and closes,
 * what it shows for the stored lives and the team membership, how a stored life is spent, and how
 * lives given by mates arrive. Start() has to come first, since it waits for the menu and sets the
 * level and gold; the derived fixture calls it from SetUp. Tests either write the life inventory
 * directly through Player() or let the backend fill it, then wait a little before they read the
 * screen.
 */
#include "guild/pages/LifeMenuPage.h"

#include "economy/lives/LifeController.h"
#include "guild/GuildController.h"
#include "guild/chat/ChatController.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scenes.h"
#include "player/network/wire/HelpRecords.h"
#include "player/sync/SyncController.h"
#include "support/SignedInTest.h"
#include "ui/menu/MenuUI.h"

namespace tandix {
namespace {

GuildController& Guilds() {
    return *Controllers().GuildController;
}

LifeController& Lives() {
    return *Controllers().LifeController;
}

MenuUI& Menu() {
    return *Scenes::Root().FindInChildren<MenuUI>();
}

class LifeMenuPageTest : public SignedInTest {
protected:
    void Start() {
        WaitForMenu();
        Do("give level 30\ngive gold 1000\nhome");
    }

    /// An open simulated team with room; the player joins it.
    void JoinOpenTeam() {
        std::string found;
        Guilds().GetSuggestedGuilds({Unowned, [&](ReturnCodes, const std::vector<GuildInfoDTO>& guilds) {
                                         for (const GuildInfoDTO& info : guilds) {
                                             const GuildDTO& g = info.guild;
                                             // Takes the first team that fits and passes over the
                                             // later ones, because found is then no longer empty.
                                             // A team of 49 members still has room for the player,
                                             // one of 50 does not.
                                             if (found.empty() && g.status == 1 && g.minLevelRequirement == 0 &&
                                                 g.members.size() >= 10 && g.members.size() < 50) {
                                                 found = info.guildId;
                                             }
                                         }
                                     }});
        // The answer fills found through a captured reference, so the wait has to stand between
        // the request and the check.
        Do("wait 0.5");
        ASSERT_FALSE(found.empty());
        Guilds().JoinGuild(found, {});
        Do("wait 0.5");
        ASSERT_TRUE(Guilds().IsUserJoinedGuild());
    }

    /// The menu comes again, as it does after a level, and the lives page with it.
    void ReturnToMenu() { Do("restart\nuntil scene MenuScene\nwait 2\nhome"); }

    // Searches for a part of a text, so a phrase is found inside a longer label; with no texts on
    // the screen the answer is false.
    bool ShowsText(const std::string& part) {
        for (const json::Value& text : State("/texts").Items()) {
            if (text.AsText().find(part) != std::string::npos) return true;
        }
        return false;
    }

    // MateLife("a", 3) gives the id "a", the strings "sim-a" and "Mate a", and a count of 3. The
    // tests look for "Mate a" on the screen to find the row.
    static LifeDTO MateLife(const std::string& id, int count = 1) {
        return {id, LifeEarnTypes::GuildHelpRequest, "sim-" + id, "Mate " + id, count};
    }
};

TEST_F(LifeMenuPageTest, TheLifeCounterOpensItOverAnyPageAndTheTabsAndTheBackKeyLeaveIt) {
    Start();
    Do("tap #lifepage\nwait 1");
    EXPECT_EQ(Menu().CurrentMenuPage(), MenuPages::LifeMenu);
    EXPECT_TRUE(Shows("Free Lives & Coins"));
    EXPECT_FALSE(Try("tap #play")) << "the main page under it takes no touches";
    // The counter works as a switch: a second tap closes the page again.
    Do("tap #lifepage\nwait 1");
    EXPECT_EQ(Menu().CurrentMenuPage(), MenuPages::MainMenu);

    // Opened over the team page, the lives page gives way to that page on the back key, not to the
    // main one.
    Do("tap #tab-team\nwait 1\ntap #lifepage\nwait 1\nback\nwait 1");
    EXPECT_EQ(Menu().CurrentMenuPage(), MenuPages::GuildMenu);
    Do("tap #lifepage\nwait 1\ntap #tab-store\nwait 1");
    EXPECT_EQ(Menu().CurrentMenuPage(), MenuPages::StoreMenu);
    EXPECT_FALSE(Shows("Free Lives & Coins"));

    // The plus of the counter still offers lives for gold or a video.
    Do("home\ngive lives 2\nwait 1\ntap #lives\nuntil popup LifePopup");
}

TEST_F(LifeMenuPageTest, ShowsWhatFitsTheStoredLivesAndTheMembership) {
    Start();
    Do("tap #lifepage\nwait 1");
    EXPECT_TRUE(Shows("Free Lives & Coins"));
    EXPECT_TRUE(ShowsText("Coins now!")) << "a player who never joined is offered the gold of a first team";

    // No team was joined in this test yet, so the membership flag is set by hand before the leave
    // is announced. With it set, the offer of gold for a first team has to vanish while the rest
    // of the page stays.
    Player().SetIsJoinedAnyGuild(true);
    Guilds().OnGuildLeave();  // as after leaving a team
    Do("wait 0.5");
    EXPECT_TRUE(Shows("Free Lives & Coins"));
    EXPECT_FALSE(ShowsText("Coins now!"));
    EXPECT_TRUE(Try("tap #jointeam-free"));
    Do("wait 1");
    EXPECT_EQ(Menu().CurrentMenuPage(), MenuPages::GuildMenu);

    JoinOpenTeam();
    Do("tap #lifepage\nwait 1");
    EXPECT_TRUE(Shows("Lives"));
    EXPECT_TRUE(Shows("You dont have any extra lives!\nGet free lives from your team members."));
    // The page is open already, so the rows have to appear without it being opened again.
    Player().SetLifeInventory({MateLife("a"), MateLife("b")});
    Do("wait 0.5");
    EXPECT_TRUE(Shows("Mate a"));
    EXPECT_TRUE(Shows("Mate b"));
    // Asking mates for lives is offered only with an empty inventory, which is why the list is
    // emptied below before the same button is tapped.
    EXPECT_FALSE(Try("tap #asklives-page"));
    EXPECT_TRUE(Shows("2")) << "the counter's badge counts the stored lives";

    Player().SetLifeInventory({});
    Do("wait 0.5\ntap #asklives-page\nwait 1");
    EXPECT_EQ(Menu().CurrentMenuPage(), MenuPages::GuildMenu);
}

TEST_F(LifeMenuPageTest, UsesAStoredLifeOnceAndKeepsItWhileThereIsNoRoom) {
    Start();
    Player().SetLifeInventory({MateLife("a", 3)});
    Do("give lives 1\ntap #lifepage\nwait 1.5");
    ASSERT_EQ(Lives().GetCurrentLife(), 1);
    Do("tap #collect\nwait 2");
    EXPECT_EQ(Lives().GetCurrentLife(), 4) << "a life of three counts three";
    EXPECT_TRUE(Player().GetLifeInventory().empty());
    EXPECT_FALSE(Shows("Mate a"));
    // The player joined no team here, so either of the two empty views is accepted.
    EXPECT_TRUE(Shows("You dont have any extra lives!\nGet free lives from your team members.") ||
                Shows("Free Lives & Coins"));

    // Two free lives of the chests look alike, but each is used once.
    Player().SetLifeInventory({{"", LifeEarnTypes::StarChest, "", "", 1}, {"", LifeEarnTypes::LevelChest, "", "", 2}});
    // From 2 lives the two collects add 1 and then 2, which makes 5. Both entries have an empty
    // id, so a use that removed entries by id alone could take both at once.
    Do("give lives 2\nwait 1.5\ntap #collect\nwait 2\ntap #collect\nwait 2");
    EXPECT_EQ(Lives().GetCurrentLife(), 5);
    EXPECT_TRUE(Player().GetLifeInventory().empty());

    // At full lives a stored one waits, and its row says why.
    Player().SetLifeInventory({MateLife("c")});
    // The lives still stand at 5 from the step before, which is full, so the new entry must not be
    // spent.
    Do("wait 1.5");
    EXPECT_FALSE(Try("tap #collect"));
    EXPECT_TRUE(Shows("Full"));
    EXPECT_EQ(Player().GetLifeInventory().size(), 1u);
}

TEST_F(LifeMenuPageTest, TakesTheLivesThatMatesGiveInTheChat) {
    Start();
    Do("tap #lifepage\nwait 1");
    const WaitingHelpDTO help{.helpEarnType = LifeEarnTypes::GuildHelpRequest,
                              .helpId = "live",
                              .senderId = "sim-ann",
                              .senderName = "Ann",
                              .helpCount = 3,
                              .remainingHelpCount = 2};
    auto& received = Controllers().ChatController->OnSendHelpMessageReceive;
    // A gift addressed to another player must leave this inventory alone. The same gift is then
    // raised twice for this player, and its id "live" may be stored once only.
    received.Raise("somebody else", help);
    received.Raise(Player().GetUserId(), help);
    received.Raise(Player().GetUserId(), help);
    Do("wait 0.5");
    ASSERT_EQ(Player().GetLifeInventory().size(), 1u) << "once, whatever the help's count";
    EXPECT_EQ(Player().GetLifeInventory()[0].lifeCount, 1);
    EXPECT_TRUE(Shows("Ann"));
}

// Mates answer a call for lives while its player is away. Once the last one is given the backend closes the call,
// and the sync clears the record's waiting flag: the lives are still there to fetch, and both the lives popup and
// the lives page bring them in, the page also at full lives.
class AnsweredWhileAwayTest : public LifeMenuPageTest {
protected:
    // A failed ASSERT in here keeps the test body from running, so both tests can rely on an
    // answered call with five lives to fetch.
    void SetUp() override {
        Start();
        JoinOpenTeam();
        Guilds().RequestGuildHelp({});
        Do("wait 0.5\nskip 180000\nwait 1");
        Controllers().SyncController->SyncNow();
        Do("wait 2");
        ASSERT_FALSE(Player().GetIsWaitingHelp()) << "the mates have answered the call in full";
        // Asks the backend directly, past the game's own controllers, to show that the lives are
        // there although the waiting flag is cleared.
        std::vector<WaitingHelpDTO> waiting;
        Network().GetWaitingHelpsRequest(
            {Unowned, [&](const GetWaitingHelpsResponseDTO& answer) { waiting = answer.waitingHelps; }});
        Do("wait 0.5");
        ASSERT_EQ(waiting.size(), 5u);
    }
};

TEST_F(AnsweredWhileAwayTest, TheLivesPopupBringsThemIn) {
    // Lives are set to 1 first, so that the tap on the counter brings up the popup with room for
    // more.
    Do("wait 3\ngive lives 1\nwait 1.5");
    ASSERT_EQ(Lives().GetCurrentLife(), 1);
    Do("tap #lives\nuntil popup LifePopup\nwait 1");
    EXPECT_EQ(Player().GetLifeInventory().size(), 5u);
}

TEST_F(AnsweredWhileAwayTest, TheLivesPageBringsThemInAtFullLives) {
    ReturnToMenu();
    // Checked before the page is opened: the return to the menu alone has to bring the lives in.
    EXPECT_EQ(Player().GetLifeInventory().size(), 5u);
    Do("tap #lifepage\nwait 1");
    EXPECT_TRUE(Shows("sent you a life!"));
    EXPECT_TRUE(Shows("5"));
}

}  // namespace
}  // namespace tandix
