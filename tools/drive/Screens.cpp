#include "drive/Screens.h"

#include "ads/AdvertisementController.h"
#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "drive/Command.h"
#include "drive/Observe.h"
#include "local/sdk/HouseAdScreen.h"
#include "local/sdk/SystemDialog.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// Long enough for a screen's entrance.
constexpr float SettleSeconds = 1.5f;

void ReopenMenu(Driver& driver) {
    if (auto* ads = AdvertisementController::Instance()) ads->StopShowAppResumeRoutine();
    for (HouseAdScreen* ad : Scenes::PersistentRoot().FindAllInChildren<HouseAdScreen>()) ad->Close();
    if (!ControllerManager::Instance() || IsSceneShown("StarterScene")) driver.Do("until scene MenuScene");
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

    ReopenMenu(driver);
    if (screen->second.stage == Stage::Level) {
        driver.Do("give lives 5");
        driver.Do("play");
    }
    Scenes::Root().AddChild("SampleScreen");  // a mark for `home`
    screen->second.open(driver);
    driver.Wait(SettleSeconds);
});

}  // namespace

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

}  // namespace tandix
