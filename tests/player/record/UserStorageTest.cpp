/*
 * Checks how the player's record is kept on the device: as JSON in the prefs, with a salted hash
 * beside it, and as a mirror file. Saving is tested by changing the record through Player(),
 * letting frames run and reading back the prefs or the raw files. Loading is tested the other way
 * round, by planting texts, hashes and mirrors and looking at the level that comes out, where 1
 * means that no record was accepted. The last tests delete the account and follow what that does
 * to the device, the backend and the player's team.
 */
#include <filesystem>
#include <fstream>

#include "core/log/ZundLogController.h"
#include "core/time/TimeController.h"
#include "core/util/CryptoHelper.h"
#include "guild/GuildController.h"
#include "platform/crypto/Crypto.h"
#include "platform/runtime/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "player/PlayerTest.h"

namespace tandix {
namespace {

using testing::ElementsAre;

class UserStorageTest : public PlayerTest {
protected:
    void SetUp() override { Settle(); }

    // SHA-256 in hex over the signing constant, the salt and the text, joined in that order with
    // nothing between them. Both settings are read at each call, so a hash made before a settings
    // change does not match afterwards.
    static std::string HashOf(const std::string& text) {
        return crypto::Sha256Hex(Settings::GetString("signingConstant") + Settings::GetString("saveSalt") + text);
    }

    // Parses the text in the prefs and not the record in memory, so a change shows up here only
    // after a save has written it.
    static User Stored() { return json::Read<User>(Prefs::GetString("current_user")).value(); }

    // Opening the stream truncates the file, so nothing of the old content is left. The game
    // should have quit first, as in restartWith, or it could still write to the file.
    void Spoil(const char* file) { std::ofstream(folder.Path() / file) << "\x7f not what was written"; }
};

TEST_F(UserStorageTest, NewPlayerGetsTheDefaults) {
    EXPECT_THAT(Record().Nickname, testing::MatchesRegex("Player[0-9]{5}"));
    EXPECT_EQ(Record().FirstOpenDate, "05-01-2026");
    EXPECT_EQ(Record().RegisterDay, TestEpoch / 86400);
    EXPECT_EQ(Record().ReachLevelQuest.requiredLevel, 5);
    EXPECT_EQ(Record().CollectStarQuest, (CollectStarQuestDTO{1000, 0}));
    EXPECT_THAT(Record().SkinInventory, ElementsAre(SkinTypes::Skin1));
    EXPECT_THAT(Record().PairMatchPackInventory, ElementsAre(PairMatchPacks::Default));
    EXPECT_EQ(Record().SprayPaletteInventory.size(), 5u);
    EXPECT_TRUE(Player().HasUserSeenUpdatedTOS());
}

TEST_F(UserStorageTest, WritesTheRecordItsHashAndAPrivateMirror) {
    Player().SetGold(77);
    Game().StepFrames();

    const std::string text = Prefs::GetString("current_user");
    EXPECT_EQ(Stored().Gold, 77);
    // Reading the text and writing it again must give the same bytes, so no field gets lost or
    // changes its form on the way.
    EXPECT_EQ(json::Write(Stored()), text);
    EXPECT_EQ(Prefs::GetString("current_user_hash"), HashOf(text));
    EXPECT_EQ(Files::Read(Player().GetCurrentUserPath()), text);

    using std::filesystem::perms;
    for (const char* file : {"current_user", "prefs.db"}) {
        // Only the bits of group and others are tested; what the owner may do is left open.
        const perms granted = std::filesystem::status(folder.Path() / file).permissions();
        EXPECT_EQ(granted & (perms::group_all | perms::others_all), perms::none) << file;
    }
}

TEST_F(UserStorageTest, PlainSavesAreThirtySecondsApart) {
    Player().SaveUserDataToLocal(true);
    Do("wait 10");
    // Ten seconds after the forced save this change is too early to be written, and nothing makes
    // up for it later: at 10 + 21 = 31 seconds the stored score is still 0. It takes the next
    // change, now past the thirty seconds, to bring a save.
    Player().SetUserHighScore(5);
    Do("wait 21");
    EXPECT_EQ(Stored().HighScore, 0);

    Player().SetUserHighScore(6);
    Game().StepFrames();
    EXPECT_EQ(Stored().HighScore, 6);
}

TEST_F(UserStorageTest, APlainSaveDoesNotCancelTheFlushOfAForcedOne) {
    // Goes past the thirty seconds, so that the plain save of the high score is due in the same
    // frames as the forced one of the gold.
    Do("wait 31");
    Player().SetGold(4321);
    Player().SetUserHighScore(6);
    Game().StepFrames();

    // Reads the files themselves, since Prefs could give the new value before it has reached the
    // disk. A recent SQLite write may still be in the write-ahead log and not in the database, so
    // the two are searched together.
    const auto onDisk = [&](const char* file) { return Files::Read(folder.Path() / file).value_or(""); };
    EXPECT_THAT(onDisk("prefs.db") + onDisk("prefs.db-wal"), testing::HasSubstr(R"("Gold":4321)"));
}

TEST_F(UserStorageTest, LoadsTheBestRecordThereIs) {
    const std::string stored = R"({"Level":7})";
    const std::string mirror = R"({"Level":8})";
    const std::string legacy = CryptoHelper::Encrypt(R"({"Level":9})");
    std::string upperCaseHash = HashOf(stored);
    std::ranges::transform(upperCaseHash, upperCaseHash.begin(), ::toupper);

    // A plain text needs its exact hash: with the upper-case one it is passed over and the
    // mirror's 8 is taken. A right hash does not help a text that is not valid JSON. An encrypted
    // text needs no hash but ranks below the mirror, so it gives 9 only when there is no mirror.
    const struct {
        std::optional<std::string> text, hash, mirror;
        int level;
    } cases[] = {
        {stored, HashOf(stored), mirror, 7},
        {stored, HashOf(stored), "{", 7},
        {stored, upperCaseHash, mirror, 8},
        {"{", HashOf("{"), mirror, 8},
        {{}, {}, mirror, 8},
        {legacy, {}, mirror, 8},
        {legacy, {}, {}, 9},
        {stored, {}, {}, 1},
        {CryptoHelper::Encrypt("["), {}, {}, 1},
        {stored, "wrong", "[]", 1},
        {{}, {}, "", 1},
    };
    for (const auto& [text, hash, mirrorText, level] : cases) {
        SCOPED_TRACE(text.value_or("none") + " " + hash.value_or("none") + " " + mirrorText.value_or("none"));
        // An absent value deletes its key, and the mirror is deleted before a new one is planted;
        // otherwise a case could load what the case before it left behind.
        text ? Prefs::SetString("current_user", *text) : Prefs::DeleteKey("current_user");
        hash ? Prefs::SetString("current_user_hash", *hash) : Prefs::DeleteKey("current_user_hash");
        Player().DeleteCurrentUserFromLocal();
        if (mirrorText) Files::Replace(Player().GetCurrentUserPath(), *mirrorText);

        Player().LoadUserDataFromLocal();
        EXPECT_EQ(Player().GetUserLevel(), level);
    }
}

TEST_F(UserStorageTest, TheRecordsHashIsTheDigestOfConstantSaltAndText) {
    // The digest below is a fixed text and not a call of HashOf, so it also pins the order of
    // constant, salt and text. The present settings are kept to be put back at the end.
    const std::string constant = Settings::GetString("signingConstant"), salt = Settings::GetString("saveSalt");
    Settings::Set("signingConstant", "constant9");
    Settings::Set("saveSalt", "salt12345");
    Prefs::SetString("current_user", R"({"Level":7})");
    // printf '%s' 'constant9salt12345{"Level":7}' | sha256sum
    Prefs::SetString("current_user_hash", "92daa165e71783e097b24ec38b8b3a0f45e286a19b0afe106b1a72d20c28f988");
    // With the mirror gone, level 7 can come only from the text that the hash vouches for.
    Player().DeleteCurrentUserFromLocal();
    Player().LoadUserDataFromLocal();
    Settings::Set("signingConstant", constant);
    Settings::Set("saveSalt", salt);
    EXPECT_EQ(Player().GetUserLevel(), 7);
}

TEST_F(UserStorageTest, ProgressSurvivesEitherFileBeingCorruptAndTheGameBoth) {
    AllowError("The file was set aside");
    Player().SetUserLevel(12);
    // Quits before it spoils the files, and reads the level as soon as the record is loaded.
    // Settling comes after that, so the level returned is what the load produced and not something
    // that arrived later.
    const auto restartWith = [&](std::initializer_list<const char*> corruptFiles) {
        Game().Quit();
        for (const char* file : corruptFiles) Spoil(file);
        Game().Restart();
        Game().WaitUntil("the record", [] { return ControllerManager::Instance() && Player().IsUserDataLoaded; });
        const int level = Player().GetUserLevel();
        Settle();
        return level;
    };

    // The cases build on each other. The second can restore 12 only if the restart in the first
    // wrote a good prefs.db again in place of the spoilt one. With both files spoilt there is
    // nothing to restore from, and the player starts at level 1.
    EXPECT_EQ(restartWith({"prefs.db"}), 12);
    EXPECT_EQ(restartWith({"current_user"}), 12);
    EXPECT_EQ(restartWith({"prefs.db", "current_user"}), 1);
}

TEST_F(UserStorageTest, AMirrorThatFailsIsWarnedOfWithTheReason) {
    ZundLogController::SetLoggingEnabled(true);
    Object owner;
    std::vector<std::string> warnings;
    Log::OnLine().Add(&owner, [&](LogType type, const std::string& line) {
        if (type == LogType::Warning) warnings.push_back(line);
    });
    const std::filesystem::path mirror = Player().GetCurrentUserPath();

    // A directory in the draft's place makes writing the mirror fail, while the save to the prefs
    // must go through all the same.
    std::filesystem::create_directory(mirror.string() + ".new");  // where the new mirror is drafted
    Player().SetGold(5);
    Game().StepFrames();
    std::filesystem::remove(mirror.string() + ".new");
    EXPECT_EQ(Stored().Gold, 5);

    // A mirror that cannot be parsed yields no record and is removed by the load itself.
    Files::Replace(mirror, "{");
    EXPECT_EQ(Player().LoadCurrentUserFromLocal(), std::nullopt);
    EXPECT_FALSE(Files::Exists(mirror));

    // A directory with something in it cannot be deleted as a file, which forces the third
    // warning.
    std::filesystem::create_directories(mirror / "inside");
    Player().DeleteCurrentUserFromLocal();
    std::filesystem::remove_all(mirror);

    using testing::Contains, testing::HasSubstr;
    EXPECT_THAT(warnings, Contains(HasSubstr("Save current user local error -> Is a directory")));
    EXPECT_THAT(warnings, Contains(HasSubstr("Load progress data from local error -> invalid JSON at byte")));
    EXPECT_THAT(warnings, Contains(HasSubstr("Delete current user from local error -> Is a directory")));
}

TEST_F(UserStorageTest, DefaultsCompleteAnOldRecordWithoutGivingBoostersAgain) {
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    User old;
    old.Level = 10;
    old.PowerUpList = {{PowerUpTypes::Hint, 1}};
    old.DestroyBricksQuest = {250, 10};
    old.FullLifeTimestamp = now + 10800;
    // With the key gone from the prefs, the mirror written here is what the load finds.
    // CheckDefaultVariables runs afterwards, and the expectations look at the record as it leaves
    // it.
    const auto load = [](const User& user) {
        Prefs::DeleteKey("current_user");
        Player().SaveCurrentUserToLocal(user);
        Player().LoadUserDataFromLocal();
        Player().CheckDefaultVariables();
    };

    load(old);
    // An empty delta shows that no boosters were granted, although the old record lists nothing
    // but one Hint.
    EXPECT_THAT(Record().PowerUpListDelta, testing::IsEmpty());
    EXPECT_EQ(Record().ReachLevelQuest.requiredLevel, 15);
    // The 250 comes from the old DestroyBricksQuest, whose progress is carried over.
    EXPECT_EQ(Record().CollectStarQuest.currentStarAmount, 250);
    // The old timestamp lay 10800 seconds ahead and is pulled back to 9000.
    EXPECT_EQ(Record().FullLifeTimestamp, now + 9000);

    // The premium pass ends one second from now and so still runs; with it the full 10800 seconds
    // are allowed to stand.
    old.BattlePassData = {.battlePassId = "pass", .endTimestamp = now + 1, .isBattlePassPremiumPurchased = true};
    load(old);
    EXPECT_EQ(Record().FullLifeTimestamp, now + 10800);
}

TEST_F(UserStorageTest, DeletingTheAccountWipesTheDeviceOnlyWhenTheBackendAgrees) {
    AllowError("Cant Delete User!");
    Player().SetUserLevel(12);
    // Brings level 12 to the backend, so that the sync at the end would return it if the backend's
    // copy had outlived the deletion.
    SyncNow();
    // A loose key and a separate file show whether the wipe reaches beyond the record.
    Prefs::SetInt("gold_spent", 5);
    Files::Replace(Files::DataPath("current_progress"), "{}");

    Do("fault /appV2/deleteUserData 500");
    Player().DeleteUser();
    Do("wait 2");
    EXPECT_EQ(Player().GetUserLevel(), 12);

    Do("fault /appV2/deleteUserData off");
    Player().DeleteUser();
    Settle();
    EXPECT_FALSE(Prefs::HasKey("gold_spent"));
    EXPECT_FALSE(Files::Exists(Files::DataPath("current_progress")));
    EXPECT_EQ(Stored().Level, 1);
    SyncNow();
    EXPECT_EQ(Player().GetUserLevel(), 1);
}

// From the settings, as the player does it: the team is left first, and a team that cannot be left keeps everything.
TEST_F(UserStorageTest, AMemberOfATeamLeavesItBeforeTheAccountIsDeleted) {
    Player().SetPlayerSeenProfile();
    Player().SetUserLevel(30);
    Player().AddGold(1000, "none");
    GuildController& guilds = *Controllers().GuildController;
    guilds.CreateGuild("Leaving Soon", "", 0, 5, 1, {});
    Do("wait 0.5");
    ASSERT_TRUE(guilds.IsUserJoinedGuild());
    // Taps through the settings popup instead of calling DeleteUser directly, because leaving the
    // team is part of what happens on this way.
    const auto deleteFromSettings = [&] {
        Requests("/");
        Do("open SettingsPopup\ntap #delete\nuntil text Delete Account?\ntap #confirm\nwait 2");
    };

    Do("fault /guild/leaveGuild 500");
    deleteFromSettings();
    EXPECT_TRUE(Requests("/appV2/deleteUserData").empty());
    EXPECT_TRUE(guilds.IsUserJoinedGuild());
    EXPECT_EQ(Player().GetUserLevel(), 30);

    Do("fault /guild/leaveGuild off");
    deleteFromSettings();
    Settle();
    std::vector<std::string> paths;
    for (const json::Value& request : Do("requests")["requests"].Items()) paths.push_back(request["path"].AsText());
    EXPECT_THAT(paths, testing::IsSupersetOf({"/guild/leaveGuild", "/appV2/deleteUserData"}));
    // Both searches run over one vector, so comparing the iterators compares the order of the
    // requests. A missing path would give the end iterator and could pass here, which is why the
    // superset is checked first.
    EXPECT_LT(std::ranges::find(paths, "/guild/leaveGuild"), std::ranges::find(paths, "/appV2/deleteUserData"));
    EXPECT_FALSE(guilds.IsUserJoinedGuild());
    EXPECT_EQ(Player().GetUserLevel(), 1);
}

}  // namespace
}  // namespace tandix
