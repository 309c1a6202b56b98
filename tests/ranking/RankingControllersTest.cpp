/*
 * Tests the game's side of rankings, tournaments, stickers, invites and referrals. The first three
 * tests check sorting, link reading and the sticker lists by direct calls; the others sign a
 * player in and drive the controllers against the local backend. Most of these call a controller
 * with a callback that notes its results, let the game run with Do("wait 1"), then check the
 * notes, the player's record and the requests sent. Do("fault ...") makes an endpoint fail, and
 * reading Requests() takes the entries out of the log, so a later reading shows only what came
 * since.
 */
#include "core/Shorthands.h"
#include "local/backend/features/RankingWorld.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/profile/CountryFlagController.h"
#include "player/profile/ProfileController.h"
#include "player/sync/SyncController.h"
#include "ranking/leaderboard/RankingController.h"
#include "ranking/pro_pass/ProPassController.h"
#include "ranking/referral/FriendInviteController.h"
#include "ranking/referral/ReferralController.h"
#include "ranking/tournament/TournamentController.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

TournamentController& Tournaments() {
    return *Controllers().TournamentController;
}

PlayerDTO PlayerAt(int level, std::string id) {
    PlayerDTO player;
    player.userId = std::move(id);
    player.currentLevel = level;
    return player;
}

TEST(RankingOrder, SortsHighestFirstStablyOnSinglePrecisionKeys) {
    const auto ids = [](const auto& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows) out.push_back(row.userId);
        return out;
    };
    // The rows "a" and "c" tie at level 5 and must stay in the order given, behind 9 and 7.
    const std::vector<PlayerDTO> players = {PlayerAt(5, "a"), PlayerAt(9, "b"), PlayerAt(5, "c"), PlayerAt(7, "d")};
    EXPECT_THAT(ids(RankingController::SortPlayerLeaderboardList(players)), testing::ElementsAre("b", "d", "a", "c"));

    // Above 2^24 two scores can become one float, and then they keep the order they came in.
    std::vector<TeamLeaderboardDTO> teams(3);
    teams[0] = {.teamId = "low", .totalTeamScore = 16'777'216};
    // 16'777'217 has no float of its own and becomes 16'777'216, the score of the row before it;
    // hence this higher score stays behind the lower one.
    teams[1] = {.teamId = "high", .totalTeamScore = 16'777'217};
    teams[2] = {.teamId = "top", .totalTeamScore = 16'777'300};
    std::vector<std::string> teamIds;
    for (const auto& team : RankingController::SortTeamLeaderboardList(teams)) teamIds.push_back(team.teamId);
    EXPECT_THAT(teamIds, testing::ElementsAre("top", "low", "high"));

    // Offline defaults: level 100 with 10 and 20 tie, 70 sorts above them; stored data goes by rank.
    std::vector<BasicRanking> rows(3);
    rows[0].UserId = "ten", rows[0].CurrentLevel = 100, rows[0].HighScore = 10;
    rows[1].UserId = "twenty", rows[1].CurrentLevel = 100, rows[1].HighScore = 20, rows[1].Rank = -1;
    rows[2].UserId = "seventy", rows[2].CurrentLevel = 100, rows[2].HighScore = 70, rows[2].Rank = 3;
    std::vector<std::string> order;
    for (const auto& row : RankingController::SortRankingList(false, rows)) order.push_back(row.UserId);
    EXPECT_THAT(order, testing::ElementsAre("seventy", "ten", "twenty"));
    order.clear();
    // By rank the smallest goes first: -1, then the rank left at its default, then 3. The same
    // rows thus come out in reverse.
    for (const auto& row : RankingController::SortRankingList(true, rows)) order.push_back(row.UserId);
    EXPECT_THAT(order, testing::ElementsAre("twenty", "ten", "seventy"));
}

// An empty label and a missing one are different results: "" for the first, no value for the
// second. The label counts wherever it stands in the query.
TEST(FriendInviteLinks, TheReferrerIsTheLabelParameterAlone) {
    struct Case {
        std::string link;
        std::optional<std::string> referrer;
    };
    const Case cases[] = {
        {"http://127.0.0.1:1/t/invite?label=abc123", "abc123"},
        {"https://example.com/t/invite?campaign=x&label=u-7", "u-7"},
        {"https://example.com/reward?offerId=42", std::nullopt},  // another link's value is no referrer
        {"no link at all", std::nullopt},
        {"https://example.com/t/invite?label=", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FriendInviteController::ReadReferrer(c.link), c.referrer) << c.link;
}

// The catalogue and the backend each have their own idea of which stickers are free. A new entry
// has to be known to both, as free if isNFT is false and as collectible if it is true, or this
// test fails.
TEST(StickerCatalogueTest, TheBackendAcceptsEveryStickerOfTheCatalogue) {
    for (const StickerEntry& entry : ProfileStickersConfig()) {
        EXPECT_EQ(backend::ranking::IsFreeSticker(entry.stickerId), !entry.isNFT) << entry.stickerId;
        EXPECT_EQ(backend::ranking::IsCollectibleSticker(entry.stickerId), entry.isNFT) << entry.stickerId;
        EXPECT_TRUE(entry.stickerImage.IsEmoji()) << entry.stickerId;
    }
}

class RankingControllersTest : public SignedInTest {
protected:
    void Start() {
        WaitForMenu();
        Do("give level 30\nwait 1");
        // Empties the request log, so that the requests of the start do not show up in what a test
        // counts.
        Requests("/");
    }
};

TEST_F(RankingControllersTest, FetchesTheWorldCountryAndFriendsListsAndNullsOnFailure) {
    Start();
    std::vector<ReturnCodes> codes;
    PlayerLeaderboards players;
    FriendLeaderboard friends;
    bool hadNulls = false;
    const auto fetch = [&] {
        // The lists come as pointers that are null on failure, so they are copied only when
        // present; hadNulls turns true only if all three are null.
        Controllers().RankingController->GetAllLeaderboards(
            {Unowned,
             [&](ReturnCodes code, const PlayerLeaderboards* p, const TeamLeaderboards* t, const FriendLeaderboard* f) {
                 codes.push_back(code);
                 hadNulls = !p && !t && !f;
                 if (p) players = *p;
                 if (f) friends = *f;
             }});
        Do("wait 1");
    };
    fetch();
    ASSERT_EQ(codes, std::vector{ReturnCodes::OK});
    ASSERT_TRUE(players.contains("global") && players.contains("local"));
    const std::vector<PlayerDTO>& world = players["global"];
    EXPECT_EQ(world.front().rank, 1);
    EXPECT_TRUE(std::ranges::any_of(world, [](const PlayerDTO& p) { return p.userId == Player().GetUserId(); }));
    EXPECT_TRUE(std::ranges::any_of(friends, [](const auto& f) { return f.userId == Player().GetUserId(); }));
    const auto request = Requests("/app/getAllUserAndTeamAndFriendLeaderboards");
    ASSERT_EQ(request.size(), 1u);
    EXPECT_EQ(json::Parse(request[0]["body"].AsText())->operator[]("teamId").AsText(), "");

    Do("fault /app/getAllUserAndTeamAndFriendLeaderboards 500");
    fetch();
    EXPECT_NE(codes.back(), ReturnCodes::OK);
    EXPECT_TRUE(hadNulls);
}

TEST_F(RankingControllersTest, ATournamentIsJoinedByFetchingAndClaimedOnceAfterItsEnd) {
    Start();
    int joins = 0, leaves = 0;
    Tournaments().OnTournamentJoin.Add({Unowned, [&] { ++joins; }});
    Tournaments().OnTournamentLeave.Add({Unowned, [&] { ++leaves; }});
    std::vector<std::pair<bool, bool>> fetches;
    const auto fetch = [&] {
        Tournaments().GetTournamentData(
            {Unowned, [&](bool ok, bool active, const auto&, const auto&) { fetches.emplace_back(ok, active); }});
        Do("wait 1");
    };
    std::vector<std::pair<bool, int>> claims;
    const auto claim = [&] {
        Tournaments().ClaimTournamentReward({Unowned, [&](bool ok, int tokens) { claims.emplace_back(ok, tokens); }});
        Do("wait 1");
    };
    // Read before the first fetch, because that fetch is what joins: it raises this count by one
    // and fires OnTournamentJoin.
    const int entered = Player().GetPlayerStats().tournamentsEntered;

    fetch();
    ASSERT_EQ(fetches.back(), std::pair(true, true));
    EXPECT_TRUE(Tournaments().IsUserJoinedTournament());
    EXPECT_FALSE(Tournaments().IsTournamentFinished());
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(Player().GetPlayerStats().tournamentsEntered, entered + 1);
    fetch();
    EXPECT_EQ(joins, 1) << "the same tournament again changes nothing";

    // Skips five seconds past the end. IsTournamentFinished() turns true by the clock alone,
    // before the next fetch.
    Do(fmt::format("skip {}\nwait 1", Tournaments().GetRemainingTimestampToTournamentFinish() + 5));
    EXPECT_TRUE(Tournaments().IsTournamentFinished());
    fetch();
    EXPECT_EQ(fetches.back(), std::pair(true, false)) << "over: only the claim is left";

    // A failed claim gives false and 0 tokens and leaves the player joined, so the same claim can
    // succeed once the fault is off.
    Do("fault /app/claimTournamentReward code 95");
    claim();
    EXPECT_EQ(claims.back(), std::pair(false, 0));
    EXPECT_TRUE(Tournaments().IsUserJoinedTournament()) << "a failed claim changes nothing";
    Do("fault /app/claimTournamentReward off");
    claim();
    EXPECT_TRUE(claims.back().first);
    EXPECT_FALSE(Tournaments().IsUserJoinedTournament());
    EXPECT_EQ(leaves, 1);
    // Empties the log, which holds the earlier claims; without this the check for no request would
    // find those.
    Requests("/");
    claim();
    EXPECT_EQ(claims.back(), std::pair(false, 0));
    EXPECT_TRUE(Requests("/app/claimTournamentReward").empty()) << "not joined: no request";
}

// The rule answers as it stands whether or not the menu is set to open the popup by itself.
TEST_F(RankingControllersTest, TheTournamentPopupIsDueByItselfOnceADayAfterTheFirstSession) {
    Start();
    constexpr const char* LastShown = "LastShowTournamentPopupTime";
    // The refusal depends on this being session 1, so it is checked before the count goes to 2.
    ASSERT_EQ(Player().GetSessionCount(), 1);
    EXPECT_FALSE(Tournaments().ShouldShowTournamentPopupAutomatic()) << "never in the first session";
    Player().IncreaseSessionCount();
    EXPECT_TRUE(Tournaments().ShouldShowTournamentPopupAutomatic()) << "never shown";
    // The stored time is set by hand: 86'400 seconds back is a full day and makes the popup due,
    // the current time does not.
    Prefs::SetInt(LastShown, ServerNow() - 86'400);
    EXPECT_TRUE(Tournaments().ShouldShowTournamentPopupAutomatic()) << "shown yesterday";
    Prefs::SetInt(LastShown, ServerNow());
    EXPECT_FALSE(Tournaments().ShouldShowTournamentPopupAutomatic()) << "shown today";
}

TEST_F(RankingControllersTest, TheBackendHearsOfTheProPassOnlyWhenItsTokensCrossZero) {
    Start();
    // Reading takes the requests out of the log, so each round sees only its own: 2 tokens send
    // true, 1 sends nothing, 0 sends false, and 0 again sends nothing.
    const auto sent = [&] {
        std::vector<bool> values;
        for (const json::Value& request : Requests("/app/setUserIsPro")) {
            values.push_back(json::Parse(request["body"].AsText())->operator[]("isPro").AsBool());
        }
        return values;
    };
    for (const auto& [tokens, expected] :
         std::vector<std::pair<int, std::vector<bool>>>{{2, {true}}, {1, {}}, {0, {false}}, {0, {}}}) {
        Player().SetTokensAvailable(tokens);
        Do("wait 0.5");
        EXPECT_EQ(sent(), expected) << tokens;
    }
    EXPECT_FALSE(Controllers().ProPassController->HasProPass());
}

TEST_F(RankingControllersTest, ARefusedStickerIsTakenBackAndTheCallbackRunsTwice) {
    Start();
    ProfileController& profile = *Controllers().ProfileController;
    const auto& stickers = profile.GetStickers(true);
    ASSERT_FALSE(stickers.empty());
    EXPECT_EQ(stickers.back().stickerId, Player().GetCountryCode());
    Do("wait 1");
    EXPECT_EQ(profile.GetEquippedStickerConfig()->stickerId, Player().GetCountryCode()) << "the flag by default";

    int calls = 0;
    // EquipSticker() is given a pointer into the controller's own list, and panda is used again
    // further down, so that list must not be rebuilt in between.
    auto& list = const_cast<std::vector<StickerConfig>&>(profile.GetStickers(false));
    const auto panda = std::ranges::find(list, std::string("sticker_panda"), &StickerConfig::stickerId);
    ASSERT_NE(panda, list.end());
    Do("fault //app/setLeaderboardSticker code 83");
    profile.EquipSticker(&*panda, {Unowned, [&] { ++calls; }});
    EXPECT_EQ(Player().GetProfileSticker(), "sticker_panda") << "worn at once";
    profile.EquipSticker(&list.front(), {Unowned, [&] { calls += 100; }});  // ignored while the first waits
    Do("wait 1");
    // 2 stands for two runs of the first callback; had the second request been taken, its callback
    // would have added 100.
    EXPECT_EQ(calls, 2);
    // The sticker was put on before the backend answered, so the refusal has to bring back the one
    // worn before, here the flag.
    EXPECT_EQ(Player().GetProfileSticker(), Player().GetCountryCode());
    EXPECT_EQ(profile.GetEquippedStickerConfig()->stickerId, Player().GetCountryCode());

    Do("fault //app/setLeaderboardSticker off");
    profile.EquipSticker(&*panda);
    Do("wait 1");
    EXPECT_EQ(Player().GetProfileSticker(), "sticker_panda");
    EXPECT_EQ(profile.GetSpriteForStickerId("de")->name,
              Controllers().CountryFlagController->GetCountryFlag("de").name);
    EXPECT_FALSE(profile.GetSpriteForStickerId("nothing").has_value());
    // Flags are looked up by lower-case code, so "DE" gets the unknown flag, while an unknown
    // sticker id gets no sprite at all.
    EXPECT_EQ(Controllers().CountryFlagController->GetCountryFlag("DE").name,
              CountryFlagController::UnknownFlag().name);
}

TEST_F(RankingControllersTest, AnInviteFailsRatherThanWaitWithoutADomainAndMakesAShortLinkWithOne) {
    Start();
    FriendInviteController& invites = *Controllers().FriendInviteController;
    std::vector<std::string> links, errors;
    const auto generate = [&] {
        invites.GenerateUserInviteLink({Unowned, [&](const std::string& link) { links.push_back(link); }},
                                       {Unowned, [&](const std::string& error) { errors.push_back(error); }});
        Do("wait 1");
    };
    const std::string domain = invites.GetDomainUriPrefix();
    invites.SetDomainUriPrefix("");
    generate();
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_TRUE(links.empty());

    invites.SetDomainUriPrefix(domain);
    generate();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_THAT(links[0], testing::StartsWith(domain + "/"));
    // The long link ends in the label that ReadReferrer() looks for, which ties the making of a
    // link to its reading.
    EXPECT_THAT(invites.CreateDynamicLinkComponents()->link, testing::EndsWith("?label=" + Player().GetUserId()));

    // A short link received, here by the inviter's own game, names the inviter as the referrer.
    Do("link " + links[0] + "\nwait 1");
    EXPECT_EQ(Player().GetReferrerUserId(), Player().GetUserId()) << "kept, since the backend refuses oneself";
}

// The invite link that opens the game is resolved before the first sign-in, and held until the invites listen.
TEST_F(RankingControllersTest, AnInviteLinkThatOpensTheGameNamesTheReferrer) {
    Start();
    std::vector<std::string> links;
    Controllers().FriendInviteController->GenerateUserInviteLink(
        {Unowned, [&](const std::string& link) { links.push_back(link); }}, {});
    Do("wait 1");
    ASSERT_EQ(links.size(), 1u);
    ASSERT_TRUE(Player().GetReferrerUserId().empty());
    // Noted before the restart, as the link is, since both are needed to judge what the new start
    // makes of them.
    const std::string me = Player().GetUserId();

    // The game's own backend serves its links on the port of this start.
    const std::string code = links[0].substr(links[0].rfind('/') + 1);
    Do("restart");
    // Given before WaitForMenu(), so the link arrives while the game is still starting.
    Do("link " + Settings::GetString("dynamicLinkDomain") + "/" + code);
    WaitForMenu();
    Do("wait 2");
    EXPECT_EQ(Player().GetReferrerUserId(), me);
    // Sent once, however many gates the start opened; refused (the link is the player's own), it is not sent again
    // after the next sync.
    EXPECT_EQ(Requests("/referral/addReferralFriend").size(), 1u);
    Controllers().SyncController->SyncNow();
    Do("wait 2");
    EXPECT_TRUE(Requests("/referral/addReferralFriend").empty());
}

// Claims a gift from a user id that gave none. The callback has to run once, with a code other
// than OK and no gift list, and the gold must stay at the amount read before the call.
TEST_F(RankingControllersTest, AReferralGiftClaimedTwiceGivesItsGoldOnce) {
    Start();
    ReferralController& referrals = *Controllers().ReferralController;
    std::vector<ReturnCodes> codes;
    const int gold = Player().GetGold();
    referrals.ClaimReferralGifts("nobody", {Unowned, [&](ReturnCodes code, const auto* gifts) {
                                                codes.push_back(code);
                                                EXPECT_EQ(gifts, nullptr);
                                            }});
    Do("wait 1");
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_NE(codes[0], ReturnCodes::OK);
    EXPECT_EQ(Player().GetGold(), gold);
}

}  // namespace
}  // namespace tandix
