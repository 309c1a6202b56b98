// The team page and its popups, by real touches against the local backend and its simulated teams.

#include "core/Shorthands.h"
#include "guild/GuildController.h"
#include "guild/bars/GuildEventBars.h"
#include "guild/pages/GuildMenuPage.h"
#include "guild/star_chest/GuildStarChestController.h"
#include "guild/tournament/GuildTournamentController.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scenes.h"
#include "support/SignedInTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

GuildController& Guilds() {
    return *Controllers().GuildController;
}

GuildMenuPage& TeamPage() {
    return *Scenes::Root().FindInChildren<GuildMenuPage>();
}

constexpr int EventLength = 3 * 24 * 3600;
// The first hour of a star chest after the test epoch; a team tournament runs at the epoch itself.
constexpr int64_t ChestTime = (TestEpoch / EventLength + 1) * EventLength + 3600;

class GuildPagesTest : public SignedInTest {
protected:
    void Start(int level = 30) {
        WaitForMenu();
        Do(fmt::format("give level {}\ngive gold 1000\nwait 1\ntap #tab-team\nwait 2", level));
        Requests("/");
    }

    int Gold() { return Player().GetGold(); }
    std::string TeamId() { return Player().GetGuildData().guildId; }

    /// The suggested teams, by what their description says: "" for open ones, "apply" and "only" for closed ones.
    std::string Suggested(const std::string& kind) {
        for (const GuildInfoDTO& info : TeamPage().SuggestedGuilds.value_or(std::vector<GuildInfoDTO>{})) {
            const GuildDTO& g = info.guild;
            const bool fits = kind.empty() ? g.status == 1 && g.minLevelRequirement == 0 && g.members.size() < 50
                                           : g.status == 0 && g.guildDescription.find(kind) != std::string::npos;
            if (fits) return info.guildId;
        }
        ADD_FAILURE() << "no suggested team of kind '" << kind << "'";
        return "";
    }

    void CreateByTouch(const std::string& name, const std::string& description = "") {
        Do("tap #teamtab2\nwait 0.5\ntap #teamname\ntype " + name);
        if (!description.empty()) Do("tap #teamdescription\ntype " + description);
        Do("tap #create\nwait 1");
    }

    size_t Count(const std::string& path) { return Requests(path).size(); }
    /// The requests to each path since last asked.
    std::map<std::string, int> Counts() {
        std::map<std::string, int> counts;
        for (const json::Value& request : Requests("/")) ++counts[request["path"].AsText()];
        return counts;
    }
};

TEST_F(GuildPagesTest, FoundsATeamForTwoHundredGoldOnceAlsoWhenThePageIsGoneBeforeTheAnswer) {
    Start();
    CreateByTouch("Tiny Tigers");
    EXPECT_EQ(Gold(), 800);
    EXPECT_FALSE(TeamId().empty());
    EXPECT_FALSE(Player().GetIsJoinedAnyGuild());  // founding earns no join reward
    EXPECT_EQ(Count("/guild/createGuild"), 1u);
    EXPECT_TRUE(Shows("Chat"));
    EXPECT_TRUE(Shows("Tiny Tigers"));

    // Another player, whose page closes while the answer is on its way.
    Do("tap #teamtab2\nwait 0.5\ntap #teaminfo\nwait 1\ntap #leave\nwait 1\ntap #leaveteam\nwait 1");
    ASSERT_TRUE(TeamId().empty());
    Do("give gold 1000\ntap #teamtab2\nwait 0.5\ntap #teamname\ntype Gone Away");
    Guilds().OnGuildJoin.Add({Unowned, [] { TeamPage().SetVisible(false); }});
    Do("tap #create\nwait 1");
    EXPECT_EQ(Gold(), 800);
    EXPECT_FALSE(TeamId().empty());
    EXPECT_EQ(Count("/guild/createGuild"), 1u);
}

TEST_F(GuildPagesTest, RefusesANewTeamBeforeAnyRequestWhenTheFormWillNotDo) {
    Start(70);
    Do("tap #teamtab2\nwait 0.5\ntap #teamname\ntype ab\ntap #create\nwait 0.2");
    EXPECT_TRUE(Shows("Team name should be\nat least three characters!"));
    Do("tap #teamname\ntype _\nwait 0.2");
    EXPECT_TRUE(Shows("This character\nis not supported!"));
    EXPECT_EQ(json::Write(State("/texts")).find("ab_"), std::string::npos);

    Do("tap #levelright\ntap #levelright\nwait 0.2");
    EXPECT_TRUE(Shows("You have to reach level\n100 to increase required\nlevel limit."));
    EXPECT_TRUE(Shows("50"));

    Do("give gold 199\ntap #teamname\ntype c\ntap #create\nwait 0.5");
    EXPECT_EQ(State("/popup"), json::Value("StorePage"));
    EXPECT_EQ(Count("/guild/createGuild"), 0u);
}

TEST_F(GuildPagesTest, JoinsAnOpenTeamFromItsRowWithTheFirstJoinReward) {
    Start();
    const std::string open = Suggested("");
    Do("tap #join-" + open + "\nwait 1\ntap #jointeam\nwait 1");
    EXPECT_EQ(TeamId(), open);
    EXPECT_EQ(Gold(), 1100);
    EXPECT_EQ(Count("/guild/joinGuild"), 1u);
    EXPECT_TRUE(Shows("Chat"));
    Do("tap #teamtab2\nwait 0.5");
    EXPECT_EQ(State("/popup"), json::Value());
    EXPECT_TRUE(Shows(TeamPage().GuildInfo->guild.guildName));
}

TEST_F(GuildPagesTest, AFailedJoinOrApplicationLeavesThePlayerWhereTheyWere) {
    Start();
    const std::string open = Suggested(""), welcoming = Suggested("apply");
    Do("fault /guild/joinGuild 500\ntap #join-" + open + "\nwait 1\ntap #jointeam\nwait 0.5");
    EXPECT_TRUE(Shows("Please try again later!"));
    EXPECT_TRUE(TeamId().empty());
    EXPECT_FALSE(TeamPage().GuildInfo);
    EXPECT_TRUE(Shows("Teams for you"));

    Do("fault /guild/applyGuild 500\ntap #join-" + welcoming + "\nwait 1\ntap #jointeam\nwait 0.5");
    EXPECT_TRUE(Shows("Please try again later!"));
    EXPECT_FALSE(Shows("Waiting"));
    EXPECT_TRUE(Player().GetAppliedGuilds().empty());
}

TEST_F(GuildPagesTest, AppliesToClosedTeamsWhoseLeadersAcceptOrRefuse) {
    Start();
    const std::string strict = Suggested("only"), welcoming = Suggested("apply");
    Do("tap #join-" + strict + "\nwait 1\ntap #jointeam\nwait 1");
    EXPECT_TRUE(Shows("Your join request is\npending for approval."));
    EXPECT_TRUE(Shows("Waiting"));
    EXPECT_THAT(Player().GetAppliedGuilds(), testing::ElementsAre(strict));

    // Ten minutes on, the page looks at the applications again on the next visit: the strict leader said no.
    Do("skip 600\ntap #tab-home\nwait 1\ntap #tab-team\nwait 2");
    EXPECT_TRUE(TeamId().empty());
    EXPECT_TRUE(Player().GetAppliedGuilds().empty());
    EXPECT_FALSE(Shows("Waiting"));
    Do("tap #join-" + strict + "\nwait 1\ntap #jointeam\nwait 1");
    EXPECT_TRUE(Shows("You were rejected from\nthis team!"));
    EXPECT_TRUE(Player().GetAppliedGuilds().empty());

    Do("tap #join-" + welcoming + "\nwait 1\ntap #jointeam\nwait 1");
    EXPECT_EQ(Count("/guild/applyGuild"), 3u);
    Do("skip 600\ntap #tab-home\nwait 1\ntap #tab-team\nwait 2");
    EXPECT_EQ(TeamId(), welcoming);
    EXPECT_EQ(Gold(), 1100);
    EXPECT_TRUE(Player().GetAppliedGuilds().empty());
    EXPECT_TRUE(Shows("Chat"));
}

TEST_F(GuildPagesTest, ChangesTeamThroughTheWarningWithOneJoinAndLeaves) {
    Start();
    const std::string first = Suggested("");
    Do("tap #join-" + first + "\nwait 1\ntap #jointeam\nwait 1");
    ASSERT_EQ(TeamId(), first);

    // Another open team, found by name on the search tab.
    std::string second, name;
    Guilds().GetSuggestedGuilds({Unowned, [&](ReturnCodes, const std::vector<GuildInfoDTO>& guilds) {
                                     for (const GuildInfoDTO& info : guilds) {
                                         if (second.empty() && info.guildId != first && info.guild.status == 1 &&
                                             info.guild.minLevelRequirement == 0 && info.guild.members.size() < 50) {
                                             second = info.guildId, name = info.guild.guildName;
                                         }
                                     }
                                 }});
    Do("wait 0.5");
    ASSERT_FALSE(second.empty());
    Requests("/");
    Do("tap #teamtab3\nwait 0.5\ntap #teamsearch\ntype " + name + "\ntap #search\nwait 1");
    Do("tap #join-" + second + "\nwait 1\ntap #jointeam\nwait 1");
    EXPECT_EQ(State("/popup"), json::Value("GuildChangeTeamWarningPopup"));
    Do("tap #changeteam\nwait 1");
    EXPECT_EQ(TeamId(), second);
    EXPECT_EQ(Gold(), 1100);  // the join reward is paid once
    EXPECT_EQ(Count("/guild/joinGuild"), 1u);
    EXPECT_EQ(Count("/guild/leaveGuild"), 0u);
    EXPECT_FALSE(Try("tap #join-" + second));  // the search was emptied by the join

    Do("tap #teamtab2\nwait 0.5\ntap #teaminfo\nwait 1\ntap #leave\nwait 1\ntap #leaveteam\nwait 1");
    EXPECT_TRUE(TeamId().empty());
    EXPECT_EQ(Count("/guild/leaveGuild"), 1u);
    EXPECT_TRUE(Shows("Teams for you"));
}

TEST_F(GuildPagesTest, TheLeaderPromotesDemotesAndKicksFromTheMemberRows) {
    Start();
    CreateByTouch("Open House");
    const std::string team = TeamId();
    ASSERT_FALSE(team.empty());
    // Simulated players come to an open team over the days.
    Do("skip 259200\nwait 1\nskip 259200\nwait 1\ntap #tab-home\nwait 1\ntap #tab-team\nwait 2\ntap #teamtab2\nwait 1");
    const GuildInfoDTO info = *TeamPage().GuildInfo;
    ASSERT_GE(info.guild.members.size(), 3u);
    const std::string mate = info.guild.members[1].memberId, other = info.guild.members[2].memberId;
    Requests("/");

    Do("tap #member-" + mate + "\nwait 0.5\ntap #promote\nwait 0.5");
    EXPECT_TRUE(Shows("Promote Member"));
    Do("tap #accept\nwait 1");
    ASSERT_EQ(TeamPage().GuildInfo->guild.coLeaderMemberId, mate);

    // With a co-leader, promoting another moves the role.
    Do("tap #member-" + other + "\nwait 0.5\ntap #promote\nwait 0.5");
    EXPECT_TRUE(Shows("Co-leader Change"));
    Do("tap #decline\nwait 0.5");

    Do("tap #member-" + mate + "\nwait 0.5\ntap #demote\nwait 0.5\ntap #accept\nwait 1");
    EXPECT_EQ(TeamPage().GuildInfo->guild.coLeaderMemberId, "");
    std::map<std::string, int> counts = Counts();
    EXPECT_EQ(counts["/guild/promoteGuildMember"], 1);
    EXPECT_EQ(counts["/guild/demoteGuildMember"], 1);

    // A kick asks twice; declining the second sends nothing.
    Do("tap #member-" + other + "\nwait 0.5\ntap #kick\nwait 0.5\ntap #accept\nwait 0.5\ntap #decline\nwait 0.5");
    EXPECT_EQ(Count("/guild/kickGuildMember"), 0u);
    Do("tap #member-" + other + "\nwait 0.5\ntap #kick\nwait 0.5\ntap #accept\nwait 0.5\ntap #accept\nwait 1");
    const auto& members = TeamPage().GuildInfo->guild.members;
    EXPECT_TRUE(std::ranges::none_of(members, [&](const GuildMemberDTO& m) { return m.memberId == other; }));
    EXPECT_EQ(Count("/guild/kickGuildMember"), 1u);
    EXPECT_EQ(Gold(), 800);
}

TEST_F(GuildPagesTest, TheHeaderShowsADescriptionAddedByAnUpdate) {
    Start();
    CreateByTouch("Quiet Ones");
    Do("tap #teamtab2\nwait 0.5\ntap #teaminfo\nwait 1\ntap #editteam\nwait 1\ntap #teamdescription\ntype We play "
       "daily");
    Do("tap #save\nwait 1");
    EXPECT_EQ(State("/popup"), json::Value());
    EXPECT_TRUE(Shows("We play daily"));
    EXPECT_EQ(TeamPage().GuildInfo->guild.guildDescription, "We play daily");
}

TEST_F(GuildPagesTest, AFullChestIsClaimedFromItsPopupAndHandedOverAlsoWhenThePopupClosedFirst) {
    options.engine.virtualNow = ChestTime;
    Start();
    CreateByTouch("Chest Fillers");
    Do("wait 1");
    Guilds().UpdateEventsProgress(40);  // as the level scene does after a level; one member needs 40
    Do("wait 0.5\ntap #tab-home\nwait 1\ntap #team-chest\nwait 1.5");
    ASSERT_EQ(State("/popup"), json::Value("GuildStarChestPopup"));
    EXPECT_TRUE(Shows("40/40"));
    EXPECT_TRUE(Shows("Your share is ready!"));

    std::vector<ItemRewards> handedOver;
    GuildStarChestController& chest = *Controllers().GuildStarChestController;
    chest.OnGuildStarChestRewardClaim.Add({Unowned, [&](const ItemRewards& reward) {
                                               handedOver.push_back(reward);
                                               Popups().CloseActivePopupImmediate();  // gone before its answer
                                           }});
    Requests("/");
    Do("tap #claimchest\nwait 1");
    ASSERT_EQ(handedOver.size(), 1u);
    EXPECT_GT(handedOver[0].GoldRewardAmount, 0);
    EXPECT_EQ(Count("/guild/claimGuildStarChestReward"), 1u);
    Do("until popup ChestRewardPopup");
    const int gold = Gold();
    Do("wait 1\ntap Open\nwait 1\ntap Claim\nwait 3");
    EXPECT_EQ(Gold(), gold + handedOver[0].GoldRewardAmount);

    Do("tap #team-chest\nwait 1.5");
    EXPECT_TRUE(Shows("You made it! Congratulations!"));
    EXPECT_FALSE(Try("tap #claimchest"));
}

TEST_F(GuildPagesTest, AFinishedTournamentIsClaimedOnceAlsoWhenThePopupClosedFirst) {
    Start();
    CreateByTouch("Tourney Team");
    Do("wait 1");
    GuildTournamentController& tournament = *Controllers().GuildTournamentController;
    ASSERT_TRUE(tournament.IsUserJoinedGuildTournament());
    Guilds().UpdateEventsProgress(30);
    Do("tap #tab-home\nwait 1");
    const GuildTournamentBarUI& bar = *Scenes::Root().FindInChildren<GuildTournamentBarUI>();
    EXPECT_FALSE(bar.IsShimmering()) << "a running tournament counts down";
    Do(fmt::format("wait 0.5\nskip {}\nwait 2", tournament.GetRemainingTimestampToGuildTournamentFinish() + 3600));
    EXPECT_TRUE(Shows("Finished"));
    EXPECT_TRUE(bar.IsShimmering()) << "a prize waits";
    Do("tap #team-tournament\nwait 1.5");
    ASSERT_EQ(State("/popup"), json::Value("GuildTournamentPopup"));
    EXPECT_TRUE(Shows("Your team's rank"));

    std::vector<GuildTournamentReward> granted;
    tournament.OnGuildTournamentRewardClaim.Add({Unowned, [&](const GuildTournamentReward& reward) {
                                                     granted.push_back(reward);
                                                     Popups().CloseActivePopupImmediate();  // the back key, say
                                                 }});
    const int gold = Gold();
    Requests("/");
    Do("tap #claimtournament\nwait 2");
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(Gold(), gold + granted[0].GoldRewardAmount);
    EXPECT_EQ(Count("/guild/claimGuildTournamentReward"), 1u);
    EXPECT_FALSE(tournament.IsUserJoinedGuildTournament());
    EXPECT_EQ(State("/popup"), json::Value());
    EXPECT_FALSE(bar.IsShimmering()) << "the prize is taken";
}

}  // namespace
}  // namespace tandix
