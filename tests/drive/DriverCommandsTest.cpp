// The driver's own commands for setting what the game finds and seeing what it sends.

#include "core/time/TimeController.h"
#include "drive/Screens.h"
#include "local/backend/LocalBackend.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/WallClock.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"
#include "support/SignedInTest.h"

namespace tandix {
namespace {

// Starts each test with a signed-in player in the menu, so that the game and the local backend
// both know the player.
class DriverCommands : public SignedInTest {
protected:
    void SetUp() override { WaitForMenu(); }

    // Reads the backend's own record and not the game's. The two can differ until a sync has
    // carried a change across.
    static json::Value BackendsPlayer() {
        return FindGlobal<backend::LocalBackend>()->SavePlayer(Controllers().UserController->GetUserId())["player"];
    }

    // Makes one fresh sync and returns its request. A sync already under way is waited out first,
    // and the requests listed so far are read and thrown away, so that the one found afterwards
    // belongs to this call.
    json::Value Sync() {
        const auto isSyncing = [] { return Controllers().SyncController->IsSyncInProgress; };
        Game().WaitUntil("the sync to end", [&] { return !isSyncing(); });
        Do("requests");
        Controllers().SyncController->SyncNow();
        Game().WaitUntil("the sync to end", [&] { return !isSyncing(); });
        const json::Value all = Do("requests")["requests"];
        for (const json::Value& request : all.Items()) {
            if (request["path"].AsText().starts_with("/appV2/updateUserData")) return request;
        }
        // A fatal ASSERT cannot be used in a function that returns a value, so the failure is
        // added and an empty value returned.
        ADD_FAILURE() << "no sync was sent";
        return {};
    }
};

TEST_F(DriverCommands, RequestsShowTheMethodAndTheAnswersHeaders) {
    const json::Value sync = Sync();
    EXPECT_EQ(sync["method"], "POST");
    EXPECT_EQ(sync["status"], 200);
    EXPECT_EQ(sync["answerHeaders"]["content-type"], "application/json; charset=utf-8");
    EXPECT_TRUE(sync["answerHeaders"]["date"].AsText().ends_with(" GMT"));
}

TEST_F(DriverCommands, TypeSendsOneKeyAFrameBlanksIncluded) {
    Handle<TextFieldWidget> field;
    CanvasOnGround(CanvasLayer::Popups).SafeArea().Add(TextField("A field").Named("field").Width(600).Bind(field));
    // The tap gives the field the focus, without which the typed keys would not reach it.
    Do("wait 0.5\ntap #field");

    const int64_t framesBefore = Game().FramesRun();
    // The first blank ends the command's name, and the remaining " two  words " is typed as it
    // stands. With its blanks it has 12 characters, hence 12 frames below.
    Do("type  two  words ");
    EXPECT_EQ(field->Text(), " two  words ");
    EXPECT_EQ(Game().FramesRun() - framesBefore, 12);

    // The paste adds "½ cup" and the backspace takes one character off the field. The clipboard
    // keeps the whole text.
    Do("clipboard ½ cup\nkey paste\nkey backspace");
    EXPECT_EQ(field->Text(), " two  words ½ cu");
    EXPECT_EQ(State("/clipboard"), "½ cup");
    EXPECT_FALSE(Try("key shift"));
}

TEST_F(DriverCommands, SoundsAreToldOnceEach) {
    // The first "sounds" clears what the menu played before. The second then tells only the tap's
    // sound, and a third finds nothing left.
    Do("sounds\ntap #settings\nwait 0.5");
    const json::Value sounds = Do("sounds")["sounds"];
    ASSERT_EQ(sounds.Size(), 1u);
    EXPECT_EQ(sounds.At(0)["clip"], "button");
    EXPECT_EQ(Do("sounds")["sounds"], json::Value::Array());
}

TEST_F(DriverCommands, StoreSetsAKeyAsTheGameWouldReadIt) {
    // The form of the value decides the stored type: 7 is an integer, 2.5 a float, quoted text a
    // string, and null removes the key.
    Do("store sample 7");
    EXPECT_EQ(Prefs::GetInt("sample"), 7);
    Do("store sample 2.5");
    EXPECT_EQ(Prefs::GetFloat("sample"), 2.5f);
    // A stored float is not converted when read as an integer; the caller's default comes back.
    EXPECT_EQ(Prefs::GetInt("sample", -1), -1);
    Do("store sample \"7 days\"");
    EXPECT_EQ(Prefs::GetString("sample"), "7 days");
    EXPECT_EQ(State("/store/sample"), "7 days");
    Do("store sample null");
    EXPECT_FALSE(Prefs::HasKey("sample"));

    // Lists and objects have no stored form, 3000000000 is above the largest 32-bit integer,
    // 2147483647, and the last command has no value at all.
    for (const char* refused : {"store sample [1]", "store sample {}", "store sample 3000000000", "store sample"}) {
        EXPECT_FALSE(Try(refused)) << refused;
    }
}

TEST_F(DriverCommands, TheBackendsPlayerAndClockCanBeSet) {
    Do("backend player /userData/gold 777");
    EXPECT_EQ(BackendsPlayer()["userData"]["gold"], 777);
    // Refused in turn: a member that does not exist, text where a number belongs, a missing value
    // and a path without its leading slash. The gold is read again below to show that none of them
    // changed it.
    for (const char* refused : {"backend player /userData/nothing 1", "backend player /userData/gold \"lots\"",
                                "backend player /userData/gold", "backend player userData 1"}) {
        EXPECT_FALSE(Try(refused)) << refused;
    }
    EXPECT_EQ(BackendsPlayer()["userData"]["gold"], 777);

    // The game learns the backend's time from an answer, so a sync is needed before its server
    // clock can show the day's shift. The same goes for setting it back.
    Do("backend clock 86400");
    Sync();
    EXPECT_NEAR(Controllers().TimeController->GetServerUTCTimestamp() - WallClock::Now(), 86400, 5);
    Do("backend clock 0");
    Sync();
    EXPECT_NEAR(Controllers().TimeController->GetServerUTCTimestamp() - WallClock::Now(), 0, 5);
}

// The backend records the sync whatever the game hears of it; the game hears it when the fault says, or its own
// time-out ends the wait.
TEST_F(DriverCommands, AnUnheardOrLateAnswerIsCommittedAndHeardLateOrNever) {
    struct Case {
        const char* fault;
        double heardAfter;  // seconds
        int status;
    };
    int gold = 500;
    // An answer 40 seconds late comes after the 15-second time-out, so the game sees the same as
    // for one never heard: status 0. One that is 3 seconds late still arrives with 200.
    for (const Case& wanted : {Case{"unheard", 15, 0}, Case{"late 3", 3, 200}, Case{"late 40", 15, 0}}) {
        SCOPED_TRACE(wanted.fault);
        // The gold differs in each round, 501, 502 and 503, so the backend's value below can only
        // come from this round's sync.
        Do(fmt::format("fault /appV2/updateUserData {}\ngive gold {}", wanted.fault, ++gold));
        const double sentAt = Time::RealNow();
        const json::Value sync = Sync();
        // The sync gives up a second after a failure.
        EXPECT_GE(Time::RealNow() - sentAt, wanted.heardAfter - 0.1);
        EXPECT_LT(Time::RealNow() - sentAt, wanted.heardAfter + 1.5);
        EXPECT_EQ(sync["status"], wanted.status);
        EXPECT_EQ(BackendsPlayer()["userData"]["gold"], gold);
    }
    Do("fault /appV2/updateUserData off");
    // With the fault off the sync is quick again, so the delays above came from the fault. A late
    // fault also needs a number of seconds that is not negative.
    const double sentAt = Time::RealNow();
    EXPECT_EQ(Sync()["status"], 200);
    EXPECT_LT(Time::RealNow() - sentAt, 0.5);
    EXPECT_FALSE(Try("fault /appV2/updateUserData late"));
    EXPECT_FALSE(Try("fault /appV2/updateUserData late -1"));
}

TEST_F(DriverCommands, OpenLeavesThePlayerAsTheyWere) {
    // The player's own values are sent to the backend first, so that the two records compared
    // later start from a settled state.
    Do("give gold 123\ngive level 3\nwait 2");
    Sync();
    const json::Value backendBefore = BackendsPlayer();
    const json::Value storeBefore = State("/store");

    // Samples that set levels, gold and flags, and one that plays a level, with syncs in between.
    Do("open LevelMapUI\nwait 400\nopen PiggyBankCollectPopup\nopen TimeUpPopup\nopen RemoveAdsPopup\nwait 400");
    Do("home");
    EXPECT_EQ(State("/user/Level"), 3);
    EXPECT_EQ(State("/user/Gold"), 123);
    EXPECT_EQ(BackendsPlayer(), backendBefore);
    EXPECT_EQ(State("/store/LastUpdateTimestamp"), storeBefore["LastUpdateTimestamp"]);

    // A screen that needs no sample data is the real one, and what is done there lasts.
    Do("open CheckUsOutOnFacebookPopup\ntap #check-it-out\nuntil no popup\nhome");
    // The popup pays 10 gold, which makes 133 of the 123 given above.
    EXPECT_EQ(State("/user/Gold"), 133);
    EXPECT_EQ(State("/urls").Size(), 1u);

    // Playing on from a sample counts for the real player: level 3 is won and becomes 4. Opening
    // the sample again and restarting from inside it must then bring back 4 and not the sample's
    // level.
    Do("open LevelMapUI\nplay\nmatch all\nhome\nwait 400");
    EXPECT_EQ(State("/user/Level"), 4);
    Do("open LevelMapUI\nrestart\nuntil scene MenuScene\nwait 5");
    EXPECT_EQ(State("/user/Level"), 4);
}

// The app-resume ad's sample runs its course, splash and ad, and leaves nothing in the way of the next sample; 1.5 s
// on, the next sample closes the ad in the frame it appears.
TEST_F(DriverCommands, OpenIsStatelessAfterTheResumeAdsSample) {
    // The four waits leave the sample at different stages. Each time the next sample has to reach
    // its own scene with a level in play.
    for (const char* wait : {"0.5", "1.5", "4", "12"}) {
        SCOPED_TRACE(wait);
        Do(std::string("open AdLoadingSplash\nwait ") + wait + "\nopen BannerAd");
        EXPECT_EQ(State("/scene"), json::Value("GameplayScene"));
        EXPECT_EQ(State("/level/inPlay"), json::Value(true));
    }
}

}  // namespace
}  // namespace tandix
