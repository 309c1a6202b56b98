// Every endpoint that grants or charges goods, walked under the answers that lose goods: one that never reaches the
// game, one that reaches it past its time-out, and a game killed between the backend's commit and the answer; and,
// for a call that the game makes by itself, a request that never reaches the backend at all. Each time the goods must
// end as the same call, answered at once, leaves them: paid once, by the call made again where the game still offers
// it or by the next start, and never charged twice. The backend's copy of the gold agrees. A call that another
// player's device makes for this player's good, as an invited friend's does, is walked on that device.

#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <map>
#include <set>

#include "core/time/TimeController.h"
#include "economy/gold/FreeGoldController.h"
#include "economy/lives/LifeController.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/subscription/SubscriptionController.h"
#include "events/battle_pass/BattlePassController.h"
#include "events/endless_treasure/EndlessTreasureController.h"
#include "guild/GuildController.h"
#include "guild/tournament/GuildTournamentController.h"
#include "liveops/daily_reward/DailyRewardController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/wheel/WheelOfFortuneController.h"
#include "local/backend/Features.h"
#include "local/backend/LocalBackend.h"
#include "local/backend/frame/Router.h"
#include "platform/runtime/Global.h"
#include "platform/storage/Settings.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/GuildRecords.h"
#include "player/network/wire/ProductTypes.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"
#include "ranking/referral/FriendInviteController.h"
#include "ranking/referral/ReferralController.h"
#include "ranking/tournament/TournamentController.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

UserController& Player() {
    return *Controllers().UserController;
}

int ServerNow() {
    return Controllers().TimeController->GetServerUTCTimestamp();
}

/// What a player owns. Infinite lives are told in quarter hours, since a restart moves the clock a little.
struct Goods {
    int gold = 0;
    int skipIts = 0;
    int tokens = 0;
    int lives = 0;
    int infiniteQuarters = 0;
    int waitingLives = 0;   // mates' lives kept to be taken later
    int sagaItems = 0;      // collected on the saga map while it runs
    int referralGifts = 0;  // friends' gifts waiting to be collected
    std::map<PowerUpTypes, int> boosters;
    bool premiumPass = false;

    bool operator==(const Goods&) const = default;
    friend void PrintTo(const Goods& goods, std::ostream* out) {
        *out << goods.gold << " gold, " << goods.skipIts << " skip-its, " << goods.tokens << " tokens, " << goods.lives
             << " lives, " << goods.infiniteQuarters << " quarter hours infinite, " << goods.waitingLives
             << " waiting lives, " << goods.sagaItems << " saga items, " << goods.referralGifts << " referral gifts"
             << (goods.premiumPass ? ", premium pass" : "");
        for (const auto& [type, amount] : goods.boosters) *out << ", " << ToString(type) << " " << amount;
    }
};

Goods Owned() {
    UserController& player = Player();
    Goods goods{.gold = player.GetGold(),
                .skipIts = player.GetSkipIts(),
                .tokens = player.GetTokensAvailable(),
                .lives = Controllers().LifeController->GetCurrentLife(),
                .infiniteQuarters = Controllers().LifeController->CalculateTimestampToEndInfiniteLife() / 900,
                .referralGifts = static_cast<int>(player.GetReferralGifts().size()),
                .premiumPass = Controllers().BattlePassController->IsBattlePassPremiumPurchased()};
    for (const LifeDTO& life : player.GetLifeInventory()) goods.waitingLives += life.lifeCount;
    if (const SagaMapEventProgressDTO* saga = Controllers().SagaMapEventController->GetEventSpecificProgress())
        goods.sagaItems = saga->itemsCollectedInTotal;
    for (const PowerUpDTO& powerUp : player.GetPowerUpList())
        goods.boosters[powerUp.powerUpType] = powerUp.powerUpAmount;
    return goods;
}

class LostAnswersTrial;

/// One endpoint's trial. `prepare` brings a new player to the moment before the call; `call` makes it as the player
/// would; `again` is what the player does next where the game still offers it (by default the call itself).
struct Trial {
    std::string path;
    std::string settledBy;  // for the record
    std::function<void(LostAnswersTrial&)> prepare;
    std::function<void(LostAnswersTrial&)> call;
    std::function<void(LostAnswersTrial&)> again;
    json::Value config = json::Value::Object();       // remote configuration for this trial
    std::string settings{};                           // the data folder's settings.json, when set
    std::optional<int64_t> now{};                     // the first start's clock, when not the tests' own
    std::function<void(LostAnswersTrial&)> settle{};  // what the player does at each start to take what is offered
    bool byAnotherPlayer = false;          // the call and what follows it are made on another player's device
    std::vector<std::string> alsoUnder{};  // further faults to walk, for a call whose request may never arrive

    friend void PrintTo(const Trial& trial, std::ostream* out) { *out << trial.path; }
};

class LostAnswersTrial : public SignedInTest, public testing::WithParamInterface<Trial> {
public:
    using GameTest::Do;
    using GameTest::Game;
    using GameTest::State;
    using GameTest::Try;

protected:
    static void Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::filesystem::copy(
            from, to, std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    /// Starts the game on that folder, as the player's next start.
    void StartOn(const std::filesystem::path& data) {
        options.engine.dataFolder = data;
        options.engine.virtualNow.reset();
        NewGame();
        WaitForMenu();
    }

    /// The goods once the game has settled whatever it owes: the next menu and the next start.
    Goods Settled(const Trial& trial) {
        Do("wait 3");
        if (trial.settle) trial.settle(*this);
        Do("home\nwait 2\nrestart");
        WaitForMenu();
        Do("wait 5");
        if (trial.settle) trial.settle(*this);
        Do("home\nwait 2");
        return Owned();
    }

    /// The device's gold, as the backend has it after a sync.
    int BackendsGold() {
        Controllers().SyncController->SyncNow();
        Do("wait 2");
        const json::Value player = FindGlobal<backend::LocalBackend>()->SavePlayer(Player().GetUserId())["player"];
        return player["userData"]["gold"].AsInt();
    }

    void Again(const Trial& trial) { (trial.again ? trial.again : trial.call)(*this); }

    /// Kills the game as it stands and starts it again on what it left behind.
    void Kill() {
        TemporaryFolder& left = _killed.emplace_back();
        Copy(options.engine.dataFolder, left.Path());
        Game().Quit();
        StartOn(left.Path());
    }

    /// Makes the trial's call, and what the player does next, on the device that makes it: answered at once (an
    /// empty mode), or with the answer lost in that way.
    void Walk(const Trial& trial, const std::string& mode) {
        const auto call = [&] {
            if (mode.empty()) {
                trial.call(*this);
                Do("wait 8");
            } else if (mode == "kill") {
                Do("fault " + trial.path + " unheard");
                trial.call(*this);
                Do("wait 1");
                Kill();
            } else {
                Do("fault " + trial.path + " " + mode);
                trial.call(*this);
                Do("wait 22\nfault " + trial.path + " off");
            }
            Again(trial);
        };
        if (trial.byAnotherPlayer)
            AsAnotherPlayer(call);
        else
            call();
    }

public:
    /// Plays another player, on a device of their own that speaks to the same backend, then starts this player's
    /// game again.
    void AsAnotherPlayer(const std::function<void()>& play) {
        Do("home\nwait 1");
        Game().Quit();
        const std::filesystem::path own = options.engine.dataFolder;
        const auto moveTheBackend = [](const std::filesystem::path& from, const std::filesystem::path& to) {
            for (const std::string suffix : {"", "-wal", "-shm"}) {
                const std::string name = std::string(backend::LocalBackend::DatabaseName) + suffix;
                std::filesystem::remove(to / name);
                if (std::filesystem::exists(from / name)) std::filesystem::copy_file(from / name, to / name);
            }
        };
        TemporaryFolder other;
        moveTheBackend(own, other.Path());
        StartOn(other.Path());
        play();
        Do("home\nwait 1");
        Game().Quit();
        moveTheBackend(options.engine.dataFolder, own);  // where that device's game ran last, killed or not
        StartOn(own);
    }

private:
    std::list<TemporaryFolder> _killed;  // what killed games left, for as long as the test runs
};

TEST_P(LostAnswersTrial, GoodsEndAsTheBackendsRecordSaysPaidOnce) {
    const Trial& trial = GetParam();
    for (const auto& [key, value] : trial.config.Members()) Configure(key, value);
    if (!trial.settings.empty()) std::ofstream(folder.Path() / "settings.json") << trial.settings;
    if (trial.now) options.engine.virtualNow = trial.now;
    WaitForMenu();
    trial.prepare(*this);
    Do("home\nwait 1");
    Game().Quit();
    TemporaryFolder prepared;
    Copy(folder.Path(), prepared.Path());

    // The same call, answered at once.
    TemporaryFolder answered;
    Copy(prepared.Path(), answered.Path());
    StartOn(answered.Path());
    const Goods before = Owned();
    Walk(trial, "");
    const Goods wanted = Settled(trial);
    ASSERT_NE(wanted, before) << "the call pays nothing";
    Game().Quit();

    std::vector<std::string> modes = {"unheard", "late 20", "kill"};
    modes.insert(modes.end(), trial.alsoUnder.begin(), trial.alsoUnder.end());
    for (const std::string& mode : modes) {
        SCOPED_TRACE(trial.path + " " + mode);
        TemporaryFolder data;
        Copy(prepared.Path(), data.Path());
        StartOn(data.Path());
        Walk(trial, mode);
        EXPECT_EQ(Settled(trial), wanted);
        EXPECT_EQ(BackendsGold(), Player().GetGold());
        Game().Quit();
    }
}

// Preparations

void Level(LostAnswersTrial& test, int level) {
    test.Do("give level " + std::to_string(level) + "\nwait 1");
    Controllers().SyncController->SyncNow();
    test.Do("wait 1");
}

void EnrolInThePass(LostAnswersTrial& test, int level) {
    Level(test, 21);
    Controllers().BattlePassController->SyncBattlePassOnExpiration();
    test.Game().WaitUntil("the season", [] { return Controllers().BattlePassController->IsBattlePassAvailable(); });
    Level(test, level);
}

void BuyThePass(LostAnswersTrial& test) {
    Controllers().PurchaseController->BuyProduct(ProductTypes::BattlePass);
    test.Do("until button #store-pay\ntap #store-pay\nwait 3");
}

GuildController& Guilds() {
    return *Controllers().GuildController;
}

/// An open team of simulated players, with room for one more.
std::string OpenTeam(LostAnswersTrial& test) {
    std::string team;
    Guilds().GetSuggestedGuilds({Unowned, [&](ReturnCodes, const std::vector<GuildInfoDTO>& found) {
                                     for (const GuildInfoDTO& info : found)
                                         if (team.empty() && info.guild.status == 1 &&
                                             info.guild.minLevelRequirement == 0 && info.guild.members.size() < 45 &&
                                             info.guild.members.size() > 3)
                                             team = info.guildId;
                                 }});
    test.Do("wait 0.5");
    EXPECT_FALSE(team.empty());
    return team;
}

/// Joins an open team; answers the mates whose pass runs, who offer gifts.
std::vector<std::string> JoinATeam(LostAnswersTrial& test) {
    Level(test, 30);
    std::vector<std::string> givers;
    Guilds().JoinGuild(OpenTeam(test), {Unowned, [&](ReturnCodes, const GuildInfoDTO* joined) {
                                            if (!joined) return;
                                            for (const GuildMemberDTO& member : joined->guild.members) {
                                                if (member.memberId != Player().GetUserId() &&
                                                    member.battlePassEndTimestamp > ServerNow())
                                                    givers.push_back(member.memberId);
                                            }
                                        }});
    test.Do("wait 1");
    EXPECT_TRUE(Guilds().IsUserJoinedGuild());
    return givers;
}

/// Founds a team, whose tournament runs at once, and lets the tournament end with the team's stars in it.
void EndATeamTournament(LostAnswersTrial& test) {
    Level(test, 30);
    test.Do("give gold 1000");
    Guilds().CreateGuild("Trial Team", "", 0, 1, 1, {Unowned, [](ReturnCodes, const GuildInfoDTO*) {}});
    test.Do("wait 1");
    Guilds().UpdateEventsProgress(30);
    test.Do("wait 1");
    GuildTournamentController& tournament = *Controllers().GuildTournamentController;
    test.Do(fmt::format("skip {}\nwait 2", tournament.GetRemainingTimestampToGuildTournamentFinish() + 3600));
}

std::string Giver;       // of the gift claimed
std::string JoinedTeam;  // by the join walked

/// Buys the weekly membership through its menu button and the store, takes the first day's gift that then opens, and
/// lets the next UTC day begin.
void BecomeAMember(LostAnswersTrial& test) {
    test.Do("home\ntap #subscription\nuntil button #weekly\ntap #weekly\nuntil button #store-pay\ntap #store-pay");
    test.Do("until popup SubscriptionRewardPopup\ntap #claim\nuntil no popup\nwait 2");
    EXPECT_EQ(Player().GetSubscriptionType(), SubscriptionTypes::SubscriptionWeeklyCheap);
    test.Do(fmt::format("skip {}\nwait 1", 86400 - ServerNow() % 86400 + 3600));
}

/// Claims the day's gift from the membership's button, while its popup offers it.
void ClaimTheSubscriptionsReward(LostAnswersTrial& test) {
    test.Do("home\ntap #subscription\nuntil popup SubscriptionRewardPopup\nwait 0.5");
    if (test.Try("tap #claim")) test.Do("wait 2");
    test.Do("home");
}

constexpr int Week = 7 * 24 * 3600;
constexpr int SeasonalStart = static_cast<int>(TestEpoch) - 100;

/// A seasonal run of a week that began just before the tests' epoch.
json::Value SeasonalRun() {
    return json::Parse(fmt::format(R"({{"eventID": "{0}", "eventConfigID": "holiday_lights", "unlockLevel": 2,
        "startTimestamp": {0}, "endTimestamp": {1}, "baseScore": 5}})",
                                   SeasonalStart, SeasonalStart + Week))
        .value();
}

constexpr int TeamEventLength = 3 * 24 * 3600;
// The first hour of a star chest after the tests' epoch; a team tournament runs at the epoch itself.
constexpr int64_t ChestTime = (TestEpoch / TeamEventLength + 1) * TeamEventLength + 3600;

/// Founds a team in a running star chest, and fills its chest as a day of levels would.
void FillATeamChest(LostAnswersTrial& test) {
    Level(test, 30);
    test.Do("give gold 1000");
    Guilds().CreateGuild("Chest Team", "", 0, 1, 1, {Unowned, [](ReturnCodes, const GuildInfoDTO*) {}});
    test.Do("wait 1");
    Guilds().UpdateEventsProgress(15'000);  // one member needs 15,000
    test.Do("wait 1");
}

/// Takes the popup the menu's arrival offers by that command, sending away the popups before it.
void TakeOffered(LostAnswersTrial& test, const std::string& popupClass, const std::string& commands) {
    for (int i = 0; i < 8; ++i) {
        const std::string popup = test.State("/popup").AsText();
        if (popup == popupClass) return test.Do(commands), void();
        if (popup.empty()) return;
        if (!test.Try("tap #close") && !test.Try("tap #later")) test.Do("back");
        test.Do("wait 1");
    }
}

/// Joins an open team and asks it for lives.
void AskTheTeamForLives(LostAnswersTrial& test) {
    JoinATeam(test);
    Guilds().RequestGuildHelp({});
    test.Do("wait 0.5");
}

void OpenTheLivesPage(LostAnswersTrial& test) {
    test.Do("home\nwait 1\ntap #lifepage\nwait 2\nhome\nwait 1");
}

// The saga map runs from just before the tests' epoch.
json::Value SagaFirst() {
    return json::Parse(
               fmt::format(R"({{"startTimestamp": {}, "startingLevel": 5, "eventCycle": [{{"eventType": "saga"}},
                                   {{"eventType": "collect"}}, {{"eventType": "streak"}}]}})",
                           TestEpoch - 100))
        .value();
}

void OpenTheSagaMap(LostAnswersTrial& test) {
    SagaMapEventController& saga = *Controllers().SagaMapEventController;
    saga.SetUserSawEventStarterPopup();
    saga.SetUserSawProgressFtue(true);
    saga.SetUserSawProgressFtuePart2(true);
    test.Do("home\nwait 1\ntap #saga-event\nuntil popup SagaMapEventProgressPopup\nwait 2.5");
}

/// Joins an open team and asks it for saga items.
void AskTheTeamForSagaItems(LostAnswersTrial& test) {
    JoinATeam(test);
    OpenTheSagaMap(test);
    test.Do("tap #stage-1\nuntil button #get-help\ntap #get-help\nwait 2\nhome\nwait 1");
    EXPECT_TRUE(Player().GetIsWaitingSagaHelp());
}

std::string ReferredFriend;  // whose gift is claimed

/// Another player comes in by this player's link, which leaves this player a gift of gold.
void HaveAFriendComeByTheLink(LostAnswersTrial& test) {
    Level(test, 10);  // a record the backend keeps
    const std::string referrer = Player().GetUserId();
    test.AsAnotherPlayer([&] {
        ReturnCodes added = ReturnCodes::InternalServerError;
        Controllers().ReferralController->AddReferralFriend(referrer, "ad-" + Player().GetUserId(),
                                                            {Unowned, [&](ReturnCodes code) { added = code; }});
        test.Do("wait 1");
        EXPECT_EQ(added, ReturnCodes::OK) << "the friend is added";
        ReferredFriend = Player().GetUserId();
    });
    Controllers().SyncController->SyncNow();
    test.Do("wait 2");
    EXPECT_EQ(std::ranges::count(Player().GetReferralGifts(), ReferredFriend, &ReferralGiftDTO::userId), 1);
}

std::string InviteCode;  // of this player's invite link

/// This player makes the invite link that a friend will open.
void MakeAnInviteLink(LostAnswersTrial& test) {
    Level(test, 10);                      // a record the backend keeps
    Player().SetNickname("Inviter", {});  // no name prompt on the leaderboard
    std::string link;
    Controllers().FriendInviteController->GenerateUserInviteLink(
        {Unowned, [&](const std::string& made) { link = made; }}, {});
    test.Do("wait 1");
    ASSERT_FALSE(link.empty());
    InviteCode = link.substr(link.rfind('/') + 1);
}

/// A new player opens the invite link, with the game's menu up.
void OpenTheInviteLink(LostAnswersTrial& test) {
    test.Do("link " + Settings::GetString("dynamicLinkDomain") + "/" + InviteCode + "\nwait 1");
}

/// Collects on the friends page each gift that a friend's coming left.
void CollectTheFriendsGifts(LostAnswersTrial& test) {
    if (Player().GetReferralGifts().empty()) return;
    test.Do("home\nwait 1\ntap #tab-leaderboard\nuntil button #leaderboardtab3\nwait 1\ntap #leaderboardtab3\nwait 2");
    for (const ReferralGiftDTO& gift : std::vector(Player().GetReferralGifts())) {
        if (test.Try("tap #collect-" + gift.userId)) test.Do("wait 2");
    }
}

std::string Caller;  // the mate whose call for lives is answered

/// Joins an open team, which another player then joins to call for lives.
void HaveAMateCallForLives(LostAnswersTrial& test) {
    JoinATeam(test);
    const std::string team = Player().GetGuildData().guildId;
    test.AsAnotherPlayer([&] {
        Level(test, 30);
        Guilds().JoinGuild(team, {Unowned, [](ReturnCodes, const GuildInfoDTO*) {}});
        test.Do("wait 1");
        Guilds().RequestGuildHelp({});
        test.Do("wait 0.5");
        EXPECT_TRUE(Player().GetIsWaitingHelp());
        Caller = Player().GetUserId();
    });
}

/// Opens the team chest that the menu offers, once it offers it, and takes what is in it.
void OpenAnOfferedChest(LostAnswersTrial& test) {
    for (int i = 0; i < 10; ++i) {
        const std::string popup = test.State("/popup").AsText();
        if (popup == "ChestRewardPopup") return test.Do("wait 1\ntap Open\nwait 1\ntap Claim\nwait 3"), void();
        if (popup.empty()) return;
        if (!test.Try("tap #close") && !test.Try("tap #later")) test.Do("back");
        test.Do("wait 1");
    }
}

const std::vector<Trial>& Trials() {
    static const std::vector<Trial> trials = {
        {.path = "/appV2/claimDailyReward",
         .settledBy = "the claim made again that day: \"already claimed\" for the noted claim pays its day",
         .prepare = [](LostAnswersTrial&) {},
         .call = [](LostAnswersTrial&) { Controllers().DailyRewardController->ClaimDailyReward(1, {}); },
         .config = json::Value::Object({{"daily_reward_ab", 1}})},
        {.path = "/appV2/claimWheelOfFortune",
         .settledBy = "the spin made again that day: \"already claimed\" for the noted spin pays its slice",
         .prepare = [](LostAnswersTrial& test) { Level(test, 30); },
         .call = [](LostAnswersTrial&) { Controllers().WheelOfFortuneController->ClaimWheelOfFortune(2, {}); }},
        {.path = "/battlePass/claimBattlePassFreeReward",
         .settledBy = "the tier claimed again (\"already claimed\" with the season) or the next start's season",
         .prepare = [](LostAnswersTrial& test) { EnrolInThePass(test, 24); },
         .call = [](LostAnswersTrial&) { Controllers().BattlePassController->ClaimBattlePassFreeReward(3, {}); }},
        {.path = "/battlePass/claimBattlePassPremiumReward",
         .settledBy = "the tier claimed again (\"already claimed\" with the season) or the next start's season",
         .prepare =
             [](LostAnswersTrial& test) {
                 EnrolInThePass(test, 21);
                 BuyThePass(test);
                 Level(test, 21 + 185);
             },
         .call = [](LostAnswersTrial&) { Controllers().BattlePassController->ClaimBattlePassPremiumReward(14, {}); }},
        {.path = "/battlePass/claimBattlePassBonusBankReward",
         .settledBy = "the bank claimed again (\"already claimed\" with the season) or the next start's season",
         .prepare =
             [](LostAnswersTrial& test) {
                 EnrolInThePass(test, 21);
                 BuyThePass(test);
                 Level(test, 21 + 185);
             },
         .call = [](LostAnswersTrial&) { Controllers().BattlePassController->ClaimBattlePassBonusBankReward({}); }},
        {.path = "/battlePass/informBattlePassPurchase",
         .settledBy = "the purchase report, sent again until heard",
         .prepare = [](LostAnswersTrial& test) { EnrolInThePass(test, 24); },
         .call = BuyThePass,
         .again = [](LostAnswersTrial&) {}},
        {.path = "/endlessTreasure/claimEndlessTreasureReward",
         .settledBy = "the step claimed again (\"already claimed\" with the chain) or the next start's chain",
         .prepare =
             [](LostAnswersTrial& test) {
                 Level(test, 10);
                 test.Do("restart\nuntil scene MenuScene\nwait 2");
                 test.Game().WaitUntil("the window", [] {
                     return Controllers().EndlessTreasureController->GetRemainingTimestampToEndlessTreasureFinish() > 0;
                 });
             },
         .call = [](LostAnswersTrial&) { Controllers().EndlessTreasureController->ClaimEndlessTreasure(1, {}); },
         .config = json::Value::Object({{"endless_treasure_min_level", 8}})},
        {.path = "/payment/verifyPayment",
         .settledBy = "the store's unfinished purchase, verified again at the next start",
         .prepare = [](LostAnswersTrial&) {},
         .call =
             [](LostAnswersTrial& test) {
                 Controllers().PurchaseController->BuyProduct(ProductTypes::Gold150);
                 test.Do("until button #store-pay\ntap #store-pay");
             },
         .again = [](LostAnswersTrial&) {}},
        {.path = "/appV2/updateUserData",
         .settledBy = "the sync sent again under the same sync id, whose deltas the backend applies once",
         .prepare = [](LostAnswersTrial&) {},
         .call =
             [](LostAnswersTrial&) {
                 Player().AddGold(250, "none");
                 Controllers().SyncController->SyncNow();
             },
         .again = [](LostAnswersTrial&) {}},
        {.path = "/guild/claimGuildBattlePassHelp",
         .settledBy = "the gift claim sent again at the next menu: \"already claimed\" for the noted claim pays it",
         .prepare =
             [](LostAnswersTrial& test) {
                 const std::vector<std::string> givers = JoinATeam(test);
                 ASSERT_FALSE(givers.empty());
                 Giver = givers.front();
             },
         .call = [](LostAnswersTrial&) { Guilds().ClaimGuildBattlePassHelp(Giver); }},
        {.path = "/guild/sendGuildHelp",
         .settledBy = "the life sent again, by the player or at the next menu: \"already given\" for the noted life "
                      "pays its gold",
         .prepare = HaveAMateCallForLives,
         .call = [](LostAnswersTrial&) { Guilds().SendGuildHelp(Caller, 4); }},
        {.path = "/guild/claimGuildTournamentReward",
         .settledBy = "the prize claim sent again at the next menu: \"already claimed\" for the noted claim pays it",
         .prepare = EndATeamTournament,
         .call =
             [](LostAnswersTrial& test) {
                 test.Do("home\nwait 1");
                 if (!test.Try("tap #team-tournament")) return;
                 test.Do("wait 1.5");
                 test.Try("tap #claimtournament");
                 test.Do("wait 2");
             }},
        {.path = "/app/claimNotificationReward",
         .settledBy = "the pending offer, asked for again at the next start: \"already claimed\" pays the noted reward",
         .prepare = [](LostAnswersTrial&) {},
         .call =
             [](LostAnswersTrial& test) {
                 test.Do(
                     "home\nlink tandix://claim?offerId=welcome\nuntil popup GenericRewardPopup\nuntil button #claim");
                 test.Do("tap #claim\nwait 1");
             },
         .again = [](LostAnswersTrial&) {}},
        {.path = "/app/claimVideoAdReward",
         .settledBy = "the claim sent again at the next start: \"already claimed\" for the noted claim pays it",
         .prepare = [](LostAnswersTrial&) {},
         .call =
             [](LostAnswersTrial& test) {
                 test.Do("home\nlink tandix://rv?offerId=bonus\nuntil popup VideoAdRewardPopup\nwait 1");
                 test.Do("tap #watch\nwait 6\ntap #close\nwait 1");
             },
         .again = [](LostAnswersTrial&) {}},
        {.path = "/app/claimPiggyBankToken",
         .settledBy = "the tokens left, asked for at the next menu or with the claim made again: a claim counted there "
                      "is paid out",
         .prepare =
             [](LostAnswersTrial& test) {
                 Level(test, 5);
                 Player().SetPiggyBankCollectedGoldCount(450);
             },
         .call = [](LostAnswersTrial&) { Controllers().PiggyBankController->ClaimPiggyBankToken({}); },
         .settings = R"({"localPiggyBankTokens": 1})"},
        {.path = "/app/claimTournamentReward",
         .settledBy = "the claim tapped again in the popup, whose \"not joined\" pays the noted prize, or the "
                      "tournament asked for at the next menu: once the backend has moved the player on to the next "
                      "one, the noted prize is paid",
         .prepare =
             [](LostAnswersTrial& test) {
                 Level(test, 30);
                 test.Do("restart\nuntil scene MenuScene\nwait 2\nhome");
                 Player().SetNickname("Tester", {});  // no name prompt before the tournament
                 test.Do("wait 1\ntap #tournament\nuntil popup TournamentPopup\nwait 1\nback\nwait 1");
                 for (int report = 0; report < 3; ++report) {
                     Guilds().UpdateEventsProgress(40'000);
                     test.Do("wait 0.5");
                 }
                 test.Do(
                     fmt::format("skip {}\nwait 2",
                                 Controllers().TournamentController->GetRemainingTimestampToTournamentFinish() + 5));
             },
         .call =
             [](LostAnswersTrial& test) {
                 test.Do("home");
                 if (!test.Try("tap #tournament")) return;
                 test.Do("until popup TournamentPopup\nwait 1");
                 if (test.Try("tap #claimtournament")) test.Do("wait 2");
             },
         // The popup still offers the claim whose answer never came.
         .again =
             [](LostAnswersTrial& test) {
                 if (test.Try("tap #claimtournament")) test.Do("wait 2");
                 test.Do("home");
             }},
        {.path = "/guild/claimGuildStarChestReward",
         .settledBy = "the chest offered again at the next start, or the claim sent again at the next menu, whose "
                      "\"already claimed\" carries the share",
         .prepare = FillATeamChest,
         .call =
             [](LostAnswersTrial& test) {
                 test.Do("home");
                 if (!test.Try("tap #team-chest")) return;
                 test.Do("wait 1.5");
                 if (test.Try("tap #claimchest")) test.Do("wait 2");
                 OpenAnOfferedChest(test);
             },
         .now = ChestTime,
         .settle = OpenAnOfferedChest},
        {.path = "//app/claimLeaderboard",
         .settledBy = "the run's final reward offered again, by its Retry or at the next start; the backend takes "
                      "the same stickers again",
         .prepare =
             [](LostAnswersTrial& test) {
                 Level(test, 6);
                 test.Do("home");
                 SeasonalEventProgressDTO progress = *Player().GetSeasonalEventProgress();
                 progress.leaderboardScore = 100000;  // the top tier
                 Player().SetSeasonalEventProgressDTO(progress);
             },
         .call =
             [](LostAnswersTrial& test) {
                 if (const int left = SeasonalStart + Week - ServerNow(); left >= 0)
                     test.Do(fmt::format("home\nskip {}\nuntil popup SeasonalEventRewardPopup", left + 1));
                 if (test.State("/popup").AsText() != "SeasonalEventRewardPopup") return;
                 test.Do("until button #claim\ntap #claim\nwait 3");
             },
         .config = json::Value::Object({{"seasonal_event_config", SeasonalRun()}})},
        {.path = "/app/claimWaitingGoldHelp",
         .settledBy = "the next start: the gold paid is kept beside the record until the backend hears the claim",
         .prepare =
             [](LostAnswersTrial& test) {
                 JoinATeam(test);
                 test.Do("backend player /userData/waitingGoldHelp 50\nrestart\nuntil scene MenuScene\nwait 3");
             },
         .call = [](LostAnswersTrial& test) { TakeOffered(test, "GoldHelpPopup", "tap #claim\nwait 2"); },
         .settle = [](LostAnswersTrial& test) { TakeOffered(test, "GoldHelpPopup", "tap #claim\nwait 2"); },
         .alsoUnder = {"drop"}},
        {.path = "/app/clearWaitingHelps",
         .settledBy = "the next fetch of waiting helps: a life the backend still lists is known by its id, credited "
                      "once, and cleared again",
         .prepare = AskTheTeamForLives,
         .call =
             [](LostAnswersTrial& test) {
                 test.Do("skip 180000\nwait 1");  // the mates answer the call in full meanwhile
                 OpenTheLivesPage(test);
             },
         .again = OpenTheLivesPage},
        {.path = "/app/clearWaitingSagaHelps",
         .settledBy = "the next fetch of waiting items: an item the backend still lists is known by its id, credited "
                      "once, and cleared again",
         .prepare = AskTheTeamForSagaItems,
         .call =
             [](LostAnswersTrial& test) {
                 test.Do("skip 180000\nwait 1");  // the mates answer the call meanwhile
                 OpenTheSagaMap(test);
                 test.Do("home\nwait 1");
             },
         .again = [](LostAnswersTrial& test) { OpenTheSagaMap(test), test.Do("home\nwait 1"); },
         .config = json::Value::Object({{"event_cycle_v2_config", SagaFirst()}})},
        {.path = "/referral/claimReferralGifts",
         .settledBy = "the noted claim, sent again by the player or at the next sync: \"already added\" for it pays "
                      "its gold",
         .prepare = HaveAFriendComeByTheLink,
         .call =
             [](LostAnswersTrial& test) {
                 if (std::ranges::count(Player().GetReferralGifts(), ReferredFriend, &ReferralGiftDTO::userId) == 0)
                     return;
                 Controllers().ReferralController->ClaimReferralGifts(ReferredFriend, {});
                 test.Do("wait 1");
             }},
        {.path = "/referral/addReferralFriend",
         .settledBy = "the registration sent again by the friend's device until heard, at its next start or sync: "
                      "the backend keeps one referral for each friend, and the inviter's next sync brings its gift, "
                      "collected once on the friends page",
         .prepare = MakeAnInviteLink,
         .call = OpenTheInviteLink,
         .again = [](LostAnswersTrial& test) { test.Do("restart\nuntil scene MenuScene\nwait 3"); },
         .settle = CollectTheFriendsGifts,
         .byAnotherPlayer = true,
         .alsoUnder = {"drop"}},
        {.path = "/guild/createGuild",
         .settledBy = "the next sync, which brings the team founded: its price is taken then",
         .prepare =
             [](LostAnswersTrial& test) {
                 Level(test, 30);
                 test.Do("give gold 1000");
             },
         .call =
             [](LostAnswersTrial& test) {
                 Guilds().CreateGuild("Founders", "", 0, 1, 1, {Unowned, [](ReturnCodes, const GuildInfoDTO*) {}});
                 test.Do("wait 1");
             }},
        {.path = "/guild/joinGuild",
         .settledBy = "the join sent again (\"already joined\" for the noted team) or the next sync, which brings the "
                      "team: the first-join gold is paid then",
         .prepare =
             [](LostAnswersTrial& test) {
                 Level(test, 30);
                 JoinedTeam = OpenTeam(test);
             },
         .call =
             [](LostAnswersTrial& test) {
                 Guilds().JoinGuild(JoinedTeam, {Unowned, [](ReturnCodes, const GuildInfoDTO*) {}});
                 test.Do("wait 1");
             }},
        {.path = "/app/claimSubscriptionRewards",
         .settledBy = "the noted claim, sent again at the next menu or by the popup, whose reward is not paid twice; "
                      "the next verify's \"already claimed\" settles the day",
         .prepare = BecomeAMember,
         .call = ClaimTheSubscriptionsReward,
         .alsoUnder = {"drop"}},
        {.path = "/app/claimFreeGold",
         .settledBy = "the claim made again: \"already claimed\" for the noted claim pays its gold",
         .prepare = [](LostAnswersTrial&) {},
         .call = [](LostAnswersTrial&) { Controllers().FreeGoldController->ClaimFreeGold(); }},
    };
    return trials;
}

INSTANTIATE_TEST_SUITE_P(Endpoints, LostAnswersTrial, testing::ValuesIn(Trials()),
                         [](const testing::TestParamInfo<Trial>& info) {
                             std::string name = info.param.path.substr(info.param.path.rfind('/') + 1);
                             return name;
                         });

// The endpoints that move goods are those Endpoints.h marks so; each is walked above.
TEST(LostAnswersTrialTable, WalksEveryEndpointThatMovesGoods) {
    backend::Router router;
    backend::AddAllRoutes(router);
    std::set<std::string> walked;
    for (const Trial& trial : Trials()) walked.insert(trial.path);
    EXPECT_EQ(walked, router.PathsMovingGoods());
}

}  // namespace
}  // namespace tandix
