// The team page and its popups, by real touches against the local backend and its simulated teams.

#include "core/Shorthands.h"
#include "core/audio/AudioController.h"
#include "core/time/TimeController.h"
#include "drive/Observe.h"
#include "guild/GuildController.h"
#include "guild/GuildPopupArgs.h"
#include "guild/badges/GuildBadgeController.h"
#include "guild/bars/GuildEventBars.h"
#include "guild/pages/GuildCreatePage.h"
#include "guild/pages/GuildMenuPage.h"
#include "guild/star_chest/GuildStarChestController.h"
#include "guild/tournament/GuildTournamentController.h"
#include "guild/views/RankedRow.h"
#include "platform/audio/Audio.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/widgets/BadgeWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "player/network/NetworkController.h"
#include "support/SignedInTest.h"
#include "ui/menu/MenuScrollItemUI.h"
#include "ui/menu/MenuTabBar.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/CountdownLabel.h"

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

    /// Founds a team in a running star chest, fills its chest as a day of levels would, and opens its popup.
    void OpenAFullChest(const std::string& name) {
        options.engine.virtualNow = ChestTime;
        Start();
        CreateByTouch(name);
        Do("wait 1");
        Guilds().UpdateEventsProgress(15'000);  // one member needs 15,000
        Do("wait 0.5\ntap #tab-home\nwait 1\ntap #team-chest\nwait 1.5");
    }

    /// Sends away what the menu shows before the chest reward popup, and opens the chest in it.
    void OpenTheOfferedChest() {
        for (int i = 0; i < 20 && State("/popup") != json::Value("ChestRewardPopup"); ++i) {
            if (!Try("tap #close") && !Try("tap #later")) Do("back");
            Do("wait 1");
        }
        Do("until popup ChestRewardPopup\nwait 1\ntap Open\nwait 1\ntap Claim\nwait 3");
    }

    /// Founds an open team by touch and lets the days pass until simulated players have joined it; answers the
    /// record that the member list shows when the game is next started.
    GuildInfoDTO FoundATeamThatMatesJoin() {
        Start();
        CreateByTouch("Open House");
        EXPECT_FALSE(TeamId().empty());
        Do("skip 259200\nwait 1\nskip 259200\nwait 1\nrestart\nuntil scene MenuScene\nwait 2\nhome\ntap "
           "#tab-team\nwait 2\n"
           "tap #teamtab2\nwait 1");
        return *TeamPage().GuildInfo;
    }

    /// Joins the first open team the page suggests, by touch; answers its id.
    std::string JoinASuggestedTeam() {
        Start();
        const std::string team = Suggested("");
        Do("tap #join-" + team + "\nwait 1\ntap #jointeam\nwait 1");
        return team;
    }

    /// Finds another open team by its name on the search tab; answers its id, or "".
    std::string SearchAnotherOpenTeam(const std::string& first) {
        std::string second, name;
        Guilds().GetSuggestedGuilds({Unowned, [&](ReturnCodes, const std::vector<GuildInfoDTO>& guilds) {
                                         for (const GuildInfoDTO& info : guilds) {
                                             const GuildDTO& g = info.guild;
                                             if (second.empty() && info.guildId != first && g.status == 1 &&
                                                 g.minLevelRequirement == 0 && g.members.size() < 50) {
                                                 second = info.guildId, name = g.guildName;
                                             }
                                         }
                                     }});
        Do("wait 0.5");
        if (!second.empty()) Do("tap #teamtab3\nwait 0.5\ntap #teamsearch\ntype " + name + "\ntap #search\nwait 1");
        return second;
    }

    /// The marks that the menu's team tab shows: "!" or a count, each once per badge in sight.
    std::vector<std::string> TeamTabMarks() {
        std::vector<std::string> marks;
        MenuTabBar* bar = Scenes::Root().FindInChildren<MenuTabBar>();
        for (BadgeWidget* badge : bar->Tab(MenuPages::GuildMenu).GetNode().FindAllInChildren<BadgeWidget>()) {
            if (badge->GetNode().IsActiveInHierarchy())
                marks.push_back(badge->GetNode().FindInChildren<LabelWidget>()->Text());
        }
        return marks;
    }

    int Clicks() {
        int clicks = 0;
        for (const PlayedSound& sound : Audio::History()) clicks += sound.clip == AudioController::ButtonAudioClip;
        return clicks;
    }

    /// A touch on the team's name, which is no button, left of its info button.
    void CloseBubbleByTouchingTheHeader() {
        const Box info = FindButton("#teaminfo")->rect;
        Do(fmt::format("touch down {} {}\ntouch up\nwait 0.5", info.min.x - 200, info.Center().y));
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
    const std::string first = JoinASuggestedTeam();
    ASSERT_EQ(TeamId(), first);
    const std::string second = SearchAnotherOpenTeam(first);
    ASSERT_FALSE(second.empty());
    Requests("/");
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

// The warning takes no back key while its change or leave is on the way, so the answer reaches the pages, which then
// stand on the team the backend has.
TEST_F(GuildPagesTest, BackWhileATeamChangeOrLeaveIsUnderWayLeavesThePagesOnTheBackendsTeam) {
    const std::string first = JoinASuggestedTeam();
    ASSERT_EQ(TeamId(), first);
    const std::string second = SearchAnotherOpenTeam(first);
    ASSERT_FALSE(second.empty());
    Late("/guild/joinGuild", 2);
    Late("/guild/leaveGuild", 2);
    Do("tap #join-" + second + "\nwait 1\ntap #jointeam\nuntil popup GuildChangeTeamWarningPopup");
    Do("tap #changeteam\nwait 0.3\nback\nwait 3");
    EXPECT_EQ(TeamId(), second);
    ASSERT_TRUE(TeamPage().GuildInfo);
    EXPECT_EQ(TeamPage().GuildInfo->guildId, second);
    EXPECT_EQ(State("/popup"), json::Value());

    Do("tap #teamtab2\nwait 0.5\ntap #teaminfo\nwait 1\ntap #leave\nwait 1\ntap #leaveteam\nwait 0.3\nback\nwait 3");
    EXPECT_TRUE(TeamId().empty());
    EXPECT_FALSE(TeamPage().GuildInfo);
    EXPECT_TRUE(Shows("Teams for you"));
}

TEST_F(GuildPagesTest, TheLeaderPromotesDemotesAndKicksFromTheMemberRows) {
    const GuildInfoDTO info = FoundATeamThatMatesJoin();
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

// The record is read again whenever the team's chat tells of a change, at any moment: a finger that is on a member's
// line then still taps that member, and the line shows the record as it is now.
TEST_F(GuildPagesTest, ATapOnAMemberLandsWhenTheListIsReadAgainUnderTheFinger) {
    const GuildInfoDTO info = FoundATeamThatMatesJoin();
    ASSERT_GE(info.guild.members.size(), 3u);
    const GuildMemberDTO target = info.guild.members[2];
    GuildMemberDTO newcomer = target;
    newcomer.memberId = "newcomer";
    newcomer.nickname = "Newcomer";
    const struct {
        const char* change;
        std::function<void(GuildDTO&)> apply;
    } changes[] = {
        {"nothing", [](GuildDTO&) {}},
        {"the member's level", [](GuildDTO& team) { team.members[2].currentLevel += 7; }},
        {"a member who joined", [&](GuildDTO& team) { team.members.push_back(newcomer); }},
        {"the member made co-leader", [&](GuildDTO& team) { team.coLeaderMemberId = target.memberId; }},
    };
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        const auto row = FindButton("#member-" + target.memberId);
        ASSERT_TRUE(row && !row->covered);
        Do(fmt::format("touch down {} {}\nwait 0.1", row->tapPoint.x, row->tapPoint.y));
        GuildInfoDTO record = *TeamPage().GuildInfo;
        apply(record.guild);
        TeamPage().UpdateGuildInfoSilence(record);
        Do("wait 0.1\ntouch up\nwait 0.5");
        EXPECT_TRUE(CanTap("#kick"));
        const bool isCoLeader = record.guild.coLeaderMemberId == target.memberId;
        EXPECT_EQ(CanTap("#demote"), isCoLeader);
        EXPECT_EQ(CanTap("#promote"), !isCoLeader);
        EXPECT_THAT(FindButton("#member-" + target.memberId)->text,
                    testing::HasSubstr(std::to_string(record.guild.members[2].currentLevel)));
        CloseBubbleByTouchingTheHeader();
        EXPECT_FALSE(CanTap("#kick"));
    }
    EXPECT_TRUE(CanTap("#member-newcomer"));
}

// The bubble points at the tapped row from below it in the upper half of the screen and from above it in the lower
// half; a touch anywhere off its buttons closes it and still reaches what it touched.
TEST_F(GuildPagesTest, TheMemberBubblePointsAtItsRowAndATouchOffItGoesThrough) {
    const GuildInfoDTO info = FoundATeamThatMatesJoin();
    ASSERT_GE(info.guild.members.size(), 3u);
    std::vector<std::string> mates;
    for (const GuildMemberDTO& member : info.guild.members) {
        if (member.memberId != Player().GetUserId()) mates.push_back(member.memberId);
    }
    const std::string first = mates.front(), last = mates.back();
    const float middle = Canvas::ScreenSize().y * Canvas::PixelsPerUnit() / 2;  // in pixels
    const auto rowAt = [&](const std::string& id) { return FindButton("#member-" + id)->rect; };

    Do("tap #member-" + first + "\nwait 0.5");
    ASSERT_TRUE(CanTap("#kick"));
    ASSERT_LT(rowAt(first).Center().y, middle);
    EXPECT_GT(FindButton("#kick")->rect.min.y, rowAt(first).Center().y) << "under a row of the upper half";

    // Another row takes the same touch that closes the bubble.
    Do("tap #member-" + last + "\nwait 0.5");
    ASSERT_TRUE(CanTap("#kick")) << "the touch went on to the row";
    const Box row = rowAt(last);
    const Box kick = FindButton("#kick")->rect;
    if (row.Center().y > middle) EXPECT_LT(kick.max.y, row.Center().y) << "over a row of the lower half";

    CloseBubbleByTouchingTheHeader();
    EXPECT_FALSE(CanTap("#kick"));
    EXPECT_EQ(State("/popup"), json::Value());
}

// While an edit saves, its fields and its button hold still; the popup can still be closed, by its button or the back
// key, and the late answer then finds it gone.
TEST_F(GuildPagesTest, AnEditThatSavesHoldsItsFieldsButCanBeClosed) {
    Start();
    CreateByTouch("Quiet Ones");
    for (const char* close : {"tap #close", "back"}) {
        SCOPED_TRACE(close);
        Do("tap #teamtab2\nwait 0.5\ntap #teaminfo\nwait 1\ntap #editteam\nwait 1\nfault /guild/updateGuild late 8\n"
           "tap #save\nwait 0.5");
        EXPECT_FALSE(CanTap("#teamdescription"));
        EXPECT_FALSE(CanTap("#levelleft"));
        EXPECT_FALSE(CanTap("#levelright"));
        EXPECT_FALSE(CanTap("#statusleft"));
        EXPECT_FALSE(CanTap("#statusright"));
        EXPECT_FALSE(CanTap("#save"));
        Do(std::string(close) + "\nwait 1");
        EXPECT_EQ(State("/popup"), json::Value());
        Do("wait 10\nfault /guild/updateGuild off");
        EXPECT_EQ(State("/popup"), json::Value());
    }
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
    OpenAFullChest("Chest Fillers");
    ASSERT_EQ(State("/popup"), json::Value("GuildStarChestPopup"));
    EXPECT_TRUE(Shows("15000/15000"));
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

// The backend took a claim and the game died before it heard the answer, so that the chest no longer offers the
// share: the next start sends the claim again, and hands over, once, the share that its answer carries.
TEST_F(GuildPagesTest, AChestShareWhoseClaimAKilledGameNeverHeardIsHandedOverAtTheNextStart) {
    OpenAFullChest("Lost Answers");
    ASSERT_TRUE(Shows("Your share is ready!"));
    const int gold = Gold();
    Prefs::SetInt(GuildStarChestController::UnansweredClaimKey, Player().GetGuildStarChestEndTimestamp());
    Prefs::Flush();
    std::optional<GuildStarChestRewardDTO> taken;
    Controllers().NetworkController->ClaimGuildStarChestRewardRequest(
        {Unowned, [&](const ClaimGuildStarChestResponseDTO& answer) { taken = answer.guildStarChestReward; }});
    Do("wait 1");
    ASSERT_TRUE(taken);
    ASSERT_GT(taken->goldRewardAmount, 0);

    Do("restart\nuntil scene MenuScene");
    OpenTheOfferedChest();
    EXPECT_EQ(Gold(), gold + taken->goldRewardAmount);
    Do("restart\nuntil scene MenuScene\nwait 3\nhome\ntap #team-chest\nwait 1.5");
    EXPECT_TRUE(Shows("You made it! Congratulations!"));
    EXPECT_EQ(Gold(), gold + taken->goldRewardAmount) << "paid once";
}

// The game closed while the claimed share's chest waited to be opened: the next start offers that chest again.
TEST_F(GuildPagesTest, AClaimedChestThatWasNeverOpenedIsOfferedAgainAtTheNextStart) {
    OpenAFullChest("Unopened");
    std::vector<ItemRewards> handedOver;
    Controllers().GuildStarChestController->OnGuildStarChestRewardClaim.Add(
        {Unowned, [&](const ItemRewards& reward) { handedOver.push_back(reward); }});
    const int gold = Gold();
    Do("tap #claimchest\nuntil popup ChestRewardPopup");
    ASSERT_EQ(handedOver.size(), 1u);

    Do("restart\nuntil scene MenuScene");
    OpenTheOfferedChest();
    EXPECT_EQ(Gold(), gold + handedOver[0].GoldRewardAmount);
    Do("restart\nuntil scene MenuScene\nwait 3\nhome");
    EXPECT_EQ(Gold(), gold + handedOver[0].GoldRewardAmount) << "paid once";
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
    {
        const Popup* popup = Popups().GetCurrentActivePopup();
        ASSERT_TRUE(popup);
        const CountdownLabel* timer = popup->GetNode().FindInChildren<CountdownLabel>();
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->Text(), "Finished");
        const std::vector<RankedRow*> rows = popup->GetNode().FindAllInChildren<RankedRow>();
        ASSERT_FALSE(rows.empty());
        for (const RankedRow* row : rows) EXPECT_FALSE(row->Data().showMedals) << "the places are numbers";
    }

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

// The backend took a prize claim and the game died before it heard the answer. The tournament is then gone from the
// backend's answers, so nothing offers the claim again: the next start sends it again and pays the noted prize once.
TEST_F(GuildPagesTest, ATournamentPrizeWhoseClaimAKilledGameNeverHeardIsPaidOnceAtTheNextStart) {
    Start();
    CreateByTouch("Tourney Team");
    Do("wait 1");
    GuildTournamentController& tournament = *Controllers().GuildTournamentController;
    ASSERT_TRUE(tournament.IsUserJoinedGuildTournament());
    Guilds().UpdateEventsProgress(30);
    Do(fmt::format("tap #tab-home\nwait 1\nskip {}\nwait 2",
                   tournament.GetRemainingTimestampToGuildTournamentFinish() + 3600));
    const GuildTournamentDataDTO joined = Player().GetGuildTournamentData();
    constexpr int Prize = 80;
    Prefs::SetString(GuildTournamentController::UnansweredClaimKey,
                     fmt::format("{}/{}|{}", joined.tournamentBaseId, joined.tournamentGroupId, Prize));
    Prefs::Flush();
    Controllers().NetworkController->ClaimGuildTournamentRewardRequest(
        {Unowned, [](const ClaimGuildTournamentResponseDTO&) {}});
    Do("wait 1");
    const int gold = Gold();

    Do("restart\nuntil scene MenuScene\nwait 3\nhome");
    EXPECT_FALSE(Controllers().GuildTournamentController->IsUserJoinedGuildTournament());
    EXPECT_EQ(Gold(), gold + Prize);
    EXPECT_TRUE(Shows(std::to_string(gold + Prize))) << "the menu's gold counter runs on once the prize is paid";
    EXPECT_FALSE(Prefs::HasKey(GuildTournamentController::UnansweredClaimKey));
    Do("restart\nuntil scene MenuScene\nwait 3\nhome");
    EXPECT_EQ(Gold(), gold + Prize) << "paid once";
}

// The team chest in a popup of its own opens once, handing what it holds to its owner, and then only closes.
// A player who joins a team whose mates filled the chest before: no share of it, the next one to wait for, and a chest
// that reads full however many stars the mates went on to win.
TEST_F(GuildPagesTest, ANewMemberOfATeamWithAFullChestWaitsForTheNextOne) {
    options.engine.virtualNow = ChestTime + 44 * 3600;
    Start();
    Do("wait 1");
    bool isFull = false;
    int total = 0, required = 0;
    for (const GuildInfoDTO& info : TeamPage().SuggestedGuilds.value_or(std::vector<GuildInfoDTO>{})) {
        const GuildDTO& g = info.guild;
        if (g.status != 1 || g.minLevelRequirement > 0 || g.members.size() >= 50) continue;
        Guilds().JoinGuild(info.guildId, {});
        Do("wait 0.5");
        Guilds().GetActiveGuildEvent(
            {Unowned, [&](ReturnCodes, const GetActiveGuildEventResponseDTO* event) {
                 if (!event) return;
                 const auto& chest = event->guildStarChestResponse.guildStarChest.starChestData;
                 isFull = chest.isCompleted && chest.totalCollectedStarCount > chest.requiredStarCount;
                 total = chest.totalCollectedStarCount, required = chest.requiredStarCount;
             }});
        Do("wait 0.5");
        if (isFull) break;
        Guilds().LeaveGuild(info.guildId, {});
        Do("wait 0.5");
    }
    ASSERT_TRUE(isFull) << "no suggested team has filled its chest past its goal";
    Do("tap #tab-home\nwait 1\ntap #team-chest\nwait 1.5");
    ASSERT_EQ(State("/popup"), json::Value("GuildStarChestPopup"));
    EXPECT_TRUE(Shows("Completed"));
    EXPECT_TRUE(Shows("Wait for the next Chest!"));
    EXPECT_FALSE(Try("tap #claimchest"));
    EXPECT_TRUE(Shows(fmt::format("{}/{}", total, required))) << "the team's stars, also past the goal";
}

TEST_F(GuildPagesTest, AChestBeingFilledShowsItsStarsAndItsTimeAndNoWords) {
    options.engine.virtualNow = ChestTime;
    Start();
    CreateByTouch("Slow Fillers");
    Do("wait 1");
    Guilds().UpdateEventsProgress(120);
    Do("wait 0.5\ntap #tab-home\nwait 1\ntap #team-chest\nwait 1.5");
    ASSERT_EQ(State("/popup"), json::Value("GuildStarChestPopup"));
    EXPECT_TRUE(Shows("120/15000"));
    EXPECT_TRUE(Shows(TimeController::GetPrettyTimeTextAlternate(
        Controllers().GuildStarChestController->GetRemainingTimestampToGuildStarChestFinish())));
    for (const char* words : {"Completed", "You already opened Chest!",
                              "Play levels to fill the chest\nwith your team!", "Your share is ready!"})
        EXPECT_FALSE(Shows(words)) << words;
}

// Without a team there is nothing to claim: the answer comes at once and nothing is sent.
TEST_F(GuildPagesTest, AClaimWithoutATeamIsRefusedAtOnce) {
    Start();
    std::vector<ReturnCodes> codes;
    Controllers().GuildStarChestController->ClaimGuildStarChestReward(
        {Unowned,
         [&](ReturnCodes code, const std::string&, const GuildStarChestRewardDTO*) { codes.push_back(code); }});
    Controllers().GuildTournamentController->ClaimGuildTournamentReward(
        {.GoldRewardAmount = 20}, {Unowned, [&](ReturnCodes code) { codes.push_back(code); }});
    EXPECT_THAT(codes, testing::ElementsAre(ReturnCodes::NotJoinedGuild, ReturnCodes::NotJoinedGuild));
    Do("wait 1");
    EXPECT_EQ(Count("/guild/claimGuildStarChestReward") + Count("/guild/claimGuildTournamentReward"), 0u);
}

TEST_F(GuildPagesTest, TheTeamChestPopupOpensOnceAndThenCloses) {
    WaitForMenu();
    Do("home");
    const GuildStarChestReward reward{
        .LifeRewardAmount = 2, .GoldRewardAmount = 150, .PowerUpRewardList = {{PowerUpTypes::Magnet, 3}}};
    std::vector<int> opened;
    const auto show = [&] {
        Popups().ShowGuildStarChestRewardPopup(
            {.GuildStarChestReward = reward,
             .OnChestOpen = {Unowned, [&](const GuildStarChestReward& r) { opened.push_back(r.GoldRewardAmount); }}});
        Do("until popup GuildStarChestRewardPopup\nwait 0.5");
    };
    const int chests = Player().GetOpenChestTotalCount();
    show();
    EXPECT_FALSE(Shows("+150"));
    const auto isEnabled = [&] {
        const json::Value buttons = State("/buttons");
        for (const json::Value& button : buttons.Items()) {
            if (button["name"].AsText() == "openchest") return button["enabled"].AsBool();
        }
        return false;
    };
    Do("tap #openchest");
    EXPECT_FALSE(isEnabled()) << "not until what came out is all there";
    Do("tap #openchest\nwait 1");
    EXPECT_TRUE(isEnabled());
    EXPECT_TRUE(Shows("+150"));
    EXPECT_TRUE(Shows("+2"));
    EXPECT_TRUE(Shows("+3"));
    EXPECT_TRUE(Shows("Claim"));
    Do("tap #openchest\nwait 1");
    EXPECT_EQ(State("/popup"), json::Value());
    EXPECT_THAT(opened, testing::ElementsAre(150));
    EXPECT_EQ(Player().GetOpenChestTotalCount(), chests + 1);

    show();  // the back key closes a closed chest and opens nothing
    Do("back\nwait 1");
    EXPECT_EQ(State("/popup"), json::Value());
    EXPECT_EQ(opened.size(), 1u);
}

// Team events run for everyone: a player in no team sees the running one on the main page, and its button leads to
// the team page.
TEST_F(GuildPagesTest, APlayerInNoTeamSeesTheRunningEventAndItsPromptLeadsToTheTeamPage) {
    const auto caption = [&](const std::string& name) {
        const json::Value buttons = State("/buttons");
        for (const json::Value& button : buttons.Items()) {
            if (button["name"].AsText() == name) return button["text"].AsText();
        }
        return std::string("(none)");
    };
    struct Case {
        int64_t at;
        const char *bar, *other, *prompt;
    };
    const Case cases[] = {{TestEpoch, "team-tournament", "team-chest", "GuildJoinStarTournamentPopup"},
                          {ChestTime, "team-chest", "team-tournament", "GuildJoinStarChestPopup"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        if (c.at == TestEpoch) Start();
        // The menu asks which event runs when it opens, as it does on the way back from a level.
        Do(fmt::format("skip {}\nrestart\nuntil scene MenuScene\nwait 2\nhome",
                       std::max<int64_t>(c.at - ServerNow(), 0)));
        ASSERT_TRUE(TeamId().empty());
        EXPECT_EQ(caption(c.other), "(none)") << "one event bar at most";
        if (c.at == TestEpoch) EXPECT_EQ(caption(c.bar), "Join");
        if (c.at != TestEpoch) EXPECT_NE(caption(c.bar).find(':'), std::string::npos) << "a countdown";
        Do(fmt::format("tap #{}\nwait 1", c.bar));
        EXPECT_EQ(State("/popup"), json::Value(c.prompt));
        Do("tap #jointeam\nwait 2");
        EXPECT_EQ(State("/popup"), json::Value());
        EXPECT_TRUE(Shows("Teams for you"));
    }
}

// Whatever goes wrong with an answer, the screen that waited for it stops waiting, says so, and grants nothing.
TEST_F(GuildPagesTest, EveryBadAnswerEndsTheWaitOfTheScreenThatAskedAndGrantsNothing) {
    Start();
    CreateByTouch("Fault Lines");
    const std::string team = TeamId();
    GuildTournamentController& tournament = *Controllers().GuildTournamentController;
    ASSERT_TRUE(tournament.IsUserJoinedGuildTournament());
    const int gold = Gold();
    constexpr const char* ServerError = "Server Error!\nTry Again Later";
    for (const char* fault : {"drop", "500", "garbage", "badhash"}) {
        SCOPED_TRACE(fault);
        // A search shows the page's warning.
        Do(fmt::format(
            "tap #teamtab3\nwait 0.5\ntap #teamsearch\ntype Happy\nfault /guild/searchAppropriateGuilds {}\n"
            "tap #search\nwait 1\nfault /guild/searchAppropriateGuilds off",
            fault));
        EXPECT_TRUE(Shows(ServerError));
        // A team that cannot be read closes its popup and keeps its row.
        Do("tap #clearsearch\ntap #teamsearch\ntype Happy\ntap #search\nwait 1");
        ASSERT_TRUE(TeamPage().SearchedGuilds && !TeamPage().SearchedGuilds->empty());
        const std::string other = TeamPage().SearchedGuilds->front().guildId;
        Do(fmt::format("fault /guild/getGuild {}\ntap #join-{}\nwait 1.5\nfault /guild/getGuild off", fault, other));
        EXPECT_EQ(State("/popup"), json::Value());
        EXPECT_TRUE(Try("tap #join-" + other)) << "the row stays";
        Do("wait 1\nback\nwait 0.5");
        // The tournament's popup shows its warning and still closes.
        Do(
            fmt::format("tap #tab-home\nwait 1\nfault /guild/getActiveGuildEvent {}\ntap #team-tournament\nwait 1.5\n"
                        "fault /guild/getActiveGuildEvent off",
                        fault));
        EXPECT_EQ(State("/popup"), json::Value("GuildTournamentPopup"));
        EXPECT_TRUE(Shows(ServerError));
        Do("back\nwait 0.5\ntap #tab-team\nwait 1");
        EXPECT_EQ(State("/popup"), json::Value());
    }

    // Over, the tournament's prize is claimed only by an answer that came, and then once.
    Do(fmt::format("skip {}\nwait 2\ntap #tab-home\nwait 1\ntap #team-tournament\nwait 1.5",
                   tournament.GetRemainingTimestampToGuildTournamentFinish() + 3600));
    ASSERT_TRUE(Shows("Your team's rank"));
    for (const char* fault : {"drop", "500", "garbage", "badhash"}) {
        Do(fmt::format("fault /guild/claimGuildTournamentReward {}\ntap #claimtournament\nwait 1.5", fault));
        EXPECT_EQ(State("/popup"), json::Value("GuildTournamentPopup")) << fault;
        EXPECT_TRUE(tournament.IsUserJoinedGuildTournament()) << fault;
    }
    EXPECT_EQ(Gold(), gold);
    std::vector<int> paid;
    tournament.OnGuildTournamentRewardClaim.Add(
        {Unowned, [&](const GuildTournamentReward& reward) { paid.push_back(reward.GoldRewardAmount); }});
    Do("fault /guild/claimGuildTournamentReward off\nwait 0.5");
    Requests("/");
    Do("tap #claimtournament\nwait 2");
    EXPECT_EQ(Count("/guild/claimGuildTournamentReward"), 1u) << "the button is usable again after each failure";
    EXPECT_FALSE(tournament.IsUserJoinedGuildTournament());
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(Gold(), gold + paid[0]);
    EXPECT_EQ(TeamId(), team);
}

// The team tab of the menu calls the player on every page, the team page and its chat included.
TEST_F(GuildPagesTest, TheTeamTabCarriesItsMarkWhereverThePlayerIs) {
    Start();
    EXPECT_THAT(TeamTabMarks(), testing::ElementsAre("!"));  // in no team yet
    Do("tap #tab-home\nwait 1");
    EXPECT_THAT(TeamTabMarks(), testing::ElementsAre("!"));
    Do("offline\nwait 1");
    EXPECT_THAT(TeamTabMarks(), testing::IsEmpty()) << "a page without a connection calls nobody";
    Do("online\nwait 1");
    EXPECT_THAT(TeamTabMarks(), testing::ElementsAre("!"));
    Do("tap #tab-team\nwait 1");
    CreateByTouch("Loud Larks");
    ASSERT_TRUE(Shows("Chat"));
    EXPECT_THAT(TeamTabMarks(), testing::ElementsAre("!")) << "lives may be asked for, with the chat in sight";
    for (const json::Value& button : State("/buttons").Items()) {
        if (button["name"].AsText().starts_with("teamtab")) EXPECT_NE(button["text"].AsText(), "!");
    }
}

// The sub-pages' fields close half a second after the team page goes; coming back in time keeps the typing.
TEST_F(GuildPagesTest, TheKeyboardOfAFormClosesHalfASecondAfterThePageGoes) {
    Start();
    Do("tap #teamtab2\nwait 0.5\ntap #teamname\ntype Quiet");
    const GuildCreatePage& form = TeamPage().CreatePage();
    ASSERT_TRUE(form.IsKeyBoardActive());
    TeamPage().HidePage();
    Do("wait 0.3");
    EXPECT_TRUE(form.IsKeyBoardActive());
    Do("wait 0.3");
    EXPECT_FALSE(form.IsKeyBoardActive());

    Do("tap #teamname");
    TeamPage().HidePage();
    Do("wait 0.3");
    TeamPage().ShowPage();
    Do("wait 1");
    EXPECT_TRUE(form.IsKeyBoardActive());
}

// The tabs and the search field answer with what the page says of them: the pressed tab's look, no click.
TEST_F(GuildPagesTest, TheTabsAndTheClearButtonMakeNoClickOfTheirOwn) {
    Start();
    Do("tap #teamtab3\nwait 0.5\ntap #teamsearch\ntype Qzv\nwait 0.2");
    Audio::ClearHistory();
    Do("tap #clearsearch\nwait 0.2\ntap #teamtab3\nwait 0.2\ntap #teamtab1\nwait 0.5");
    EXPECT_EQ(Clicks(), 0);
    Do("tap #teamtab3\nwait 0.5");
    EXPECT_FALSE(Shows("Qzv"));
}

// The member list shows the record that the page holds; the page reads it again only when the chat says so.
TEST_F(GuildPagesTest, MyTeamShowsTheHeldRecordWithoutAskingAgain) {
    Start();
    CreateByTouch("Still Waters");
    Requests("/");
    Do("tap #teamtab2\nwait 1\ntap #teamtab1\nwait 0.5\ntap #teamtab2\nwait 1");
    EXPECT_EQ(Count("/guild/getGuild"), 0u);
    EXPECT_TRUE(Shows("Still Waters"));
}

// A cell of the badge grid picks the badge of its place in the set, also once it has been recycled further down.
TEST_F(GuildPagesTest, TheBadgeGridPicksTheBadgeOfTheTappedCell) {
    Start();
    Do("tap #teamtab2\nwait 0.5\ntap #badge\nwait 1");
    ASSERT_EQ(State("/popup"), json::Value("GuildBadgeSelectPopup"));
    for (int swipe = 0; swipe < 3; ++swipe)
        Do("touch down 270 700\ntouch move 270 500\ntouch move 270 300\ntouch move 270 150\ntouch up\nwait 1");
    Audio::ClearHistory();
    Do("tap #badge80\nwait 1");
    EXPECT_EQ(State("/popup"), json::Value());
    EXPECT_EQ(Clicks(), 1);
    Do("tap #teamname\ntype Last Light\ntap #create\nwait 1");
    ASSERT_TRUE(TeamPage().GuildInfo);
    EXPECT_EQ(TeamPage().GuildInfo->guild.badgeId, 80);
}

}  // namespace
}  // namespace tandix
