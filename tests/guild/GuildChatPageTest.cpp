// The team chat page in the real game, against the local backend and its chat server: typing by real keys, the
// rules on who may change the team, the cards and their answers, and a long chat.

#include <thread>

#include "core/Shorthands.h"
#include "economy/purchase/PurchaseController.h"
#include "events/battle_pass/BattlePassController.h"
#include "guild/GuildController.h"
#include "guild/chat/ChatController.h"
#include "guild/pages/GuildChatPage.h"
#include "guild/pages/GuildMenuPage.h"
#include "local/backend/LocalBackend.h"
#include "platform/net/Url.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/ChatRecords.h"
#include "player/network/wire/ProductTypes.h"
#include "player/sync/SyncController.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

using Type = ChatMessageTypes;
using Kind = GuildChatRowKinds;

// Looked up at each call, because a restart builds the scenes anew; a reference kept across one
// would point to the old page. The page must exist, so the menu has to be reached first.
GuildMenuPage& TeamPage() {
    return *Scenes::Root().FindInChildren<GuildMenuPage>();
}

GuildChatPage& ChatPage() {
    return static_cast<GuildChatPage&>(TeamPage().ChatPage());
}

ChatController& Chat() {
    return *Controllers().ChatController;
}

// Fills in what the chat records share: the sender and a time one minute before the server's now.
// What belongs to one kind of record is set by the test. The sender is left empty where the record
// names its player in a field of its own.
template <class Record>
Record From(const std::string& senderId, const std::string& senderName = "Mate") {
    Record record;
    record.senderId = senderId;
    record.senderName = senderName;
    record.sentTimestamp = ServerNow() - 60;
    return record;
}

// Signs a player in, brings them into a team and lets a test act from both sides: by touches and
// keys through Do, or by Hear, which plays the chat server's part. Reading Requests also empties
// the record of backend calls, so a bare Requests("/") before a step makes the next reading cover
// that step alone. Found makes the player the leader, JoinOpenTeam a plain member, and much of
// what the page allows depends on which it was.
class GuildChatPageTest : public SignedInTest {
protected:
    void Start() {
        WaitForMenu();
        Do("give level 30\ngive gold 1000\nwait 1\ntap #tab-team\nwait 2");
    }

    /// The player founds a team, and so leads it.
    void Found(const std::string& name) {
        Start();
        // A failed assertion in this helper, as in JoinOpenTeam, ends the helper but not the test
        // that called it.
        Do("tap #teamtab2\nwait 0.5\ntap #teamname\ntype " + name + "\ntap #create\nwait 2");
        ASSERT_TRUE(Chat().IsConnectedToChatServer());
    }

    /// The player joins an open simulated team of at least so many, as a plain member.
    void JoinOpenTeam(std::size_t members = 3) {
        Start();
        // The loop runs over a copy of the suggestions, so the page may rebuild its own list after
        // the tap without disturbing it.
        for (const GuildInfoDTO& info : TeamPage().SuggestedGuilds.value_or(std::vector<GuildInfoDTO>{})) {
            const GuildDTO& g = info.guild;
            // Takes the first team that is open, asks for no level, has room for one more and is
            // large enough. If none fits, nothing is tapped and the assertion below fails.
            if (g.status != 1 || g.minLevelRequirement != 0 || g.members.size() >= 49 || g.members.size() < members)
                continue;
            Do("tap #join-" + info.guildId + "\nwait 1\ntap #jointeam\nwait 2");
            break;
        }
        ASSERT_TRUE(Controllers().GuildController->IsUserJoinedGuild());
        ASSERT_TRUE(Chat().IsConnectedToChatServer());
    }

    // Raises the controller's own event, so the listeners run before this returns. No server is
    // involved: the backend knows nothing of the record, and a request that follows from it may be
    // refused.
    static void Hear(Type type, const BaseChatMessageDTO& record) { Chat().OnChatMessageReceive.Raise(type, record); }

    // Counts the rows of the list's data, whether in sight or not.
    static int Count(Kind kind) {
        return static_cast<int>(std::ranges::count(ChatPage().Rows(), static_cast<int>(kind), &RecyclingRow::kind));
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto& row : ChatPage().Rows()) {
            // The kind is checked first, because it alone tells which row type the cast may go to.
            if (row->kind == static_cast<int>(Kind::Text))
                texts.push_back(static_cast<const GuildChatTextRow&>(*row).message);
        }
        return texts;
    }

    // A reference into the page's own copy of the team. Changing it makes the player a leader, or
    // a mate co-leader, for the page alone; the backend's record stays as it was. It needs the
    // page to have loaded its team.
    GuildDTO& Team() { return TeamPage().GuildInfo->guild; }

    /// The mates whose battle pass runs, whose gifts the backend pays.
    std::vector<std::string> MatesWithARunningPass() {
        std::vector<std::string> mates;
        for (const GuildMemberDTO& member : Team().members) {
            // The player's own entry is left out, since nobody claims their own gift.
            if (member.memberId != Player().GetUserId() && member.battlePassEndTimestamp > ServerNow())
                mates.push_back(member.memberId);
        }
        return mates;
    }

    /// The mates whose open call for lives the chat shows, once so many call or three days of the backend's hours
    /// have passed; simulated mates call on the hour, at the chat server's ticks.
    std::vector<std::string> MatesCalling(std::size_t wanted) {
        std::vector<std::string> callers;
        for (int hour = 0; hour < 72 && callers.size() < wanted; ++hour) {
            Do("skip 3600\nwait 0.5");
            // The chat server ticks in real time, not on the game's clock, so the thread really
            // sleeps; with ticks of 20 milliseconds, as set by the test that calls this, that is
            // time for about two.
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            Do("wait 0.5");
            // The list is built anew each hour, so a mate whose call was filled meanwhile drops
            // out and no one is in it twice for having been seen before.
            callers.clear();
            for (const auto& row : ChatPage().Rows()) {
                if (row->kind != static_cast<int>(Kind::LifeCard)) continue;
                const auto& card = static_cast<const GuildHelpCard&>(*row);
                if (card.requestUserId != Player().GetUserId() && card.remainingCount > 0)
                    callers.push_back(card.requestUserId);
            }
        }
        return callers;
    }

    /// Whether the button of that name is on the screen, taking touches or not.
    bool Present(const std::string& name) {
        // Asks whether the button is listed at all, where Answers also wants it enabled. The pair
        // tells a card without a button from one whose button is off.
        const std::vector<json::Value> buttons = State("/buttons").Items();
        return std::ranges::any_of(buttons, [&](const json::Value& button) { return button["name"].AsText() == name; });
    }

    /// Whether the button of that name is on the screen and takes a touch; a tap on a button that does not lands
    /// all the same, and does nothing.
    bool Answers(const std::string& name) {
        const std::vector<json::Value> buttons = State("/buttons").Items();
        return std::ranges::any_of(buttons, [&](const json::Value& button) {
            return button["name"].AsText() == name && button["enabled"].AsBool();
        });
    }
};

TEST_F(GuildChatPageTest, TypedTextsAreSentWhenDoneAndNothingBlankOrCancelledGoesOut) {
    Found("Chatty Cats");
    struct Case {
        std::string typed;
        std::string ending;  // how the keyboard closes
        std::optional<std::string> sent;
    };
    const std::vector<Case> cases = {
        {std::string(4050, 'x'), "key enter", std::string(4050, 'x')},  // the field sets no length of its own
        {"hello team & friends", "key enter", "hello team & friends"},
        {"see you at 100%", "tap #chatsend", "see you at 100%"},
        {"<color=red>plain</color>", "key enter", "<color=red>plain</color>"},
        {"   ", "key enter", std::nullopt},
        // Only Arabic script is no blank: it goes out empty, and the server keeps no empty text.
        {"\u0645\u0631\u062d\u0628\u0627", "key enter", std::nullopt},
        {"hi \u0645\u0631\u062d\u0628\u0627", "key enter", "hi "},
        {"never mind", "touch down 270 500\ntouch up", std::nullopt},  // a touch elsewhere cancels
        {"on second thought", "back", std::nullopt},                   // the back key cancels the typing first
    };
    for (const Case& test : cases) {
        const std::vector<std::string> before = Texts();
        // The first reading of the sounds empties their record, so the second holds what the tap
        // alone caused.
        Do("sounds\ntap #chatmessage\nwait 0.2");
        EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array()) << "the message button opens the field silently";
        Do("type " + test.typed + "\n" + test.ending + "\nwait 1");
        // The whole list is compared, not just its end, so a text sent twice or one sent against
        // expectation fails the case.
        std::vector<std::string> expected = before;
        if (test.sent) expected.push_back(*test.sent);
        EXPECT_EQ(Texts(), expected) << test.typed;
        EXPECT_TRUE(Try("tap #chatmessage")) << "the message button is back after " << test.typed;
        // The check before has opened the field again; this closes it with nothing typed, so the
        // next case starts from the message button.
        Do("key enter\nwait 0.5");
    }
    // What went out is what the server keeps: a second game would read the same.
    std::vector<std::string> stored;
    for (const ChatMessageDTO& message : Chat().GetChatHistory()) {
        // The history holds the texts in their escaped form and the rows in plain form, so they
        // are unescaped before the two are compared.
        if (message.messageType == Type::UpdateChat)
            stored.push_back(Url::FormUnescape(static_cast<const UpdateChatMessageDTO&>(*message.messageDto).message));
    }
    EXPECT_EQ(stored, Texts());
    EXPECT_TRUE(Shows("<color=red>plain</color>"));  // tags stay text
}

TEST_F(GuildChatPageTest, OnlyTheLeadersChangeTheTeamHereAndAnyoneElseOnlyMakesThePageReadItAgain) {
    JoinOpenTeam();
    // A copy of the team as loaded. The cases change the page's team, so it is put back before
    // each of them.
    const GuildInfoDTO base = *TeamPage().GuildInfo;
    const std::string me = Player().GetUserId(), leader = base.guild.leaderMemberId;
    std::vector<std::string> others;
    for (const GuildMemberDTO& member : base.guild.members) {
        // Neither the player nor the leader: the first becomes the co-leader and the second stays
        // a plain member.
        if (member.memberId != me && member.memberId != leader) others.push_back(member.memberId);
    }
    ASSERT_GE(others.size(), 2u);
    const std::string coLeader = others[0], member = others[1];

    struct Case {
        const char* what;
        Type type;
        std::string sender;
        bool applies;
    };
    const std::vector<Case> cases = {
        {"a member kicks", Type::KickFromGuild, member, false},
        {"the co-leader kicks", Type::KickFromGuild, coLeader, true},
        {"the leader kicks", Type::KickFromGuild, leader, true},
        {"a member promotes", Type::PromoteInGuild, member, false},
        {"the co-leader promotes", Type::PromoteInGuild, coLeader, false},
        {"the leader promotes", Type::PromoteInGuild, leader, true},
        {"the co-leader demotes", Type::DemoteInGuild, coLeader, false},
        {"the leader demotes", Type::DemoteInGuild, leader, true},
        {"a member updates", Type::UpdateGuild, member, false},
        {"the co-leader updates", Type::UpdateGuild, coLeader, true},
    };
    for (const Case& test : cases) {
        TeamPage().GuildInfo = base;
        // The co-leader is set on the page's copy only, which is what the page goes by when it
        // judges a sender.
        Team().coLeaderMemberId = coLeader;
        Requests("/");
        const auto has = [&](const std::string& id) {
            return std::ranges::count(Team().members, id, &GuildMemberDTO::memberId) > 0;
        };
        switch (test.type) {
            case Type::KickFromGuild: {
                auto kick = From<KickGuildMemberMessageDTO>(test.sender);
                // No one is made to kick themselves: when the plain member is the sender, the
                // co-leader is the target, otherwise the member is.
                kick.kickUserId = others[1] == test.sender ? others[0] : others[1];
                const std::string kicked = kick.kickUserId;
                Hear(test.type, kick);
                EXPECT_EQ(!has(kicked), test.applies) << test.what;
                break;
            }
            case Type::PromoteInGuild: {
                auto promote = From<PromoteGuildMemberMessageDTO>(test.sender);
                promote.promoteUserId = member;
                Hear(test.type, promote);
                EXPECT_EQ(Team().coLeaderMemberId == member, test.applies) << test.what;
                break;
            }
            case Type::DemoteInGuild: {
                auto demote = From<DemoteGuildMemberMessageDTO>(test.sender);
                demote.demoteUserId = coLeader;
                Hear(test.type, demote);
                // A demotion that applies leaves the team with no co-leader at all.
                EXPECT_EQ(Team().coLeaderMemberId.empty(), test.applies) << test.what;
                break;
            }
            default: {
                auto update = From<UpdateGuildMessageDTO>(test.sender);
                update.guildDescription = "Changed by chat";
                // The status is kept as it was, so the description is what tells whether the
                // update was taken.
                update.status = base.guild.status;
                Hear(test.type, update);
                EXPECT_EQ(Team().guildDescription == "Changed by chat", test.applies) << test.what;
                break;
            }
        }
        Do("wait 1");
        // The two outcomes exclude each other: a change that applies is made on the spot without a
        // request, and a refused one makes the page ask the backend how the team really stands.
        EXPECT_EQ(Requests("/guild/getGuild").empty(), test.applies) << test.what << ": read again only when refused";
    }

    // A plain member cannot end the player's membership either; the leader can.
    TeamPage().GuildInfo = base;
    // The same kick is sent twice with the player as its target, and just the sender differs. From
    // the leader it ends the membership, closes the connection, empties the rows and brings back
    // the list of teams.
    auto kick = From<KickGuildMemberMessageDTO>(member);
    kick.kickUserId = me;
    Hear(Type::KickFromGuild, kick);
    Do("wait 1");
    EXPECT_TRUE(Controllers().GuildController->IsUserJoinedGuild());
    EXPECT_TRUE(Chat().IsConnectedToChatServer());

    TeamPage().GuildInfo = base;
    kick.senderId = leader;
    Hear(Type::KickFromGuild, kick);
    Do("wait 2");
    EXPECT_FALSE(Controllers().GuildController->IsUserJoinedGuild());
    EXPECT_FALSE(Chat().IsConnectedToChatServer());
    EXPECT_TRUE(ChatPage().Rows().empty());
    EXPECT_TRUE(Shows("Teams for you"));
}

// The backend lists the applications to the leaders only; what the team's record holds, a welcome shows.
TEST_F(GuildChatPageTest, LiveApplicationsReachOnlyTheLeadersAndAWelcomeRebuildsTheRecordsOwn) {
    JoinOpenTeam();
    Team().appliedUsers = {{.userId = "applicant-1", .nickname = "Xena"}};
    // An empty history is the chat's welcome with three online; it makes the page draw the
    // applications held by the team's record, here Xena's.
    Chat().OnChatHistoryReceive.Raise({}, 3);
    auto apply = From<ApplyGuildMessageDTO>("");
    apply.userId = "applicant-2", apply.nickname = "Yuri";
    Hear(Type::ApplyGuild, apply);
    // The one card is Xena's from the record; Yuri's live application draws none.
    EXPECT_EQ(Count(Kind::ApplyCard), 1) << "a plain member hears no live application";
    EXPECT_TRUE(Shows(fmt::format("3/{}", Team().members.size())));

    Team().leaderMemberId = Player().GetUserId();
    Chat().OnChatHistoryReceive.Raise({}, 60);  // more online than members: the count says so
    // A second welcome must rebuild the cards and not add to them: Xena's stays one, and Yuri's
    // live application, now heard by a leader, makes two.
    Chat().OnChatHistoryReceive.Raise({}, 60);
    Hear(Type::ApplyGuild, apply);
    Do("wait 0.5");
    EXPECT_EQ(Count(Kind::ApplyCard), 2);
    EXPECT_TRUE(Shows("Xena"));
    EXPECT_TRUE(Shows("60/60"));
}

TEST_F(GuildChatPageTest, AnAcceptanceIsAnnouncedWhateverTheBackendAnsweredAndARejectionNever) {
    Found("Gatekeepers");
    std::vector<std::string> announced;
    // Listens beside the page, to catch the acceptance that comes back through the chat server
    // after a tap.
    Chat().OnChatMessageReceive.Add({Unowned, [&](Type type, const BaseChatMessageDTO& record) {
                                         if (type == Type::AcceptApplyGuild)
                                             announced.push_back(
                                                 static_cast<const AcceptApplyGuildMessageDTO&>(record).userId);
                                     }});
    const auto applies = [](const std::string& id) {
        auto apply = From<ApplyGuildMessageDTO>("");
        apply.userId = id, apply.nickname = "Nick " + id;
        Hear(Type::ApplyGuild, apply);
    };
    applies("refused");
    // The backend fails with an error here and answers with code 0 in the next case; the
    // acceptance must be announced in both, and the card must go.
    Do("wait 0.5\nfault /guild/acceptApplyGuild 500\ntap #accept-refused\nwait 1");
    EXPECT_THAT(announced, testing::ElementsAre("refused")) << "the mates read the team afresh all the same";
    EXPECT_EQ(Count(Kind::ApplyCard), 0);

    applies("welcome");
    Do("wait 0.5\nfault /guild/acceptApplyGuild code 0\ntap #accept-welcome\nwait 1");
    EXPECT_THAT(announced, testing::ElementsAre("refused", "welcome"));

    applies("rejected");
    Requests("/");
    Do("wait 0.5\ntap #reject-rejected\nwait 1");
    EXPECT_EQ(Requests("/guild/rejectApplyGuild").size(), 1u);
    // Still the two from before: the rejection reached the backend but was not told to the chat.
    EXPECT_EQ(announced.size(), 2u);
    EXPECT_EQ(Count(Kind::ApplyCard), 0);
}

TEST_F(GuildChatPageTest, TheWaitTextsCountEveryMinuteLeftInTheWindow) {
    JoinOpenTeam();
    // With 75 minutes and 30 seconds left the text says 75: the whole wait in minutes, not the 15
    // beyond the hour. The waits below add up to about four seconds, well within the spare thirty.
    const int reset = ServerNow() + 75 * 60 + 30;  // what the taps below take stays within the minute
    // Fifteen sent and fifteen claimed fill both windows, so the two taps below are answered by
    // the game itself.
    Player().SetGuildSendHelpCount(15);
    Player().SetGuildSendHelpNextResetTimestamp(reset);
    Player().SetGuildClaimBattlePassHelpCount(15);
    Player().SetGuildClaimBattlePassHelpNextResetTimestamp(reset);

    auto request = From<RequestHelpMessageDTO>("mate-a", "Ana");
    request.totalCount = request.remainingCount = 5;
    Hear(Type::RequestHelp, request);
    auto gift = From<SendBattlePassHelpMessageDTO>("mate-b", "Ben");
    gift.battlePassEndTimestamp = ServerNow() + 86400;
    Hear(Type::SendBattlePassHelp, gift);
    Requests("/");
    Do("wait 0.5\ntap #help-mate-a\nwait 0.2");
    EXPECT_TRUE(Shows("You must wait 75 minutes\nto help!"));
    Do("wait 3\ntap #claim-mate-b\nwait 0.2");
    EXPECT_TRUE(Shows("You must wait 75 minutes\nto claim!"));
    EXPECT_TRUE(Requests("/guild/").empty()) << "a full window asks nothing of the backend";
}

TEST_F(GuildChatPageTest, CardsFollowTheirMessagesAndARefusalNamingNoOneKeepsTheButtonOffUntilTheCardIsDrawnAgain) {
    JoinOpenTeam();
    auto request = From<RequestHelpMessageDTO>("mate-a", "Ana");
    // A total of 0 is read as 5, so three remaining show as two given. The sender is the one who
    // asks.
    request.totalCount = 0, request.remainingCount = 3;  // drawn as 3 of 5 remaining
    Hear(Type::RequestHelp, request);
    Hear(Type::RequestHelp, request);  // a newer call replaces the older
    ASSERT_EQ(Count(Kind::LifeCard), 1);
    Do("wait 0.5");
    EXPECT_TRUE(Shows("2/5"));
    EXPECT_EQ(ChatPage().GetWaitingRequestHelpCount(), 1);

    // The backend refuses, as Ana asked it for nothing: the answer names no one, so the card keeps the look of a
    // help sent until it is drawn again.
    Requests("/");
    Do("tap #help-mate-a\nwait 1");
    EXPECT_EQ(Requests("/guild/sendGuildHelp").size(), 1u);
    // The request went out but the answer freed no card, so the button stays off until something
    // redraws it.
    EXPECT_FALSE(Answers("help-mate-a"));
    auto other = From<SendHelpMessageDTO>("mate-z");
    // In this record the sender is the giver and userId the one who gets the life. A gift from
    // another mate redraws Ana's card, moving it from 2/5 to 3/5.
    other.userId = "mate-a";
    Hear(Type::SendHelp, other);
    Do("wait 0.3");
    EXPECT_TRUE(Shows("3/5"));
    EXPECT_TRUE(Answers("help-mate-a")) << "drawn again, the card can be tapped";
    EXPECT_TRUE(Try("tap #help-mate-a"));
    Do("wait 1");

    // Others give until nothing remains; the card goes a moment later.
    for (const char* giver : {"mate-b", "mate-c", "mate-c"}) {
        auto given = From<SendHelpMessageDTO>(giver);
        given.userId = "mate-a";
        Hear(Type::SendHelp, given);
    }
    Do("wait 0.5");
    EXPECT_EQ(Count(Kind::LifeCard), 0);

    auto state = From<UpdateHelpMessageDTO>("");
    state.userId = "mate-e", state.userName = "Eve", state.totalCount = 5, state.remainingCount = 0;
    Hear(Type::UpdateHelp, state);
    EXPECT_EQ(Count(Kind::LifeCard), 0) << "a finished request draws no card";

    auto ended = From<UpdateBattlePassHelpMessageDTO>("");
    ended.userId = "mate-f", ended.battlePassEndTimestamp = ServerNow() - 1;
    Hear(Type::UpdateBattlePassHelp, ended);
    EXPECT_EQ(Count(Kind::GiftCard), 0) << "an ended offer draws no card";
    auto old = From<UpdateBattlePassHelpMessageDTO>("");
    // Sent at time 5, long before the player joined, though still running for an hour.
    old.userId = "mate-g", old.userName = "Gus", old.battlePassEndTimestamp = ServerNow() + 3600, old.sentTimestamp = 5;
    Hear(Type::UpdateBattlePassHelp, old);
    Do("wait 0.5");
    EXPECT_FALSE(Answers("claim-mate-g")) << "offered before the player joined";
    // The old offer keeps its card and still counts as waiting; it is just its button that takes
    // no touch. The ended offer before it is not counted.
    EXPECT_EQ(ChatPage().GetWaitingSendBattlePassHelpCount(), 1);
}

// A player whose premium pass runs asks for eight lives: the backend opens the call for eight, so the card counts
// to eight, and the mates fill it whole.
TEST_F(GuildChatPageTest, APremiumPassHoldersCallIsForEightLivesAndAllEightArrive) {
    WaitForMenu();
    Do("give level 30\nwait 1");
    // Sends the level just given to the backend before the season is asked for.
    Controllers().SyncController->SyncNow();
    Do("wait 1");
    BattlePassController& pass = *Controllers().BattlePassController;
    pass.SyncBattlePassOnExpiration();
    Game().WaitUntil("the season", [&] { return pass.IsBattlePassAvailable(); });
    Controllers().PurchaseController->BuyProduct(ProductTypes::BattlePass);
    Do("until button #store-pay\ntap #store-pay\nwait 3\nhome");
    ASSERT_TRUE(pass.IsBattlePassPremiumPurchased());
    // The pass must be bought before the call is made. At least twelve members leave more than
    // eight mates to answer it, should each give a single life.
    JoinOpenTeam(12);

    Do("tap #asklives\nwait 2");
    EXPECT_TRUE(Shows("0/8"));
    // 180,000 seconds are 50 hours of the backend's time.
    Do("skip 180000\nwait 1");  // the mates answer the call in full meanwhile
    Controllers().SyncController->SyncNow();
    // The lives are fetched by a fresh start followed by the life page, not through the open chat.
    Do("wait 2\nrestart\nuntil scene MenuScene\nwait 2\nhome\ntap #lifepage\nwait 1");
    int lives = 0;
    // The lives may lie in several entries of the inventory, one for each giver for instance, so
    // their counts are added up.
    for (const LifeDTO& life : Player().GetLifeInventory()) lives += life.lifeCount;
    EXPECT_EQ(lives, 8);
}

// Wherever the player is: here on the team page, with the lives popup shut.
TEST_F(GuildChatPageTest, ALifeSentThroughTheChatIsStoredOnceAndClearedOnTheBackend) {
    JoinOpenTeam();
    Do("give lives 2\nwait 0.5");
    Requests("/");
    const WaitingHelpDTO help{.helpEarnType = LifeEarnTypes::GuildHelpRequest,
                              .helpId = "help-1",
                              .senderId = "mate-a",
                              .senderName = "Ana",
                              .helpCount = 3,
                              .remainingHelpCount = 2};
    // Heard by this game but meant for another player, so nothing may be stored.
    Chat().OnSendHelpMessageReceive.Raise("someone-else", help);
    EXPECT_TRUE(Player().GetLifeInventory().empty());
    Chat().OnSendHelpMessageReceive.Raise(Player().GetUserId(), help);
    // The same help id a second time, as when a message is repeated: the inventory must still hold
    // one entry with one life.
    Chat().OnSendHelpMessageReceive.Raise(Player().GetUserId(), help);
    Do("wait 1");
    ASSERT_EQ(Player().GetLifeInventory().size(), 1u);
    EXPECT_EQ(Player().GetLifeInventory()[0].lifeCount, 1);
    // The backend must be told that help-1 has arrived. The last request is read, since there may
    // be more than one.
    const std::vector<json::Value> clears = Requests("/app/clearWaitingHelps");
    ASSERT_FALSE(clears.empty());
    EXPECT_NE(clears.back()["body"].AsText().find("help-1"), std::string::npos);
    Do("tap #lives\nuntil popup LifePopup\nwait 1");
    EXPECT_TRUE(Shows("Ana"));
}

TEST_F(GuildChatPageTest, AThousandMessagesKeepOnlyTheRowsInSightAsViews) {
    JoinOpenTeam();
    std::vector<ChatMessageDTO> history;
    for (int i = 0; i < 1000; ++i) {
        // Every third message is the player's own and every seventh is long enough to wrap, so
        // rows of different look and height are mixed. Message 0 is both.
        auto text =
            std::make_shared<UpdateChatMessageDTO>(From<UpdateChatMessageDTO>(i % 3 ? "mate-a" : Player().GetUserId()));
        text->message = Url::FormEscape(
            fmt::format("message {}{}", i, i % 7 ? "" : " that goes on and on and on so that it wraps"));
        history.push_back({Type::UpdateChat, text});
    }
    Chat().OnChatHistoryReceive.Raise(history, 2);
    Do("wait 0.5");
    EXPECT_EQ(Count(Kind::Text), 1000);
    EXPECT_TRUE(Shows("message 999"));
    RecyclingList& list = ChatPage().ChatList();
    // All thousand rows exist as data, while the list keeps views for fewer than thirty. The same
    // bound must hold after the jump to the top.
    EXPECT_LT(list.ChildWidgets().size(), 30u);

    list.ScrollTo(0.0);
    Do("wait 0.5");
    EXPECT_TRUE(Shows("message 0 that goes on and on and on so that it wraps"));
    EXPECT_FALSE(Shows("message 999"));
    EXPECT_LT(list.ChildWidgets().size(), 30u);

    // Away from the bottom, a new text does not move the view; at the bottom it does.
    auto late = From<UpdateChatMessageDTO>("mate-a");
    late.message = "late one";
    Hear(Type::UpdateChat, late);
    Do("wait 0.3");
    EXPECT_FALSE(Shows("late one"));
    // Back at the bottom, the next text is followed again: whether the view moves depends on where
    // it stood when the text came.
    list.ScrollToBottom();
    late.message = "later one";
    Hear(Type::UpdateChat, late);
    Do("wait 0.3");
    EXPECT_TRUE(Shows("later one"));
}

TEST_F(GuildChatPageTest, AChatThatBeganEmptyFollowsTheTalkPastItsFirstScreenfulAndOnlyTheTalk) {
    JoinOpenTeam();
    Chat().OnChatHistoryReceive.Raise({}, 2);
    Do("wait 0.5");
    // Twenty lines are more than one screen holds: the last is in sight and the first has moved
    // out, though nobody scrolled.
    for (int i = 0; i < 20; ++i) {
        auto text = From<UpdateChatMessageDTO>("mate-a");
        text.message = Url::FormEscape(fmt::format("line {}", i));
        Hear(Type::UpdateChat, text);
        Do("wait 0.1");
    }
    EXPECT_TRUE(Shows("line 19"));
    EXPECT_FALSE(Shows("line 0"));

    // At the bottom, the calls and the team's news follow; the cards' states, the offers and the applications
    // arrive without moving the view.
    Team().leaderMemberId = Player().GetUserId();
    auto call = From<RequestHelpMessageDTO>("mate-b");
    call.totalCount = call.remainingCount = 5;
    auto state = From<UpdateHelpMessageDTO>("");
    state.userId = "mate-c", state.userName = "Cid", state.totalCount = 5, state.remainingCount = 4;
    auto offer = From<SendBattlePassHelpMessageDTO>("mate-d");
    offer.battlePassEndTimestamp = ServerNow() + 86'400;
    auto offerState = From<UpdateBattlePassHelpMessageDTO>("");
    offerState.userId = "mate-e", offerState.userName = "Eve", offerState.battlePassEndTimestamp = ServerNow() + 3600;
    auto apply = From<ApplyGuildMessageDTO>("");
    apply.userId = "applicant", apply.nickname = "Ari";
    auto joined = From<JoinGuildMessageDTO>("mate-f", "Fay");
    joined.guildMember.memberId = "mate-f", joined.guildMember.nickname = "Fay";
    struct Case {
        Type type;
        // The cases point to the records above, which must live as long as they do. One call and
        // one state serve both for lives and for the saga map.
        const BaseChatMessageDTO* record;
        bool follows;
    };
    const std::vector<Case> cases = {
        {Type::RequestHelp, &call, true},
        {Type::RequestSagaMapHelp, &call, true},
        {Type::JoinGuild, &joined, true},
        {Type::UpdateHelp, &state, false},
        {Type::UpdateSagaMapHelp, &state, false},
        {Type::SendBattlePassHelp, &offer, false},
        {Type::UpdateBattlePassHelp, &offerState, false},
        {Type::ApplyGuild, &apply, false},
    };
    for (const Case& test : cases) {
        // Each case starts from the bottom, since a row that was not followed leaves the view
        // above it.
        ChatPage().ChatList().ScrollToBottom();
        Do("wait 0.3");
        ASSERT_LE(ChatPage().ChatList().BottomDistance(), 0.001) << static_cast<int>(test.type);
        Hear(test.type, *test.record);
        Do("wait 0.3");
        // A new row below the view makes the distance to the bottom grow unless the list scrolls
        // to it, so this tells following from staying.
        EXPECT_EQ(ChatPage().ChatList().BottomDistance() <= 0.001, test.follows) << static_cast<int>(test.type);
    }
}

TEST_F(GuildChatPageTest, AMatesBattlePassGiftIsClaimedByTouchForFiftyGoldOnceAlsoAfterAReconnection) {
    // Set in the options before JoinOpenTeam, as the tick must be known before the game's services
    // start. At 20 milliseconds the mates get their turns within the short sleeps below.
    options.beforeServices = [] { Settings::Set("localChatTickMilliseconds", 20); };
    JoinOpenTeam();
    // Simulated mates talk, and offer gifts while their pass runs, on the backend's clock, at the server's ticks.
    for (int i = 0; i < 400 && Count(Kind::GiftCard) == 0; ++i) {
        Do("wait 30");
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        Do("wait 0.2");
    }
    ASSERT_GT(Count(Kind::GiftCard), 0) << "no mate offered a gift";
    std::string offerer;
    for (const auto& row : ChatPage().Rows()) {
        // With several gifts, the last one is kept, which is the closest to the bottom where the
        // list is scrolled next.
        if (row->kind == static_cast<int>(Kind::GiftCard)) offerer = static_cast<const GuildGiftCard&>(*row).sendUserId;
    }
    ChatPage().ChatList().ScrollToBottom();
    const int gold = Player().GetGold();
    Requests("/");
    Do("wait 0.5\ntap #claim-" + offerer + "\nwait 2");
    EXPECT_EQ(Player().GetGold(), gold + GuildController::BattlePassGiftGold);
    EXPECT_EQ(Requests("/guild/claimGuildBattlePassHelp").size(), 1u);
    Do("tap #claim-" + offerer + "\nwait 1");  // answered with a word
    // The reading before emptied the record, so an empty one here means that the second tap sent
    // nothing.
    EXPECT_TRUE(Requests("/guild/claimGuildBattlePassHelp").empty());

    // A new connection brings the offer back from the history, already claimed.
    ChatPage().DisconnectFromChatServer();
    // The chat was disconnected by hand; leaving its tab and coming back connects it again and
    // draws the rows anew from the server's history.
    Do("wait 1\ntap #teamtab2\nwait 1\ntap #teamtab1\nwait 2");
    ASSERT_TRUE(Chat().IsConnectedToChatServer());
    ChatPage().ChatList().ScrollToBottom();
    Do("wait 0.5");
    EXPECT_GT(Count(Kind::GiftCard), 0);
    Requests("/");
    Do("tap #claim-" + offerer + "\nwait 1");
    EXPECT_TRUE(Requests("/guild/claimGuildBattlePassHelp").empty());
    EXPECT_EQ(Player().GetGold(), gold + GuildController::BattlePassGiftGold);
}

// A killed game leaves the claim marked: the backend may have recorded it or not, and the next start pays it once.
TEST_F(GuildChatPageTest, AGiftClaimThatAKilledGameLeftUnansweredIsPaidOnceAtTheNextStart) {
    JoinOpenTeam();
    std::vector<std::string> givers = MatesWithARunningPass();
    ASSERT_GE(givers.size(), 2u);
    const int gold = Player().GetGold();
    const auto restartWithMark = [this](const std::string& giver) {
        // Writes the mark that an unanswered claim leaves and flushes it, so it is in storage
        // before the restart reads it.
        Prefs::SetString(GuildController::UnansweredGiftClaimKey, giver);
        Prefs::Flush();
        Do("restart\nuntil scene MenuScene\nwait 3");
    };

    // The backend took the first claim; its answer died with the game.
    Controllers().NetworkController->ClaimGuildBattlePassHelpRequest(
        givers[0], {Unowned, [](const ClaimGuildBattlePassHelpResponseDTO&) {}});
    Do("wait 1");
    // The claim above went past GuildController, straight to the network, so the backend has it
    // recorded while the game has paid nothing. The start must pay it even so, and remove the
    // mark.
    restartWithMark(givers[0]);
    EXPECT_EQ(Player().GetGold(), gold + GuildController::BattlePassGiftGold);
    EXPECT_FALSE(Prefs::HasKey(GuildController::UnansweredGiftClaimKey));

    // The second never left.
    restartWithMark(givers[1]);
    // For this giver the backend has no claim yet: the mark alone makes the start send it, and one
    // more gift is paid.
    EXPECT_EQ(Player().GetGold(), gold + 2 * GuildController::BattlePassGiftGold);
    // One more start without a mark, to show that the gold is not paid again.
    Do("restart\nuntil scene MenuScene\nwait 3");
    EXPECT_EQ(Player().GetGold(), gold + 2 * GuildController::BattlePassGiftGold);
}

// A gift claimed while another's answer is on its way is claimed in turn, with an outcome of its own. Two claims
// whose answers never came both stay noted, and both are paid once when sent again.
TEST_F(GuildChatPageTest, GiftsClaimedWhileAnotherIsInFlightEachHaveTheirOwnOutcome) {
    JoinOpenTeam();
    std::vector<std::string> givers = MatesWithARunningPass();
    // Two for the claims with a late answer and two for those with none; a gift can be claimed
    // once, so they cannot be used again.
    ASSERT_GE(givers.size(), 4u);
    std::vector<std::pair<ReturnCodes, std::string>> outcomes;
    Controllers().GuildController->OnGuildBattlePassHelpClaim.Add(
        {Unowned, [&outcomes](ReturnCodes code, const std::string& sender) { outcomes.emplace_back(code, sender); }});
    const int gold = Player().GetGold();

    // The answer is held back, so the second claim, made 0.2 seconds later, finds the first still
    // on its way.
    Late("/guild/claimGuildBattlePassHelp", 1);
    Controllers().GuildController->ClaimGuildBattlePassHelp(givers[0]);
    Do("wait 0.2");
    Controllers().GuildController->ClaimGuildBattlePassHelp(givers[1]);
    Do("wait 4");
    using Outcomes = std::vector<std::pair<ReturnCodes, std::string>>;
    // Both succeed, in the order they were claimed, and each outcome names its own giver.
    EXPECT_EQ(outcomes, (Outcomes{{ReturnCodes::OK, givers[0]}, {ReturnCodes::OK, givers[1]}}));
    EXPECT_EQ(Player().GetGold(), gold + 2 * GuildController::BattlePassGiftGold);

    outcomes.clear();
    Unheard("/guild/claimGuildBattlePassHelp");
    Controllers().GuildController->ClaimGuildBattlePassHelp(givers[2]);
    Controllers().GuildController->ClaimGuildBattlePassHelp(givers[3]);
    Do("wait 35");
    // After 35 seconds without an answer, both claims have been given an outcome, so neither
    // caller is left waiting, and no gold has been paid.
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(Player().GetGold(), gold + 2 * GuildController::BattlePassGiftGold);
    Heard("/guild/claimGuildBattlePassHelp");
    // With answers heard again, the start settles the two claims still noted. The total is then
    // four gifts, and a further restart must not raise it.
    Do("restart\nuntil scene MenuScene\nwait 4");
    EXPECT_EQ(Player().GetGold(), gold + 4 * GuildController::BattlePassGiftGold);
    EXPECT_FALSE(Prefs::HasKey(GuildController::UnansweredGiftClaimKey));
    Do("restart\nuntil scene MenuScene\nwait 4");
    EXPECT_EQ(Player().GetGold(), gold + 4 * GuildController::BattlePassGiftGold);
}

// The gold for a life given does not wait for the chat: an answer that comes while the player is already in a level
// is paid there, and one that never comes is paid once at the next start, as the backend's record of the life says.
TEST_F(GuildChatPageTest, ALifeGivenIsPaidOnceWhenItsAnswerComesAfterTheChatClosedOrNever) {
    options.beforeServices = [] { Settings::Set("localChatTickMilliseconds", 20); };
    JoinOpenTeam(6);
    // Two different callers are needed: the first gift gets a late answer and the second none.
    const std::vector<std::string> callers = MatesCalling(2);
    ASSERT_GE(callers.size(), 2u) << "no two mates called for lives";
    const int gold = Player().GetGold();
    const auto giveAndLeave = [&](const std::string& caller) {
        ChatPage().ChatList().ScrollToBottom();
        Requests("/");
        // The level is opened 0.2 seconds after the tap, long before an answer that takes 8
        // seconds. The 20 seconds spent in the level then cover it.
        Do("wait 0.5\ntap #help-" + caller + "\nwait 0.2\nplay");
        EXPECT_EQ(State("/scene").AsText(), "GameplayScene") << "the chat closed before the answer";
        Do("wait 20");
        EXPECT_EQ(Requests("/guild/sendGuildHelp").size(), 1u);
        Do("home\nwait 1");
    };

    Late("/guild/sendGuildHelp", 8);
    giveAndLeave(callers[0]);
    EXPECT_EQ(Player().GetGold(), gold + GuildController::LifeGiftGold) << "the late answer, heard in the level";
    Heard("/guild/sendGuildHelp");

    // The first gift ended in a level and then the menu, so the chat has to be opened again before
    // the second card can be tapped.
    Do("tap #tab-team\nwait 2");
    Unheard("/guild/sendGuildHelp");
    giveAndLeave(callers[1]);
    EXPECT_EQ(Player().GetGold(), gold + GuildController::LifeGiftGold) << "nothing is known of the second yet";
    // The answer to the second gift did not come, and its note is still stored. This start pays it
    // and removes the note; the next one finds nothing to pay.
    Do("restart\nuntil scene MenuScene\nwait 4");
    EXPECT_EQ(Player().GetGold(), gold + 2 * GuildController::LifeGiftGold);
    EXPECT_FALSE(Prefs::HasKey(GuildController::UnansweredLifeGiftKey));
    Do("restart\nuntil scene MenuScene\nwait 4");
    EXPECT_EQ(Player().GetGold(), gold + 2 * GuildController::LifeGiftGold);
    Controllers().SyncController->SyncNow();
    Do("wait 2");
    // Read from the backend's own save, past the game, to show that the gold paid at the start was
    // stored there too.
    const json::Value saved = FindGlobal<backend::LocalBackend>()->SavePlayer(Player().GetUserId())["player"];
    EXPECT_EQ(saved["userData"]["gold"].AsInt(), Player().GetGold());
}

TEST_F(GuildChatPageTest, TheInfoPageFollowsTheKicksAndPromotionsThatTheChatTellsOf) {
    JoinOpenTeam();
    // The second tab is the info page; the records below come in while it is open and the chat
    // page is not.
    Do("tap #teamtab2\nwait 1");
    const std::string me = Player().GetUserId(), leader = Team().leaderMemberId;
    std::vector<std::string> others;
    for (const GuildMemberDTO& member : Team().members) {
        if (member.memberId != me && member.memberId != leader) others.push_back(member.memberId);
    }
    ASSERT_GE(others.size(), 2u);
    ASSERT_TRUE(Try("tap #member-" + others[0]));
    Do("wait 0.5");
    EXPECT_FALSE(Try("tap #kick")) << "a plain member is offered nothing";
    Requests("/");

    auto kick = From<KickGuildMemberMessageDTO>(leader);
    kick.kickUserId = others[0];
    Hear(Type::KickFromGuild, kick);
    auto promote = From<PromoteGuildMemberMessageDTO>(leader);
    promote.promoteUserId = others[1];
    Hear(Type::PromoteInGuild, promote);
    Do("wait 0.5");
    // A tap fails when no such button exists, so Try serves here as a check that the row was
    // removed.
    EXPECT_FALSE(Try("tap #member-" + others[0])) << "the kicked member's row is gone";
    EXPECT_EQ(Team().coLeaderMemberId, others[1]);
    // Both records come from the leader, so they are applied to the page's team directly.
    EXPECT_TRUE(Requests("/guild/getGuild").empty()) << "the chat told the page, which needs no fresh read";
}

TEST_F(GuildChatPageTest, ALeadersKickByTouchReachesTheInfoPageThroughTheChat) {
    Found("Open Doors");
    // Simulated players come to an open team over the days.
    Do("skip 259200\nwait 1\nskip 259200\nwait 1\nrestart\nuntil scene MenuScene\nwait 2\nhome\ntap #tab-team\nwait 2\n"
       "tap #teamtab2\nwait 1");
    ASSERT_GE(Team().members.size(), 2u);
    const std::string mate = Team().members[1].memberId;
    std::vector<std::string> kicks;
    Chat().OnChatMessageReceive.Add({Unowned, [&](Type type, const BaseChatMessageDTO& record) {
                                         if (type == Type::KickFromGuild)
                                             kicks.push_back(
                                                 static_cast<const KickGuildMemberMessageDTO&>(record).kickUserId);
                                     }});
    Do("wait 1");
    Requests("/");
    // The kick has to be confirmed, and two accepts follow one another before it is done.
    Do("tap #member-" + mate + "\nwait 0.5\ntap #kick\nwait 0.5\ntap #accept\nwait 0.5\ntap #accept\nwait 1");
    EXPECT_THAT(kicks, testing::ElementsAre(mate)) << "the server took the kick and sent it back";
    EXPECT_EQ(Requests("/guild/kickGuildMember").size(), 1u);
    // The record and the row are checked apart: the mate must be gone from the page's team as well
    // as from the list drawn from it.
    EXPECT_TRUE(std::ranges::none_of(Team().members, [&](const GuildMemberDTO& m) { return m.memberId == mate; }));
    EXPECT_FALSE(Try("tap #member-" + mate));
}

TEST_F(GuildChatPageTest, TheOnlineCountStaysWithinZeroAndTheTeam) {
    JoinOpenTeam();
    const int members = static_cast<int>(Team().members.size());
    struct Case {
        int online;
        Type type;
        std::string shown;
    };
    // Leaving at 0 stays at 0. With the whole team online, one more raises both numbers: 5 members
    // with 5 online show 6/6, though the team itself still has 5.
    const std::vector<Case> cases = {
        {0, Type::LeaveChat, fmt::format("0/{}", members)},
        {0, Type::JoinChat, fmt::format("1/{}", members)},
        {2, Type::LeaveChat, fmt::format("1/{}", members)},
        {members, Type::JoinChat, fmt::format("{0}/{0}", members + 1)},  // never more online than in the team
    };
    for (const Case& test : cases) {
        Chat().OnChatHistoryReceive.Raise({}, test.online);
        auto record = From<JoinChatMessageDTO>("someone-new");
        record.userId = "someone-new";
        Hear(test.type, record);
        // The expected count is the part of the text before the slash, so the number and its
        // drawing are held to the same value.
        EXPECT_EQ(ChatPage().OnlineUserCount(), std::stoi(test.shown.substr(0, test.shown.find('/'))));
        EXPECT_TRUE(Shows(test.shown)) << test.shown;
    }
    EXPECT_EQ(static_cast<int>(Team().members.size()), members) << "coming online adds no member";
}

// The list hands the views of rows that scroll away to rows that come into sight: a gift card's view that drew a
// gift offered before the player joined goes on to draw gifts the player may claim.
TEST_F(GuildChatPageTest, GiftsDrawnAfterScrollingALongChatAreClaimable) {
    JoinOpenTeam();
    std::vector<std::string> givers = MatesWithARunningPass();
    ASSERT_GE(givers.size(), 2u);
    // Both gifts must be in sight together, as Answers sees just the buttons on the screen.
    givers.resize(2);  // both in sight at the bottom
    // Makes an offer that runs for another day; its creation time alone decides whether it came
    // before the player joined.
    const auto offer = [](const std::string& giver, int createdTimestamp) {
        auto state = std::make_shared<UpdateBattlePassHelpMessageDTO>(From<UpdateBattlePassHelpMessageDTO>(""));
        state->userId = giver, state->userName = "Giver " + giver;
        state->battlePassEndTimestamp = ServerNow() + 86'400;
        state->sentTimestamp = createdTimestamp;
        return ChatMessageDTO{Type::UpdateBattlePassHelp, state};
    };
    std::vector<ChatMessageDTO> history = {offer("mate-before", 5)};  // offered before the player joined
    // Sixty texts lie between the old offer and the new ones, so the first card is out of sight
    // when the others are drawn.
    for (int i = 0; i < 60; ++i) {
        auto text = std::make_shared<UpdateChatMessageDTO>(From<UpdateChatMessageDTO>("mate-a"));
        text->message = Url::FormEscape(fmt::format("talk {}", i));
        history.push_back({Type::UpdateChat, text});
    }
    for (const std::string& giver : givers) history.push_back(offer(giver, ServerNow()));
    Chat().OnChatHistoryReceive.Raise(history, 2);
    RecyclingList& list = ChatPage().ChatList();
    // The order matters: the old offer is drawn first, with its button off, and its view is free
    // for another card once the list has moved down.
    list.ScrollTo(0.0);
    Do("wait 0.5");
    EXPECT_FALSE(Answers("claim-mate-before")) << "offered before the player joined";
    list.ScrollToBottom();
    Do("wait 0.5");

    const int gold = Player().GetGold();
    for (const std::string& giver : givers) {
        // Checked before the tap, since a tap on a button that is off passes without a word and
        // would show up just as missing gold.
        ASSERT_TRUE(Answers("claim-" + giver)) << giver;
        Do("tap #claim-" + giver + "\nwait 1");
    }
    EXPECT_EQ(Player().GetGold(), gold + static_cast<int>(givers.size()) * GuildController::BattlePassGiftGold);
}

// A card the player used keeps its button: a tap says why nothing more is to be had, and asks the backend nothing.
TEST_F(GuildChatPageTest, AUsedCardAnswersATapWithItsWordAndSendsNothing) {
    JoinOpenTeam();
    const std::string me = Player().GetUserId();
    auto helped = From<UpdateHelpMessageDTO>("");
    helped.userId = "mate-a", helped.userName = "Ana", helped.totalCount = 5, helped.remainingCount = 3;
    // The player stands among those who have helped, which makes this a used card although three
    // lives are still wanted.
    helped.helpedMembers = {"mate-z", me};
    Hear(Type::UpdateHelp, helped);
    // The same state for another mate, sent as a saga map call, whose button has a name of its
    // own.
    auto helpedItem = helped;
    helpedItem.userId = "mate-s";
    Hear(Type::UpdateSagaMapHelp, helpedItem);
    auto claimed = From<UpdateBattlePassHelpMessageDTO>("");
    claimed.userId = "mate-b", claimed.userName = "Ben", claimed.sentTimestamp = ServerNow();
    claimed.battlePassEndTimestamp = ServerNow() + 3600, claimed.claimedMembers = {me};
    Hear(Type::UpdateBattlePassHelp, claimed);
    Do("wait 0.5");

    struct Case {
        std::string button, word;
    };
    const std::vector<Case> cases = {
        {"help-mate-a", "You already helped this\nteammate."},
        {"sagahelp-mate-s", "You already helped this\nteammate."},
        {"claim-mate-b", "You already claimed this\ngift."},
    };
    for (const Case& test : cases) {
        Requests("/");
        ChatPage().ChatList().ScrollToBottom();
        Do("wait 3");  // the toast before has gone
        ASSERT_TRUE(Answers(test.button)) << test.button;
        Do("tap #" + test.button + "\nwait 0.2");
        EXPECT_TRUE(Shows(test.word)) << test.button;
        Do("wait 1");
        // No request of any kind may go out, not just none about the team.
        EXPECT_TRUE(Requests("/").empty()) << test.button;
        EXPECT_TRUE(Answers(test.button)) << test.button << ": still there";
    }

    // The player's own gift is never theirs to claim, and a tap on it asks nothing either.
    auto own = claimed;
    own.userId = me, own.claimedMembers = {};
    Hear(Type::UpdateBattlePassHelp, own);
    Do("wait 0.5");
    Requests("/");
    // With the claimed list empty, it is the player's own id that keeps the button off.
    EXPECT_FALSE(Answers("claim-" + me));
    Do("tap #claim-" + me + "\nwait 1");
    EXPECT_TRUE(Requests("/guild/").empty());
}

// The "!" of a request that may be made is on the menu's team tab, whichever of the team's tabs is open.
TEST_F(GuildChatPageTest, TheTeamTabKeepsItsMarkWhileTheChatIsOpen) {
    Found("Marked Tabs");
    ASSERT_TRUE(Controllers().GuildController->IsRequestGuildHelpAvailable());
    // Counts the marks on the whole screen. The count taken with the chat open is the measure for
    // the other tabs, so marks elsewhere do not matter as long as they stay.
    const auto marks = [this] {
        const std::vector<json::Value> texts = State("/texts").Items();
        return std::ranges::count_if(texts, [](const json::Value& text) { return text.AsText() == "!"; });
    };
    Do("wait 1");
    const auto shown = marks();
    EXPECT_GE(shown, 1) << "the chat is open";
    Do("tap #teamtab2\nwait 1");
    EXPECT_EQ(marks(), shown);
    Do("tap #teamtab1\nwait 2");
    EXPECT_EQ(marks(), shown) << "back in the chat";
}

TEST_F(GuildChatPageTest, ARequestCardDividesItsBarByTheCallAndPlacesItForTheOwnCallOrAMates) {
    JoinOpenTeam();
    const std::string me = Player().GetUserId();
    struct Case {
        std::string requester;
        int total, remaining;
        std::string count;
        float fill;
        int marks;
    };
    // The count and the fill are what was given: 5 wanted with 2 remaining is 3/5, or 0.6. The
    // marks divide the bar, one fewer than the total: 4 for 5, 7 for 8 and none for 1.
    const std::vector<Case> cases = {
        {"mate-a", 5, 2, "3/5", 0.6f, 4},
        {"mate-b", 1, 1, "0/1", 0, 0},
        {"mate-c", 8, 8, "0/8", 0, 7},
        {me, 5, 3, "2/5", 0.4f, 4},
    };
    for (const Case& test : cases) {
        auto state = From<UpdateHelpMessageDTO>("");
        state.userId = test.requester, state.userName = "Caller", state.totalCount = test.total;
        state.remainingCount = test.remaining;
        Hear(Type::UpdateHelp, state);
    }
    ChatPage().ChatList().ScrollToBottom();
    Do("wait 0.5");
    for (const Case& test : cases) {
        const auto row = std::ranges::find_if(ChatPage().Rows(), [&](const auto& row) {
            return row->kind == static_cast<int>(Kind::LifeCard) &&
                   static_cast<const GuildHelpCard&>(*row).requestUserId == test.requester;
        });
        ASSERT_NE(row, ChatPage().Rows().end()) << test.requester;
        // The list has views just for rows in sight, so it was scrolled to the bottom first, and a
        // missing view fails the test here and not in the checks below.
        auto* item = dynamic_cast<GuildHelpItem*>(ChatPage().ChatList().ViewOf(**row));
        ASSERT_NE(item, nullptr) << test.requester << " is in sight";
        EXPECT_TRUE(Shows(test.count)) << test.requester;
        EXPECT_NEAR(item->ProgressValue(), test.fill, 1e-4) << test.requester;
        EXPECT_EQ(item->ShownSeparatorCount(), test.marks) << test.requester;
        const bool isOwn = test.requester == me;
        const Vec2 position = item->ProgressBarPosition();
        // The bar sits at 15 on the own call and at -16 on a mate's, which also has a button to
        // hold.
        EXPECT_NEAR(position.x, isOwn ? 15 : -16, 0.5) << test.requester;
        EXPECT_NEAR(position.y, -21.6, 0.5) << test.requester;
        EXPECT_EQ(Answers("help-" + test.requester), !isOwn) << "no button on the own call";
    }

    // A mate's call with nothing left to give shows its full bar where the own call's lies, and no button at all.
    auto done = From<RequestHelpMessageDTO>("mate-d", "Dee");
    done.totalCount = 5, done.remainingCount = 0;
    Hear(Type::RequestHelp, done);
    ChatPage().ChatList().ScrollToBottom();
    Do("wait 0.5");
    // The newest call is the last row, so its card needs no search by name.
    const auto* card = ChatPage().Rows().back().get();
    auto* item = dynamic_cast<GuildHelpItem*>(ChatPage().ChatList().ViewOf(*card));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(Shows("5/5"));
    EXPECT_NEAR(item->ProgressValue(), 1, 1e-4);
    EXPECT_NEAR(item->ProgressBarPosition().x, 15, 0.5);
    // Present and not Answers: the button must be gone, not merely off.
    EXPECT_FALSE(Present("help-mate-d"));
}

// The moment after a call is filled, its card goes, also when the player has just left the chat's tab; a newer call
// of the same mate, come meanwhile, stays.
TEST_F(GuildChatPageTest, AFilledCallsCardGoesAMomentLaterWhereverThePlayerIs) {
    JoinOpenTeam();
    // Brings a call to its end in two records: a state with one life still wanted, then the gift
    // that fills it.
    const auto fill = [](const std::string& requester) {
        auto state = From<UpdateHelpMessageDTO>("");
        state.userId = requester, state.userName = "Caller", state.totalCount = 5, state.remainingCount = 1;
        Hear(Type::UpdateHelp, state);
        auto last = From<SendHelpMessageDTO>("mate-z");
        last.userId = requester;
        Hear(Type::SendHelp, last);
    };
    fill("mate-a");
    // The tab is left at once, before the filled card has gone, and the card must not be there on
    // the return.
    Do("tap #teamtab2\nwait 1\ntap #teamtab1\nwait 1");
    EXPECT_EQ(Count(Kind::LifeCard), 0);

    fill("mate-b");
    auto again = From<RequestHelpMessageDTO>("mate-b", "Caller");
    again.totalCount = again.remainingCount = 5;
    // The new call takes the place of the filled one before its removal is due.
    Hear(Type::RequestHelp, again);
    Do("wait 1");
    ASSERT_EQ(Count(Kind::LifeCard), 1);
    // After the moment has passed, the card shows the new call from 0, so the removal meant for
    // the old call did not take it.
    EXPECT_TRUE(Shows("0/5"));
    EXPECT_EQ(ChatPage().GetWaitingRequestHelpCount(), 1);
}

}  // namespace
}  // namespace tandix
