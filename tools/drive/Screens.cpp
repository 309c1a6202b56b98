#include "drive/Screens.h"

#include "ads/AdvertisementController.h"
#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "core/util/GameConstants.h"
#include "drive/Command.h"
#include "drive/Observe.h"
#include "local/backend/LocalBackend.h"
#include "local/sdk/HouseAdScreen.h"
#include "local/sdk/SystemDialog.h"
#include "platform/device/Device.h"
#include "platform/json/Json.h"
#include "platform/net/Http.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Scenes.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "player/record/User.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// Long enough for a screen's entrance.
constexpr float SettleSeconds = 1.5f;
/// A sync that has begun is let finish, so that its answer is not merged into the record put back. A new player is
/// given as long to sign in, so that the record noted has its account.
constexpr float ServicePatienceSeconds = 10;

/// The player as they were before the samples, while samples are showing.
struct PlayerBeforeSamples {
    bool isTaken = false;
    bool isOpening = false;  // while `open` runs the commands that lead to its sample, which leave it showing
    json::Value store;
    std::string userId;
    json::Value backendDocuments;
};

/// The record in memory without what only tells the backend what changed, which a sync clears by itself.
json::Value PlayersValues() {
    json::Value values = json::ToValue(Controllers().UserController->GetCurrentUser());
    std::vector<std::string> bookkeeping = {"SyncFlagEnumList"};
    for (const auto& [key, value] : values.Members()) {
        if (key.ends_with("Delta")) bookkeeping.push_back(key);
    }
    for (const std::string& key : bookkeeping) values.Remove(key);
    return values;
}

void WaitAWhileFor(Driver& driver, const std::function<bool()>& condition) {
    for (float waited = 0; !condition() && waited < ServicePatienceSeconds; waited += Driver::FrameSeconds) {
        driver.StepFrames();
    }
}

void LetSyncFinish(Driver& driver) {
    WaitAWhileFor(driver, [] { return !Controllers().SyncController->IsSyncInProgress; });
    Http::WaitForLoopback();
}

void TakePlayerBeforeSamples(Driver& driver) {
    PlayerBeforeSamples& before = Global<PlayerBeforeSamples>();
    driver.WaitUntil("the player's record", [] {
        return ControllerManager::Instance() && Controllers().UserController->IsUserDataLoaded &&
               Scenes::ActiveName() != GameConstants::StarterScene;
    });
    WaitAWhileFor(driver, [] { return !Device::IsOnline() || !Controllers().UserController->Token.empty(); });
    LetSyncFinish(driver);
    Controllers().UserController->SaveNow();
    before.store = Prefs::Snapshot();
    before.userId = Controllers().UserController->GetUserId();
    auto* server = FindGlobal<backend::LocalBackend>();
    before.backendDocuments = server && !before.userId.empty() ? server->SavePlayer(before.userId) : json::Value();
    before.isTaken = true;
}

void RestoreStore(const json::Value& store) {
    for (const std::string& key : Prefs::Keys()) {
        if (!store.Has(key)) Prefs::DeleteKey(key);
    }
    for (const auto& [key, value] : store.Members()) {
        if (value.IsInt()) {
            Prefs::SetInt(key, value.AsInt());
        } else if (value.IsNumber()) {
            Prefs::SetFloat(key, value.AsFloat());
        } else {
            Prefs::SetString(key, value.AsText());
        }
    }
}

void ReopenMenu(Driver& driver) {
    if (auto* ads = AdvertisementController::Instance()) ads->StopShowAppResumeRoutine();
    for (HouseAdScreen* ad : Scenes::PersistentRoot().FindAllInChildren<HouseAdScreen>()) ad->Close();
    if (!ControllerManager::Instance() || IsSceneShown("StarterScene")) driver.Do("until scene MenuScene");
    // What the backend holds that the device does not, such as the team an earlier sample joined, arrives now rather
    // than with a later sync in the middle of the sample, where it would open the menu anew under it.
    if (Device::IsOnline() && !Controllers().UserController->Token.empty()) {
        Controllers().SyncController->SyncNow();
        LetSyncFinish(driver);
    }
    driver.WaitUntil("the scene", [] { return !Controllers().SceneLoadingController->IsChangingScene(); });
    Controllers().SceneLoadingController->LastMenuPage = MenuPages::MainMenu;
    Controllers().SceneLoadingController->OpenScene("MenuScene", false);
    driver.Do("until scene MenuScene");
    driver.Wait(SettleSeconds);
    Controllers().PopupController->HideTutorialMaskView();
    Controllers().PopupController->ClearPopupQueueAndStack();
    Controllers().PopupController->CloseActivePopupImmediate();
    for (SystemDialog* dialog : Scenes::PersistentRoot().FindAllInChildren<SystemDialog>()) dialog->Close();
    driver.StepFrames();
}

const Command ScreensCommand("screens", [](Driver&, Arguments&, json::Value& answer) {
    json::Value names = json::Value::Array();
    for (const auto& [name, entry] : Screens::All()) names.Add(name);
    answer.Set("screens", names);
});

const Command OpenCommand("open", [](Driver& driver, Arguments& arguments, json::Value&) {
    const std::string name = arguments.Rest();
    const auto screen = Screens::All().find(name);
    if (screen == Screens::All().end()) throw DriverError("there is no screen " + name);

    // Each sample starts from the player's own record.
    LeaveSample(driver, false);
    TakePlayerBeforeSamples(driver);
    PlayerBeforeSamples& before = Global<PlayerBeforeSamples>();
    before.isOpening = true;
    struct Opening {
        bool& flag;
        ~Opening() { flag = false; }
    } const opening{before.isOpening};

    ReopenMenu(driver);
    if (screen->second.stage == Stage::Level) {
        driver.Do("give lives 5");
        driver.Do("play");
    }
    const json::Value valuesBefore = PlayersValues();
    Scenes::Root().AddChild("SampleScreen");  // a mark for `home`
    screen->second.open(driver);
    // A screen shown with the player's own record is no sample: what is done in it lasts.
    const bool isSample = screen->second.stage == Stage::Level || PlayersValues() != valuesBefore;
    driver.Wait(SettleSeconds);
    if (!isSample) before.isTaken = false;
});

const QuitHook LeaveSampleOnQuit([](Driver& driver) { LeaveSample(driver, false); });

}  // namespace

void LeaveSample(Driver& driver, bool reopenMenu) {
    PlayerBeforeSamples& before = Global<PlayerBeforeSamples>();
    if (!before.isTaken || before.isOpening) return;
    before.isTaken = false;

    LetSyncFinish(driver);
    auto* server = FindGlobal<backend::LocalBackend>();
    if (server && !before.userId.empty()) server->RestorePlayer(before.userId, before.backendDocuments);
    RestoreStore(before.store);
    Controllers().UserController->LoadUserDataFromLocal();
    if (reopenMenu) ReopenMenu(driver);
}

Screens::Screens(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) All().emplace(entry.name, entry);
}

std::map<std::string, Screens::Entry>& Screens::All() {
    static std::map<std::string, Entry> all;
    return all;
}

Canvas& CanvasOnGround(int layer) {
    Canvas& canvas = *Canvas::Create(Scenes::Root(), layer);
    canvas.Add(Ground());
    return canvas;
}

void SkipLeaderboardNamePrompt() {
    Controllers().SessionDataController->ShouldLeaderboardNicknamePopupShow = false;
}

}  // namespace tandix
