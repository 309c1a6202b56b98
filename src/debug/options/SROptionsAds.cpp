// Ads, notifications, the test level, the rest, and the log dump.

#include <stdexcept>

#include "ads/AdvertisementController.h"
#include "ads/ad_block/AdBlockController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/consent/NativeConsent.h"
#include "core/notifications/ZundLocalNotificationController.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "core/util/GameConstants.h"
#include "debug/console/DebugConsole.h"
#include "debug/options/OptionRows.h"
#include "debug/options/SROptions.h"
#include "economy/offers/SpecialOfferController.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "level_ui/eye_break/EyeBreakController.h"
#include "liveops/quests/QuestController.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Sharing.h"
#include "platform/storage/Files.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

using namespace option_rows;

// The file path repeats the folder name, so the two constants must change together: SaveLogs
// creates the folder first and then writes the file inside it.
constexpr const char* LogFolder = "Logs";
constexpr const char* LogFile = "Logs/debug.txt";
constexpr int TestLevel = -100;
constexpr PairMatchPacks TestLevelLastPack = PairMatchPacks::Pack37;

// Values without a case of their own fall to "Log", so there is a name for every entry. The names
// are string literals, and the caller has nothing to free.
const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
        default: return "Log";
    }
}

}  // namespace

void SROptions::ShowLevelChestRewardPopup() {
    Controllers().QuestController->ShowReachLevelQuestPopup();
}

void SROptions::ShowStarChestRewardPopup() {
    Controllers().QuestController->ShowCollectStarQuestPopup();
}

void SROptions::ShowMaxMediationDebugger() {
    Service<AdMediation>().ShowMediationDebugger();
}

void SROptions::ShowInterstitial() {
    AdvertisementController* ads = AdvertisementController::Instance();
    // Without a controller instance the press does nothing. The unit id comes from the same
    // controller that shows the ad.
    if (ads) ads->ShowInterstitial(ads->InterstitialAdUnitId(), "Debug", false);
}

void SROptions::ShowRewarded() {
    if (AdvertisementController* ads = AdvertisementController::Instance()) ads->ShowRewardedVideo("Common");
}

void SROptions::ShowAdBreak() {
    // The search stops at the first scene controller that has an eye break controller, so one
    // press starts at most one countdown. Unlike FindInScene in the game options, it does not
    // check whether the scene controller is active.
    for (auto* scene : Scenes::Root().FindAllInChildren<GamePlaySceneController>()) {
        if (scene->EyeBreakController) return scene->EyeBreakController->StartEyeBreakCountdown(true);
    }
}

void SROptions::ResetAdBreakTutorialsSeen() {
    // Two separate values are cleared, the mark for today and the count of tutorials seen;
    // resetting one would leave the other in force.
    Player().SetUserSawAdBreakTutorialToday(false);
    Player().SetNumberOfTutorialsSeen(0);
}

void SROptions::ResetSeenSkipItsTutorial() {
    Player().SetSkipItsTutorialSeen(false);
}

void SROptions::ResetLimitedSkipItsPurchased() {
    Player().ResetSkipItPurchaseLimitUsed();
}

void SROptions::ShowCheckUsOutOnFacebook() {
    Player().SetShouldShowCheckUsOutOnFacebook(true);
}

void SROptions::AddAdBlockTime() {
    // The three fields are joined into seconds: 1 hour, 30 minutes and 15 seconds give 3600 + 1800
    // + 15 = 5415. They are not cleared afterwards, so another press passes the same amount again.
    Player().AddAdBlockTime(adBlockHours * 3600 + adBlockMinutes * 60 + adBlockSeconds);
}

void SROptions::ResetSeenAdBlockTutorial() {
    Controllers().AdBlockController->SetUserHasSeenAdBlockTutorial(false);
}

void SROptions::TestLocalNotification() {
    ZundLocalNotificationController::Instance().ScheduleNotificationAfter("Tandix", "❤️ Life is Full ❤️", 1, "Test", 10);
}

void SROptions::OpenTestLevel() {
    // This has to come first: UnlockAllPacks also sets the last earned pack, and would overwrite
    // the one chosen on the next line.
    UnlockAllPacks();
    Player().SetLastEarnedPairMatchPack(TestLevelLastPack);
    // The level number in the player record is replaced, and nothing in this method puts the
    // earlier one back.
    Player().SetUserLevel(TestLevel);
    // A default date replaces any daily challenge picked earlier, before the gameplay scene opens,
    // so that the scene does not find the old choice.
    Controllers().SessionDataController->SelectedDailyChallenge = DateTime{};
    Controllers().SceneLoadingController->OpenScene(GameConstants::GameplayScene, true);
}

void SROptions::CheckATTStatusOnOldVersions() {
    Log::Warning("ATT Status -> {}", ZundATTExtension::GetATTStatus());
}

void SROptions::CrashGame() {
    // Nothing in this method or in the row's lambda catches the exception, so it goes on to
    // whoever ran the action.
    throw std::runtime_error("Test Crash");
}

void SROptions::FlashSaleRefreshPurchaseLimit() {
    Controllers().SpecialOfferController->RefreshPurchaseLimit();
}

// Writes the console's entries to a text file and then offers it for sharing. The folder must
// exist before the file is touched, and any failed file step that is checked ends the dump with an
// exception.
void SROptions::SaveLogs() {
    Files::CreateFolder(Files::DataPath(LogFolder));
    const std::string path = Files::DataPath(LogFile);
    // The old dump is removed and an empty file put in its place, so entries of an earlier dump
    // are not mixed in and there is a file to share even when the console has no entries. If the
    // delete reports failure, the replace is not tried.
    if (!Files::Delete(path) || !Files::Replace(path, "")) throw std::runtime_error("Cannot write " + path);
    for (const DebugLogEntry& entry : Global<DebugConsole>().GetAllEntries()) {
        // A warning "Low memory" seen 3 times gives the line "Warning : Low memory : count: 3",
        // then its stack trace, then an empty line that parts it from the next entry.
        const std::string text = fmt::format("{} : {} : count: {}\n{}\n\n", LogTypeName(entry.type), entry.message,
                                             entry.count, entry.stackTrace);
        // A failure here leaves the entries appended so far in the file and skips the sharing
        // below.
        if (!Files::Append(path, text)) throw std::runtime_error("Cannot write " + path);
    }
    // Sharing comes after the loop, when all entries have been appended.
    Service<Sharing>().ShareFile(path, "");
}

std::vector<DebugOption> SROptions::AdAndMiscOptions() {
    // Lets the table below name a method of the page directly; the row's lambda keeps the page
    // pointer and the method pointer and joins them when it is pressed.
    const auto act = [this](const char* category, const char* label, int sort, const char* member,
                            void (SROptions::*method)()) {
        return ActionRow(category, label, sort, member, [this, method] { (this->*method)(); });
    };
    // A display row with no setter. The remaining time is asked of the controller at each reading,
    // so time added by AddAdBlockTime can show without rebuilding the rows.
    DebugOption adBlocks{.category = "Ad",
                         .label = "Ad Blocks",
                         .sort = 100,
                         .member = "AdBlockTime",
                         .kind = DebugOption::Kind::Text,
                         .getText = [] { return Controllers().AdBlockController->GetAdBlockTimeRemaining(); }};
    // Row values arrive as double. The cast drops the fraction and the lower bound is 0, so 12.9
    // is stored as 12 and -5 as 0. The number is only kept here; the Add Candies row below hands
    // it over.
    DebugOption candies = Value(
        DebugOption::Kind::Int, "Pinata Party", "", 0, "PinataCandies", [this] { return _pinataCandies; },
        [this](double v) { _pinataCandies = std::max(0, static_cast<int>(v)); });
    // Rows that go through act have a method on the page. The others read or write a service, the
    // player record or a static member straight from a lambda, so they need no method of their
    // own. The three ad block fields feed AddAdBlockTime and change nothing until it is pressed.
    return {
        act("Rewards", "Show Level Chest Reward Popup", 5, "ShowLevelChestRewardPopup",
            &SROptions::ShowLevelChestRewardPopup),
        act("Rewards", "Show Star Chest Reward Popup", 10, "ShowStarChestRewardPopup",
            &SROptions::ShowStarChestRewardPopup),
        act("Ad", "Show Max Mediation Debugger", 50, "ShowMaxMediationDebugger", &SROptions::ShowMaxMediationDebugger),
        act("Ad", "Show Interstitial", 55, "ShowInterstitial", &SROptions::ShowInterstitial),
        act("Ad", "Show Rewarded", 60, "ShowRewarded", &SROptions::ShowRewarded),
        Switch("Ad", "Always Show Interstitial", 65, "AlwaysShowInterstitial", _alwaysShowInters),
        act("Ad", "Show Ad Break", 70, "ShowAdBreak", &SROptions::ShowAdBreak),
        act("Ad", "Reset Ad Break Tutorials", 75, "ResetAdBreakTutorialsSeen", &SROptions::ResetAdBreakTutorialsSeen),
        Value(
            DebugOption::Kind::Int, "Ad", "Skip Its", 80, "SkipIts", [] { return Player().GetSkipIts(); },
            [](double v) { Player().SetSkipIts(static_cast<int>(v)); }),
        act("Ad", "Reset Skip Its Tutorial", 85, "ResetSeenSkipItsTutorial", &SROptions::ResetSeenSkipItsTutorial),
        act("Ad", "Reset limited Skip Its Purchased", 90, "ResetLimitedSkipItsPurchased",
            &SROptions::ResetLimitedSkipItsPurchased),
        act("Ad", "ShowCheckUsOutOnFacebook", 95, "ShowCheckUsOutOnFacebook", &SROptions::ShowCheckUsOutOnFacebook),
        adBlocks,
        Number("", "", 0, "AdBlockHours", adBlockHours),
        Number("Ad", "Minutes", 105, "AdBlockMinutes", adBlockMinutes),
        Number("Ad", "Seconds", 110, "AdBlockSeconds", adBlockSeconds),
        act("Ad", "Add Ad Block Time", 115, "AddAdBlockTime", &SROptions::AddAdBlockTime),
        act("Ad", "Reset Ad Block Tutorial", 120, "ResetSeenAdBlockTutorial", &SROptions::ResetSeenAdBlockTutorial),
        Switch("Ad", "Always Spawn Gadsme Item", 125, "AlwaysSpawnGadsmeItem", _alwaysSpawnGadsmeItem),
        candies,
        ActionRow("Pinata Party", "Add Candies PinataParty", 0, "PinataParty",
                  [this] {
                      // The system pointer can be null, in which case the press has no effect. It
                      // is looked up at each press and not when the row is built, so a system that
                      // appears later is found.
                      if (PinataPartySystem* pinata = Controllers().PinataParty) pinata->AddCandies(_pinataCandies);
                  }),
        ActionRow("TreasureQuest", "TreasureQuest Last Stage", 155, "TreasureQuestLastStage",
                  [] {
                      // The same rule as for the candies: without a state machine at the time of
                      // the press, nothing happens.
                      if (TreasureQuestStateMachine* quest = Controllers().TreasureQuest) quest->ActivateLastStage();
                  }),
        act("Notification", "Test Local Notification", 10, "TestLocalNotification", &SROptions::TestLocalNotification),
        act("Level", "Open Test Level", 500, "OpenTestLevel", &SROptions::OpenTestLevel),
        Value(
            DebugOption::Kind::Float, "Level", "Scavenger Top Border Offset", 505, "ScavengerTopBorderOffset",
            [] { return PairMatchController::scavengerTopBorderOffset; },
            [](double v) { PairMatchController::scavengerTopBorderOffset = static_cast<float>(v); }),
        act("Misc", "Check ATT status on old versions", 30, "CheckATTStatusOnOldVersions",
            &SROptions::CheckATTStatusOnOldVersions),
        act("Misc", "Crash Game", 100, "CrashGame", &SROptions::CrashGame),
        act("", "Flash Sale Refresh Purchase Limit", 6, "FlashSaleRefreshPurchaseLimit",
            &SROptions::FlashSaleRefreshPurchaseLimit),
        act("Debug", "", 0, "SaveLogs", &SROptions::SaveLogs),
    };
}

}  // namespace tandix
