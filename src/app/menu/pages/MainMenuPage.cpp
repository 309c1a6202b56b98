/*
 * Lays out the home page and decides what a tap on it leads to. A tap on Play goes through a
 * chain: refuse, resume a saved level, or offer the boosters for a new one. Each way into a level
 * first writes the kind of level into the shared session data, then opens the scene, then sends
 * the level start event. The back key is polled once a frame and ends in a popup that asks before
 * quitting.
 */
#include "app/menu/pages/MainMenuPage.h"

#include <cmath>

#include "core/ControllerManager.h"
#include "core/events/EventSystemController.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "core/util/GameConstants.h"
#include "economy/lives/LifeController.h"
#include "level_ui/boosters/PreLevelPowerUpPopup.h"
#include "liveops/quests/CollectStarQuestUI.h"
#include "liveops/quests/ReachLevelQuestUI.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Input.h"
#include "platform/tween/Animator.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "player/snapshot/Progress.h"
#include "player/snapshot/SaveProgressController.h"
#include "ui/generic/GenericConfirmPopup.h"
#include "ui/generic/MessagePopup.h"
#include "ui/menu/MenuUI.h"
#include "ui/menu/SideColumns.h"
#include "ui/menu/pages/LevelCounterUI.h"
#include "ui/menu/pages/MenuScenery.h"
#include "ui/popup/LifePopupArgs.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// At its heartbeat's height it still keeps clear of the pulsing chests at its sides.
constexpr Vec2 PlayButtonSize{580, 210};
// The level ring's height is derived from this and the button's height: 96 + 210 * 1.06 + 8 =
// 326.6. A change here moves the ring along with the button.
constexpr float PlayButtonLift = 96;
/// The level ring stands clear of the Play button at the top of its heartbeat: its fill starts at the bottom.
constexpr float LevelCounterLift = PlayButtonLift + PlayButtonSize.y * 1.06f + 8;
/// How far the quests' chests, caption included, sit above the page's bottom, and how tall they are.
constexpr float ChestLift = 60, ChestHeight = 276;
/// The side buttons' room: under the top bar and above the chests in the bottom corners.
constexpr Insets SideColumnsMargin{18, 24, 18, ChestLift + ChestHeight + 24};

ButtonUi MakePlayButton() {
    PanelStyle plate = Theme::Primary.Plate(84, 22);
    plate.outline = 6;
    const ButtonUi button = Button("Play").FontSize(116).Shine();
    button->SetStyle(plate);
    button.Size(PlayButtonSize.x, PlayButtonSize.y).Padding(plate.padding).Named("play");
    return button.With(Sparkles());
}

/// Two heartbeats and a rest.
Animator& AddPlayButtonAnimator(Widget& button) {
    // The pose holds a reference to the button, so it must not run after the button is gone; the
    // animator sits on the button's own node.
    const auto pose = [&button](float progress) {
        // The first half of the loop runs through one full sine wave, and squaring it turns the
        // wave into two equal bumps. Progress 0.125 and 0.375 give a sine of 1 and -1, both a
        // scale of 1.06. From 0.5 on the clamp holds the sine at the end of its wave, so the scale
        // rests at 1.
        const float beat = std::sin(2 * Pi * Clamp01(progress * 2));
        button.SetScale(1 + 0.06f * beat * beat);
    };
    return button.GetNode().Add<Animator>().AddState("PlayButtonAnim", {.duration = 2.2f, .pose = pose, .loops = true});
}

// Returns nothing when no progress is stored, when loading yields none, when it has no items, or
// when it doesn't suit the player's level and the server's time.
std::optional<Progress> LoadUsableProgress() {
    const SaveProgressController& saves = *Controllers().SaveProgressController;
    if (!saves.IsProgressDataExistInLocal()) return {};
    const std::optional<Progress> progress = saves.LoadProgressDataFromLocal();
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    // The order matters: the progress is looked into only once it is known to have loaded.
    const bool isUsable = progress && !progress->ProgressItems.empty() &&
                          progress->IsUsable(Controllers().UserController->GetUserLevel(), now);
    return isUsable ? progress : std::nullopt;
}

// The session is filled before the scene is asked for, so that the new scene finds the right kind
// of level. A daily challenge picked earlier is cleared, or it would linger in the session.
// Scavenger levels have a scene of their own; the other types share the gameplay scene.
void OpenLevel(LevelType type, bool isEventLevel) {
    SessionDataController& session = *Controllers().SessionDataController;
    session.SelectedDailyChallenge = {};
    session.LevelType = type;
    session.IsEventLevel = isEventLevel;
    const char* scene = type == LevelType::Scavenger ? GameConstants::ScavengerScene : GameConstants::GameplayScene;
    Controllers().SceneLoadingController->OpenScene(scene, true);
}

void AnnounceLevelStart() {
    Controllers().EventSystemController->SendEvent(LevelStartedEvent());
}

}  // namespace

void MainMenuPage::BuildLayout() {
    Add(View<MenuScenery>().Cover());

    // The ornament starts hidden. Its picture and the stack around it are bound separately, so one
    // can be shown or changed while the other is scaled.
    const Ui ornament = Stack({Picture("").Size(170, 170).Hidden().Bind(PlayDecoration)})
                            .Size(170, 170)
                            .At(Anchor::TopLeft, -10, 56)
                            .Rotation(-14)
                            .NoInput()
                            .Bind(PlayScaler);
    const ButtonUi play =
        MakePlayButton().OnTap(this, &MainMenuPage::OnPlayButtonClicked).With(ornament).Bind(PlayButton);
    PlayButtonAnimator = AddPlayButtonAnimator(*play.Get());
    const UiList content = {
        Picture(Icon::Logo).Width(560).At(Anchor::Top, 0, -6).Bob(),
        View<SideColumns>(LeftContainer, RightContainer).Cover(SideColumnsMargin),
        View<LevelCounterUI>()
            .At(Anchor::Bottom, 0, LevelCounterLift)
            .Pivot(Anchor::Bottom)
            .Named("level-counter")
            .Bind(LevelCounter),
        Stack({play.At(Anchor::Bottom, 0, PlayButtonLift)}).Fill().Bind(PlayArea),
        // The quests' chests flank the Play button.
        View<ReachLevelQuestUI>().At(Anchor::BottomLeft, 8, ChestLift),
        View<CollectStarQuestUI>().At(Anchor::BottomRight, -8, ChestLift),
    };
    Add(Stack(content).Fill());
}

void MainMenuPage::OnCreate() {
    // After the frame's update, so that a page or a field that takes the key for itself (a chat's typing) comes first.
    Application::Frame().OnAfterUpdate.Add(this, &MainMenuPage::PollBackKey);
}

// The main page asks on behalf of the whole strip, whichever page is in sight; the lives page lies over the strip and
// takes the key for itself.
void MainMenuPage::PollBackKey() {
    // A popup on screen keeps the key from reaching this page, so a second press can't stack
    // another quit question on the first.
    if (!Input::WasPressed(Key::Back) || Popups().IsPopupActive()) return;
    if (MenuUI->CurrentMenuPage() == MenuPages::LifeMenu) return;
    if (Controllers().SceneLoadingController->IsChangingScene()) return;
    // Captures nothing, so the popup may call it whatever has become of the page.
    const auto quit = [] {
        CrashlyticsLog("Application quit");
        Application::Quit();
    };
    Popups().ShowGenericConfirmPopup({.Header = "Exit Application?", .ConfirmText = "Confirm", .OnConfirm = quit});
}

// A finger that lets go over a button while the strip is being dragged doesn't count as a tap.
bool MainMenuPage::AcceptsTaps() const {
    return IsInteractable() && !MenuUI->IsDraging();
}

// The click sounds even when play is then refused. Refusal comes before the saved progress is
// looked at, so a player without lives can't resume a level either, and the progress stays stored.
void MainMenuPage::OnPlayButtonClicked() {
    if (!AcceptsTaps()) return;
    PlayClickButtonAudio();
    if (RefusePlay()) return;
    if (const auto progress = LoadUsableProgress()) return ResumeLevel(*progress);

    PreLevelPowerUpPopupArgs args;
    args.Level = Controllers().UserController->GetUserLevel();
    args.ShowCloseButton = true;
    args.ShowPreLevelPowerUpLocation = ShowPreLevelPowerUpLocations::MainMenu;
    // The level opens from the popup's callback, not from the tap itself, so closing the popup
    // leaves the session untouched.
    args.OnPlayButtonClicked = [] {
        OpenNormalLevel();
        AnnounceLevelStart();
    };
    Popups().ShowPreLevelPowerUpPopup(std::move(args));
}

bool MainMenuPage::RefusePlay() const {
    // Asked before the lives, so a player who has finished every level hears about that instead of
    // being sent to the lives popup.
    if (Controllers().UserController->IsUserCompleteAllLevels()) {
        Popups().ShowMessagePopup({.Message = "New Levels Coming Soon!"});
        return true;
    }
    if (!Controllers().LifeController->IsLifeEmpty()) return false;
    Popups().ShowLifePopup({.ShowLifePopupLocation = ShowLifePopupLocations::StartGame, .MenuUI = MenuUI});
    return true;
}

void MainMenuPage::OpenNormalLevel() {
    OpenLevel(LevelType::Normal, false);
}

// A saga map level saved before its event ended can't go on. Its progress is deleted, so that it
// isn't offered again, and the normal level opens in its place. Otherwise the saved type and saga
// map origin go into the session, and the stored progress is left where it is.
void MainMenuPage::ResumeLevel(const Progress& progress) {
    if (progress.FromSagaMap && !Controllers().SagaMapEventController->IsEventActive()) {
        Controllers().SaveProgressController->DeleteProgressDataFromLocal();
        OpenNormalLevel();
    } else {
        OpenLevel(progress.LevelType, progress.FromSagaMap);
    }
    AnnounceLevelStart();
}

void MainMenuPage::OnStoreButtonClicked() {
    PlayClickButtonAudio();
    MenuUI->SetCurrentMenuPage(MenuPages::StoreMenu);
}

void MainMenuPage::OnSettingButtonClicked() {
    // Settings and profile also need the strip's dragging to be switched on; the Play button asks
    // only for AcceptsTaps.
    if (!AcceptsTaps() || !MenuUI->IsDragActive) return;
    PlayClickButtonAudio();
    Popups().ShowSettingsPopup();
}

void MainMenuPage::OnProfileButtonClicked() {
    if (!AcceptsTaps() || !MenuUI->IsDragActive) return;
    PlayClickButtonAudio();
    Popups().ShowProfilePopup();
}

}  // namespace tandix
