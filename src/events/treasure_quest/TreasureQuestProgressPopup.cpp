/*
 * Plays the race's main screen: a staircase of stones in the sea, where the player and a thinning
 * crowd jump up a step or fall in after a level. BuildLayout makes the fixed frame; ArrangePopup
 * copies the arguments into the members, builds the stage, sets up the tutorial and lets
 * UpdatePopup pick the scene. SetParticipantsPosition puts the avatars at their start and sets
 * _fallGuysStartingIndex, which MoveToNextStep needs for its timed jumps and falls. The scenes are
 * coroutines and unscaled tweens that run side by side, so their waits have to fit each other.
 */
#include "events/treasure_quest/TreasureQuestProgressPopup.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "events/treasure_quest/TreasureQuestEventFtue.h"
#include "events/treasure_quest/TreasureQuestPopupArgs.h"
#include "events/treasure_quest/TreasureQuestStampEffect.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "events/treasure_quest/TreasureQuestUserAvatar.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/WallClock.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// The tuning of the jumps and falls, in seconds and units.
struct ProgressViewConfigs {
    float InitialScaleDown = 0.85f;
    // JumpAnimation starts the leap, the lean and the stretch when this squash ends, so a longer
    // squash delays the whole jump.
    float InitialScaleDownDuration = 0.12f;
    float InitialRotaion = 14;  // degrees of lean
    float InitialRotaionDuration = 0.2f;
    float DefaultRotaionDuration = 0.15f;
    float ScaleUp = 1.18f;
    float ScaleUpDuration = 0.22f;
    float DefaultScaleDuration = 0.15f;
    float JumpPower = 110;
    // FallGuyAnimation hangs its splash and sinking on this time too. The sinking begins 0.1 s
    // before the leap ends, so the value has to stay above 0.1.
    float JumpDuration = 0.45f;
    float ShakeStrength = 8;
    float ShakeDurationDuration = 0.25f;
    float FallGuysRotationMin = -40, FallGuysRotationMax = 40;
};
constexpr ProgressViewConfigs Config;

// Places on the stage count from its middle with y upwards, so it reaches from -500 to 500 across
// and from -560 to 560 in height.
constexpr float StageWidth = 1000, StageHeight = 1120;
constexpr float AvatarSize = 66, UserSize = 104;
// Ordered from the start at the bottom to the top stone. StonePosition relies on the last entry
// being the top.
constexpr Vec2 Stones[TreasureQuestProgressPopup::StoneCount] = {
    {-270, -470}, {90, -405}, {330, -310}, {70, -210}, {-260, -115}, {-150, -5}, {170, 90}, {350, 200}, {20, 350}};
// Two splash points in the sea beside each stone, from its middle.
constexpr Vec2 FallOffsets[] = {{-165, -60}, {165, -70}};

PanelStyle Stone(bool isTop) {
    PanelStyle style = isTop ? Theme::Yellow.Plate(60, 18) : Theme::Grey.Plate(60, 18);
    style.shadow = 14;
    return style;
}

Ui Sea() {
    PanelStyle sea = PanelStyle::Flat(Gradient(0x5FD4F5, 0x1552B8), 70);
    sea.border = 10;
    sea.borderColor = {Color::Hex(0xFFEFCF), Color::Hex(0xDDB47C)};
    sea.outlineColor = Theme::Ink;
    sea.outline = 4;
    sea.sunken = 0.5f;
    UiList waves;
    // The waves are scattered by plain arithmetic, so the sea looks the same each time. Wave 3
    // lands at x = -420 + 315 + 40 = -65 and y = -500 + 375 + 69 = -56.
    for (int i = 0; i < 9; ++i) {
        const float x = -420 + 105.0f * i + (i % 2) * 40;
        const float y = -500 + 125.0f * (i % 5) + (i * 53) % 90;
        waves.push_back(
            Label("〰", Theme::Small).FontSize(54).Colored(Color::White().WithAlpha(0.45f)).Pin(Anchor::Center, x, y));
    }
    constexpr struct {
        const char* picture;
        float x, y, size;
    } life[] = {{"🐠", -380, -250, 80}, {"🐚", 380, -480, 70}, {"🪸", -400, 300, 110}, {"🐟", 360, 80, 70},
                {"🪨", 400, 420, 90},   {"🐙", -60, -500, 80}, {"🏝️", -350, 470, 130}};
    for (const auto& thing : life)
        waves.push_back(Picture(thing.picture).Size(thing.size).Alpha(0.85f).Pin(Anchor::Center, thing.x, thing.y));
    return Stack({Panel(sea).Size(StageWidth, StageHeight), Stack(waves).Size(StageWidth, StageHeight).NoInput()});
}

}  // namespace

// Stone 0 is the start and no step, hence one step fewer than there are stones. The lower bound of
// 1 makes sure that a start and a top exist, as ArrangePopup reads _stones[1].
int TreasureQuestProgressPopup::Steps() const {
    return std::clamp(_totalLevels, 1, StoneCount - 1);
}

void TreasureQuestProgressPopup::BuildLayout() {
    const Ui top =
        Card({Banner("Treasure Quest", Theme::Blue),
              Row({Card(Theme::Purple, {View<TreasureQuestStampEffect>(230).Pin(Anchor::Center).Bind(_streakEffect),
                                        Picture("🪜").Size(64), Label(Theme::Amount).SingleLine().Bind(_streak)})
                       .Horizontal(),
                   Card(Theme::Blue, {View<TreasureQuestStampEffect>(230).Pin(Anchor::Center).Bind(_participantsEffect),
                                      Picture("👥").Size(64), Label(Theme::Amount).SingleLine().Bind(_participantsText),
                                      View<TreasureQuestFloaterButton>(FloaterViewReason::Players,
                                                                       FloaterNotchPosition::InvertCenter)
                                          .At(Anchor::TopRight, 26, 26)
                                          .Bind(_playersTip)})
                       .Horizontal()
                       .Bind(_participantsCard),
                   Card(Theme::Orange,
                        {Picture(Icon::Coin).Size(64), Label(Theme::Amount).Bind(_grandPrice),
                         View<TreasureQuestFloaterButton>(FloaterViewReason::Reward, FloaterNotchPosition::InvertCenter)
                             .At(Anchor::TopRight, 26, 26)
                             .Bind(_rewardTip)})
                       .Horizontal()
                       .Bind(_grandPrizeCard)})
                  .Gap(16),
              Pill({Picture(Icon::Clock).Size(56), Label(Theme::Small).FontSize(36).SingleLine().Bind(_timerWord),
                    Label(Theme::Small).FontSize(40).SingleLine().Bind(_timer)})
                  .Bind(_timerPill)})
            .Width(980)
            .Bind(_topPanel);
    // Two continue buttons with the same text and handler share the row.
    // SetTapToContinueButtonState shows at most one of them.
    const Ui buttons = Row({IconButton(Icon::Info)
                                .Size(120)
                                .Named("info")
                                .OnTap(this, &TreasureQuestProgressPopup::OnInfoButtonClicked)
                                .Bind(_infoButton),
                            Button("Tap to continue")
                                .Named("continue")
                                .OnTap(this, &TreasureQuestProgressPopup::OnCloseButtonClicked)
                                .Bind(_tapToContinue),
                            Button("Tap to continue")
                                .Named("continue")
                                .Hidden()
                                .OnTap(this, &TreasureQuestProgressPopup::OnCloseButtonClicked)
                                .Bind(_tapToContinueReward)})
                           .Gap(30)
                           .Bind(_buttons);
    Add(Ground());
    // The stage stays empty here, because the number of stones follows from the arguments;
    // BuildStage fills it later.
    Add(Column({top, Stack({Stack().Size(StageWidth, StageHeight).Bind(_stage)}).Grow(), buttons})
            .Gap(10)
            .Padding({20, 30, 20, 40})
            .Fill());
    Add(Stack().Fill().NoInput().Bind(_confettiHolder));
    Add(View<TreasureQuestEventFloater>().Pin(Anchor::Center).NoInput().Bind(_floater));
    // Setup is handed the card and the floater through their handles, so it comes after the Add
    // calls that put them on the screen.
    _playersTip->Setup(_participantsCard, _floater);
    _rewardTip->Setup(_grandPrizeCard, _floater);
    Add(CloseButton()
            .At(Anchor::TopRight, -16, -16)
            .OnTap(this, &TreasureQuestProgressPopup::OnCloseButtonClicked)
            .Bind(_closeButton));
}

// Fills the stage from back to front: sea, stones, avatars, fail card. Index i in _stones is step
// i, so the lists have to be empty beforehand. With 5 steps it makes six stones: GO, 1 to 4, and
// the chest's.
void TreasureQuestProgressPopup::BuildStage(int steps) {
    _stage->Add(Sea());
    _stoneLayer = _stage->Add(Stack().Size(StageWidth, StageHeight).NoInput());
    for (int i = 0; i <= steps; ++i) {
        const bool isTop = i == steps;
        const Vec2 at = StonePosition(i);
        UiList parts = {Panel(Stone(isTop)).Size(isTop ? 300 : 230, isTop ? 96 : 78)};
        if (isTop) {
            parts.push_back(Picture(Icon::Chest).Size(150).Pin(Anchor::Center, 70, 90).Bind(_rewardObject));
            parts.push_back(Label("🚩", Theme::Small).FontSize(90).Pin(Anchor::Center, -90, 85));
        } else {
            parts.push_back(
                Label(i == 0 ? "GO" : std::to_string(i), Theme::Small).FontSize(38).Pin(Anchor::Center, 0, -4));
        }
        _stones.push_back(_stoneLayer->Add(Stack(parts).Pin(Anchor::Center, at.x, at.y)));
    }
    _crowdLayer = _stage->Add(Stack().Size(StageWidth, StageHeight).NoInput());
    // The crowd starts hidden, and SetParticipantsPosition shows those still in the race. The
    // player's avatar joins the layer after them, so it is drawn in front.
    for (int i = 0; i < CrowdSize; ++i)
        _avatars.push_back(static_cast<TreasureQuestUserAvatar*>(
            _crowdLayer->Add(View<TreasureQuestUserAvatar>(false, AvatarSize).Pin(Anchor::Center).Hidden())));
    _userAvatar = static_cast<TreasureQuestUserAvatar*>(
        _crowdLayer->Add(View<TreasureQuestUserAvatar>(true, UserSize).Pin(Anchor::Center)));
    const Ui card = Card(Theme::Red, {Picture("💦").Size(130), Label("You fell in!", Theme::Title),
                                      Label(Theme::Small.Sized(44)).Bind(_failText)})
                        .Width(760)
                        .Pin(Anchor::Center, 0, -290);
    _stage->Add(Stack({Panel(PanelStyle::Flat(Color::Hex(0x101040, 0.45f), 70)).Size(StageWidth, StageHeight), card})
                    .Size(StageWidth, StageHeight)
                    .NoInput()
                    .Hidden()
                    .Bind(_failedView));
}

Vec2 TreasureQuestProgressPopup::StonePosition(int index) const {
    // With fewer steps than stones, the top stays the top.
    const int steps = Steps();
    // With 5 steps, indices 0 to 4 take the first five stones and 5 takes the last, which leaves
    // the three between unused. A negative index ends at stone 0.
    const int slot = index >= steps ? StoneCount - 1 : std::clamp(index, 0, StoneCount - 1);
    return Stones[slot];
}

Vec2 TreasureQuestProgressPopup::CrowdPlace(int step, int avatar) const {
    // Three loose rows behind the player, the back row highest.
    const int row = avatar / 8, column = avatar % 8;
    // Eight avatars stand 27 units apart around the stone's middle, and the odd row is shifted by
    // 13 to fill the gaps. Avatar 10 is in row 1, column 2: x = -1.5 * 27 + 13 = -27.5, y = 78 +
    // 20 = 98.
    const float x = (static_cast<float>(column) - 3.5f) * 27 + (row % 2) * 13;
    const float y = 78 + static_cast<float>(2 - row) * 20;
    return StonePosition(step) + Vec2(x, y);
}

Vec2 TreasureQuestProgressPopup::GetFallPoint(int step) {
    // Never the same point twice in a row at one stone.
    const int slot = std::clamp(step, 0, StoneCount - 1);
    int index = Random::Range(0, 2);
    // With two points this makes them alternate: a drawn 0 after a 0 becomes 1, and a drawn 1
    // after a 1 becomes 0. Avatars falling one after the other from one stone thus go to opposite
    // sides.
    if (index == _lastFallPoint[slot]) index = _lastFallPoint[slot] == 0 ? 1 : index - 1;
    _lastFallPoint[slot] = index;
    // In the sea, whichever stone the fall is from.
    const Vec2 point = StonePosition(step) + FallOffsets[index];
    // Keeps the point 90 units inside the left, right and lower edges. From the stone at x = 330
    // the right point would be 495 and is pulled back to 410; the start's left point at y = -530
    // is raised to -470.
    return {std::clamp(point.x, -StageWidth / 2 + 90, StageWidth / 2 - 90), std::max(point.y, -StageHeight / 2 + 90)};
}

// Looks at the way from the stone before to this one. Equal x counts as right, and so does step 0,
// whose predecessor is clamped to stone 0 itself.
bool TreasureQuestProgressPopup::LeansRight(int step) const {
    return StonePosition(step).x >= StonePosition(step - 1).x;
}

void TreasureQuestProgressPopup::ArrangePopup() {
    const auto& args = Args<TreasureQuestProgressPopupArgs>();
    _state = args.PopupState;
    _streakCount = args.Streak;
    _totalLevels = args.TotalLevels;
    _participants = args.Participants;
    // Steps() reads _totalLevels, so that member has to be set by now. The avatars, stones and
    // chest used further down exist only after this call.
    BuildStage(Steps());
    _userAvatar->Initialize();
    for (TreasureQuestUserAvatar* avatar : _avatars) avatar->Initialize();

    // After a win the counters start from old numbers, and AnimateInText brings in the new ones.
    // With a streak of 3 out of 7 the first card shows "2 / 7" at first, and the participants
    // count up from 0.
    const bool isAfterWin =
        _state == TreaseQuestJoinedPopupState::LevelComplete || _state == TreaseQuestJoinedPopupState::Reward;
    _streak->SetText(fmt::format("{} / {}", isAfterWin ? _streakCount - 1 : _streakCount, _totalLevels));
    _participantsText->SetText(isAfterWin ? std::string("0") : std::to_string(_participants));
    _grandPrice->SetText(args.Reward);
    // The time is the run's, the cool-down's after a loss, and at the top nobody's.
    _timerWord->SetText(_state == TreaseQuestJoinedPopupState::LevelFail ? "Next race in" : "Race ends in");
    // At the top the race waits for the claim, which has no end: its pill would only count zero.
    _timerPill->SetVisible(_state != TreaseQuestJoinedPopupState::Reward);
    _streakEffect->SetEffectsState(false);
    _participantsEffect->SetEffectsState(false);
    for (ButtonWidget* button : {_closeButton.Get(), _infoButton.Get()}) {
        button->SetInteractable(true);
        button->SetScale(1);
    }
    SetTapToContinueButtonState(false, _state);
    // The tutorial, the first time the race shows its start; any later scene marks it done unseen.
    _eventFTUE = static_cast<TreasureQuestEventFtue*>(
        Add(View<TreasureQuestEventFtue>(
                std::vector<Handle<Widget>>{_stones.front(), _stones[1], _rewardObject}, _floater,
                std::vector<Handle<Widget>>{_closeButton, _infoButton, _buttons, _playersTip, _rewardTip})
                .Cover()));
    // The tutorial was just added over the whole popup, so the floater moves to the last place
    // among the children to be drawn above it. The count includes the floater itself, hence the
    // minus one.
    _floater->GetNode().SetSiblingIndex(static_cast<int>(GetNode().Children().size()) - 1);
    _floater->ParticipantsShown = args.Participants;
    // The state machine's prize comes first; the one from the arguments serves when that is zero
    // or less.
    const int prize = EventManager::DoFireGetTreasureQuestSateMachineDataEvent().Reward;
    _eventFTUE->Initialize(prize > 0 ? prize : args.Reward, this, IsTutorialCompleteState(_state),
                           {this, &TreasureQuestProgressPopup::OnTutorialComplete});
    // Until the tutorial is done the continue button has no size, and OnTutorialComplete gives it
    // back.
    SetTapToContinueSize(TreasureQuestEventFtue::IsFTUEComplete() ? 1 : 0);
    // Its places are found on the screen, so it starts as soon as the popup stands in its place.
    _tutorialStart = Run([](TreasureQuestProgressPopup* self) -> Task {
        // The popup comes in as a parameter, not as a capture: parameters live in the coroutine's
        // frame, while the captures of this temporary lambda would be gone after the statement,
        // before the wait is over.
        co_await Until([self] { return self->IsFullyShown(); });
        self->_eventFTUE->PlayFtue();
    }(this));
    UpdatePopup(_state);
    StartTimer(args.Time);
}

bool TreasureQuestProgressPopup::IsTutorialCompleteState(TreaseQuestJoinedPopupState state) {
    using enum TreaseQuestJoinedPopupState;
    return state == LevelComplete || state == LevelFail || state == Reward;
}

// Sets both buttons alike, whichever is showing. Size and visibility are thus separate switches:
// the tutorial and MoveToNextStep work with the size, SetTapToContinueButtonState with the
// visibility.
void TreasureQuestProgressPopup::SetTapToContinueSize(float scale) {
    _tapToContinue->SetScale(scale);
    _tapToContinueReward->SetScale(scale);
}

// In the Reward state neither button shows, because OpenRewardLater moves on without a tap.
// Otherwise move selects the second button, used once the jump scene is over, instead of the
// first.
void TreasureQuestProgressPopup::SetTapToContinueButtonState(bool move, TreaseQuestJoinedPopupState state) {
    const bool none = state == TreaseQuestJoinedPopupState::Reward;
    _tapToContinue->SetVisible(!none && !move);
    _tapToContinueReward->SetVisible(!none && move);
}

void TreasureQuestProgressPopup::OnTutorialComplete() {
    SetTapToContinueSize(1);
}

// Makes the chest transparent without touching its visibility. It stays so until
// TutorialRewardDeactivated is called, so the two calls belong together.
void TreasureQuestProgressPopup::TutorialRewardActived() {
    if (_rewardObject) _rewardObject->SetAlpha(0);
}

void TreasureQuestProgressPopup::TutorialRewardDeactivated() {
    if (_rewardObject) _rewardObject->SetAlpha(1);
}

void TreasureQuestProgressPopup::OnEnable() {
    EventManager::Hub().OnTreasureQuestProgressViewClose +
        Observer(this, &TreasureQuestProgressPopup::OnTreasureQuestClose);
    LiveOpsPopup::OnEnable();
    // The stage's splashes and confetti draw with the popup canvases in camera mode.
    if (ControllerManager::Instance()) Popups().ChangeRenderMode(false);
}

// Undoes OnEnable. The observer is removed with the same object and method it was added with,
// since that pair identifies it.
void TreasureQuestProgressPopup::OnDisable() {
    EventManager::Hub().OnTreasureQuestProgressViewClose -
        Observer(this, &TreasureQuestProgressPopup::OnTreasureQuestClose);
    LiveOpsPopup::OnDisable();
    StopMoveStepsCor();
    // These coroutines keep a plain pointer to the popup across their waits, so they must not
    // resume once it is gone.
    _rewardLater.Stop();
    _failLater.Stop();
    _tutorialStart.Stop();
    // Puts back the render mode changed in OnEnable and hides the info view, unless the registry
    // or its popup controller is already gone.
    if (ControllerManager* registry = ControllerManager::Instance(); registry && registry->PopupController) {
        registry->PopupController->ChangeRenderMode(true);
        registry->PopupController->HideTreasureQuestInfoView();
    }
}

void TreasureQuestProgressPopup::UpdateTimerBarUI(int endTime) {
    if (ControllerManager::Instance()) _timer->SetText(Controllers().TimeController->GetRemaningTimerText(endTime));
}

void TreasureQuestProgressPopup::OnCloseButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup();
    EventManager::DoFireUpdateTreasureQuestButtonEvent();
}

void TreasureQuestProgressPopup::OnInfoButtonClicked() {
    PlayClickButtonAudio();
    EventManager::DoFireShowTreasureQuestInfoViewEvent();
}

// A close asked for through the hub plays no click and does not fire the button update, unlike a
// tap on the close button.
void TreasureQuestProgressPopup::OnTreasureQuestClose() {
    ClosePopup();
}

void TreasureQuestProgressPopup::UpdatePopup(TreaseQuestJoinedPopupState state) {
    using enum TreaseQuestJoinedPopupState;
    switch (state) {
        case Joining:
            SetParticipantsPosition(false, false);
            SetPopupView(true, false);
            break;
        case LevelComplete:
        case Reward:
            // The streak already counts the win, so the avatars are first put one stone lower and
            // MoveToNextStep then takes them up. This call also sets the index of the first
            // remaining avatar, which that coroutine reads, so it has to come first.
            SetParticipantsPosition(true, false);
            StopMoveStepsCor();
            _moveStepsCor = Run(MoveToNextStep(true, state));
            SetPopupView(true, true);
            AnimateInText(0.5f);
            if (state == Reward) {
                _confettiHolder->Add(Confetti().Pin(Anchor::Top));
                _rewardLater = Run(OpenRewardLater());
            }
            break;
        case LevelFail:
            _topPanel->SetVisible(false);
            SetSteps(_streakCount);
            // The top panel is made visible and moved off the screen by SetPopupView without a
            // wait in between, so it does not flash at its resting place before it drops in. The
            // avatars are placed before MoveToNextStep starts, as after a win.
            _failLater = Run([](TreasureQuestProgressPopup* self) -> Task {
                co_await RealSeconds(0.2f);
                self->_topPanel->SetVisible(true);
                self->SetParticipantsPosition(true, true);
                self->StopMoveStepsCor();
                self->_moveStepsCor = self->Run(self->MoveToNextStep(false, TreaseQuestJoinedPopupState::LevelFail));
                self->SetPopupView(false, true);
            }(this));
            break;
        default:
            SetParticipantsPosition(false, false);
            SetPopupView(true, true);
            break;
    }
}

// Runs beside MoveToNextStep. Four real seconds are the time the climb has on screen before the
// panel leaves upwards and the reward view is asked for; a longer climb needs a longer wait here.
Task TreasureQuestProgressPopup::OpenRewardLater() {
    co_await RealSeconds(4);
    _topPanel->GetNode().TweenLocalMoveY(2000, 0.4f).Ease(Ease::InBack).Unscaled();
    ControllerManager* registry = ControllerManager::Instance();
    if (!registry) co_return;
    // The reward popup comes over this one, on the canvases as every other popup has them.
    if (registry->PopupController) registry->PopupController->ChangeRenderMode(true);
    if (registry->TreasureQuest) registry->TreasureQuest->OpenRewardView(false);
}

// Hides the stones already left behind. With from = 3, GO, 1 and 2 disappear and the staircase
// begins at stone 3.
void TreasureQuestProgressPopup::SetSteps(int from) {
    for (int i = 0; i < static_cast<int>(_stones.size()); ++i) _stones[i]->SetVisible(i >= from);
}

void TreasureQuestProgressPopup::SetParticipantsPosition(bool animate, bool levelFailed) {
    // Only a win to be animated starts one stone back. With a streak of 3, a win places everyone
    // on stone 2 to jump to 3, while a loss places them on stone 3, the last one reached.
    const int d = animate && !levelFailed ? 1 : 0;
    const int idx = std::clamp(_streakCount - d, 0, Steps());
    SetSteps(idx);
    // MoveToNextStep aims for the same 62 units above the stone's middle, so the player stands
    // equally high before and after a jump.
    _userAvatar->SetOffset(StonePosition(idx) + Vec2(0, 62));
    // The crowd thins from the front of the list by a fixed number for each step climbed, and the
    // cap keeps the index in range when nobody is left.
    const int hidden = std::min(idx * DecreaseInAvatarPerStep, CrowdSize);
    for (int i = 0; i < CrowdSize; ++i) {
        _avatars[i]->Reset();
        _avatars[i]->SetOffset(CrowdPlace(idx, i));
        _avatars[i]->SetVisible(i >= hidden);
    }
    _fallGuysStartingIndex = hidden;
    // After a fall the field just stands there; otherwise it greets the player with a wave.
    if (levelFailed) {
        UpdateProfileStickers();
    } else {
        AvatarWaveAnimation();
    }
}

void TreasureQuestProgressPopup::UpdateProfileStickers() {
    for (int i = _fallGuysStartingIndex; i < CrowdSize; ++i) _avatars[i]->UpdateStickerAndFrame();
    _userAvatar->UpdateStickerAndFrame();
}

void TreasureQuestProgressPopup::AvatarWaveAnimation() {
    int k = 0;
    // Goes from the last avatar to the first one still in the race, each starting 0.025 s after
    // the one before. The tenth begins to grow after 0.225 s and is back to its size 0.26 s later.
    for (int i = CrowdSize - 1; i >= _fallGuysStartingIndex; --i, ++k) {
        TreasureQuestUserAvatar& avatar = *_avatars[i];
        avatar.UpdateStickerAndFrame();
        Node& profile = avatar.ProfileTransform().GetNode();
        // The lambda runs long after this loop has ended. Its reference is to the avatar widget
        // and not to a loop variable, and the avatar is also passed as the callback's owner.
        profile.TweenScale(1.2f, 0.13f).Ease(Ease::OutSine).Delay(k * 0.025f).Unscaled().OnComplete(&avatar, [&avatar] {
            avatar.ProfileTransform().GetNode().TweenScale(1, 0.13f).Ease(Ease::InSine).Unscaled();
        });
    }
    _userAvatar->UpdateStickerAndFrame();
}

// animatePopup drops the top panel in from above. isInProgress being false means the run is lost,
// and the fail card then follows after 2.5 s, when the fall has had its time on screen.
void TreasureQuestProgressPopup::SetPopupView(bool isInProgress, bool animatePopup) {
    if (animatePopup) {
        _topPanel->SetOffset({0, 2000});
        _topPanel->GetNode().TweenLocalMoveY(0, 0.5f).Ease(Ease::OutBack).Delay(0.1f).Unscaled();
    }
    if (isInProgress) return;
    _failText->SetText(
        fmt::format("You reached step {} of {}.\nJoin again when the cool-down ends!", _streakCount, _totalLevels));
    Run([](Handle<Widget> view) -> Task {
        co_await RealSeconds(2.5f);
        // The card is held by a handle and checked after the wait, because the popup may have
        // closed in the meantime.
        if (!view) co_return;
        // Transparent first, visible second, so that the card fades in instead of flashing up at
        // full strength.
        view->SetAlpha(0);
        view->SetVisible(true);
        view->TweenAlpha(0.96f, 0.2f).Ease(Ease::Linear).Unscaled();
    }(_failedView));
}

void TreasureQuestProgressPopup::SetCloseAndInfoButtons(bool interactable) {
    for (ButtonWidget* button : {_closeButton.Get(), _infoButton.Get()}) button->SetInteractable(interactable);
}

// Plays one step of the race. On a win the player jumps first, the surviving crowd follows and a
// few avatars fall; on a loss the crowd goes on and the player falls with those few. The buttons
// are locked and shrunk for the scene and come back at its end, except before a reward. It expects
// the avatars where SetParticipantsPosition put them.
Task TreasureQuestProgressPopup::MoveToNextStep(bool movingUp, TreaseQuestJoinedPopupState popupState) {
    const bool f = popupState == TreaseQuestJoinedPopupState::LevelFail;
    const int steps = Steps();
    SetCloseAndInfoButtons(false);
    for (ButtonWidget* button :
         {_closeButton.Get(), _infoButton.Get(), _tapToContinue.Get(), _tapToContinueReward.Get()})
        button->SetScale(0);
    _avatarsToDance.clear();
    // The upper bound of the range is exclusive, so one to three avatars fall, or fewer when the
    // crowd is nearly used up. They are the first ones still in the race; those after them jump
    // on.
    const int fallers = std::min(Random::Range(1, 4), CrowdSize - _fallGuysStartingIndex);
    for (int i = _fallGuysStartingIndex; i < _fallGuysStartingIndex + fallers; ++i)
        _avatars[i]->ForceUpdateSticker(TreasureQuestUserAvatar::RandomSticker());
    co_await RealSeconds(f ? 0 : 0.5f);

    // streak is the stone to jump to and stepIndex the one being left. A win with 3 gives 3 and 2.
    // A loss with 3 is moved on by one below to 4 and 3: the crowd goes to stone 4 and the player
    // falls beside 3.
    int streak = std::min(_streakCount, steps);
    int stepIndex = std::clamp(streak - 1, 0, steps);
    if (movingUp) {
        JumpAnimation(*_userAvatar, StonePosition(streak) + Vec2(0, 62), LeansRight(streak));
    } else {
        streak = std::min(streak + 1, steps);
        stepIndex = std::clamp(streak - 1, 0, steps);
    }
    Random::Seed(static_cast<int>(WallClock::NowMilliseconds() % 1000));
    for (int i = 0; i < fallers; ++i) _avatars[i]->SetSticker(TreasureQuestUserAvatar::RandomSticker());
    // On a win this gives the player's jump a head start over the crowd. After a loss there is no
    // such jump to wait for, so the pause is short.
    co_await RealSeconds(f ? 0.1f : 0.4f);

    // The survivors leave one by one and are collected for the dance. The pauses add up over the
    // crowd, so a larger crowd makes the scene longer.
    for (int i = _fallGuysStartingIndex + fallers; i < CrowdSize; ++i) {
        JumpAnimation(*_avatars[i], CrowdPlace(streak, i), LeansRight(streak));
        _avatarsToDance.push_back(_avatars[i]);
        co_await RealSeconds(f ? 0.03f : 0.06f);
    }
    co_await RealSeconds(f ? 0.1f : 0.3f);

    if (!movingUp) FallGuyAnimation(*_userAvatar, stepIndex);
    for (int i = _fallGuysStartingIndex; i < _fallGuysStartingIndex + fallers; ++i) {
        FallGuyAnimation(*_avatars[i], stepIndex);
        co_await RealSeconds(0.05f);
    }
    // The stone the fallers leave gives way under them. The index is capped so that it stays
    // within the stones that were built.
    _stones[std::min<size_t>(stepIndex, _stones.size() - 1)]->GetNode().PunchPosition({0, -14, 0}, 0.6f, 4).Unscaled();
    PlayDanceAnimation(streak, movingUp);
    co_await RealSeconds(1.2f);
    // Before a reward the buttons stay locked and without size, since OpenRewardLater carries the
    // scene on.
    if (popupState == TreaseQuestJoinedPopupState::Reward) co_return;
    SetCloseAndInfoButtons(true);
    co_await RealSeconds(0.8f);
    SetTapToContinueSize(1);
    // Swaps the first continue button for the second. The size was set back just before, as the
    // start of this scene had shrunk both to nothing.
    SetTapToContinueButtonState(true, popupState);
    for (ButtonWidget* button : {_closeButton.Get(), _infoButton.Get()})
        button->GetNode().TweenScale(1, 0.25f).Ease(Ease::OutBack).Unscaled();
}

// The avatar's own node travels while its profile node squashes, leans and stretches, so the
// tweens do not fight over one node. With the configured times the squash lasts until 0.12 s, the
// leap runs from 0.12 to 0.57, the lean from 0.12 to 0.32 and the way back upright to 0.47. The
// shake starts 0.01 s before that and ends at 0.71.
Tween TreasureQuestProgressPopup::JumpAnimation(TreasureQuestUserAvatar& avatar, Vec2 to, bool leanRight) {
    Node& profile = avatar.ProfileTransform().GetNode();
    // A negative angle about z turns clockwise, which is a lean to the right.
    const float lean = leanRight ? -Config.InitialRotaion : Config.InitialRotaion;
    const float up = Config.InitialScaleDownDuration;
    return NewSequence()
        .Append(profile.TweenScale(Config.InitialScaleDown, up).Ease(Ease::OutBack))
        .Insert(up,
                avatar.GetNode().TweenLocalJump({to, 0}, Config.JumpPower, 1, Config.JumpDuration).Ease(Ease::OutQuad))
        .Insert(up, profile.TweenLocalRotate({0, 0, lean}, Config.InitialRotaionDuration).Ease(Ease::Linear))
        .Insert(up, profile.TweenScale(Config.ScaleUp, Config.ScaleUpDuration).Ease(Ease::OutBack))
        .Insert(up + Config.ScaleUpDuration, profile.TweenScale(1, Config.DefaultScaleDuration).Ease(Ease::OutBack))
        .Insert(Config.InitialRotaionDuration + up,
                profile.TweenLocalRotate({0, 0, 0}, Config.DefaultRotaionDuration).Ease(Ease::Linear))
        .Insert(
            Config.InitialRotaionDuration + up + Config.DefaultRotaionDuration - 0.01f,
            profile.ShakeRotation({0, 0, Config.ShakeStrength}, Config.ShakeDurationDuration, 0).Ease(Ease::OutQuad))
        .Unscaled()
        .OnComplete(&avatar, [&avatar] {
            // Whatever the shake left, the avatar lands upright.
            avatar.ProfileTransform().GetNode().TweenLocalRotate({0, 0, 0}, 0.05f).Unscaled();
        });
}

// Splits the fall over three nodes: the avatar leaps to the splash point, the profile tilts and
// stretches, and the container sinks within the avatar. The splash comes at 0.45 s, when the leap
// ends. Reset is called at 0.55 + 1 + 1.5 = 3.05 s, which leaves the water effect 1.5 s after the
// sinking is over.
void TreasureQuestProgressPopup::FallGuyAnimation(TreasureQuestUserAvatar& avatar, int stepIndex) {
    const Vec2 point = GetFallPoint(stepIndex);
    Node& profile = avatar.ProfileTransform().GetNode();
    Node& container = avatar.ContainerTransform().GetNode();
    const float tilt = Random::Range(Config.FallGuysRotationMin, Config.FallGuysRotationMax);
    // The first part of the sinking starts at 0.35 s and takes 0.2 s, so it ends exactly here, at
    // 0.55, where the slower second part takes the container over. Changing one of these times
    // means changing the others.
    const float under = Config.JumpDuration + 0.1f;  // when it has gone under the surface
    NewSequence()
        .Append(
            avatar.GetNode().TweenLocalJump({point, 0}, Config.JumpPower, 1, Config.JumpDuration).Ease(Ease::InSine))
        .InsertCallback(Config.JumpDuration, [&avatar] { avatar.SetSplashParticleState(true); })
        .Insert(0, profile.TweenLocalRotate({-20, 0, tilt}, 0.2f).Ease(Ease::Linear))
        .Insert(0.05f, profile.TweenScale(Config.ScaleUp, 0.25f).Ease(Ease::OutBack))
        .Insert(0.2f, profile.TweenScale(1, 0.2f).Ease(Ease::InBack))
        .Insert(Config.JumpDuration - 0.1f, container.TweenLocalMoveY(-250, 0.2f).Ease(Ease::Linear))
        .InsertCallback(under, [&avatar] { avatar.SetWaterParticlesState(true); })
        .Insert(under, container.TweenLocalMoveY(-700, 1).Ease(Ease::InSine))
        .Insert(under, profile.ShakeRotation({0, 0, 10}, 0.5f, 0).Ease(Ease::Linear).Yoyo(3))
        .InsertCallback(under + 1 + 1.5f, [&avatar] { avatar.Reset(); })
        .Unscaled();
}

// Dances only when the stone jumped to is the top. On a loss that can still happen: with 7 levels
// and a streak of 6 the crowd reaches 7 and dances without the player.
void TreasureQuestProgressPopup::PlayDanceAnimation(int streak, bool withUser) {
    if (streak < _totalLevels) return;
    if (withUser) _avatarsToDance.push_back(_userAvatar);
    // The delay below grows with the place in the list, so the shuffled order makes the dance
    // start here and there instead of running along the rows.
    Shuffle(_avatarsToDance);
    for (size_t k = 0; k < _avatarsToDance.size(); ++k) {
        TreasureQuestUserAvatar& dancer = *_avatarsToDance[k];
        Node& profile = dancer.ProfileTransform().GetNode();
        const float delay = static_cast<float>(k) * 0.02f;
        // The avatar's mask is the sea's surface below it; the leap lifts the whole avatar, so that nothing of the
        // face is cut off above.
        dancer.GetNode()
            .TweenLocalMoveY(dancer.GetNode().LocalPosition().y + Random::Range(150.0f, 200.0f), 0.25f)
            .Delay(delay)
            .Yoyo(-1)
            .Unscaled();
        profile.TweenScale(1.2f, 0.25f).Delay(delay).Yoyo(-1).Unscaled();
        profile.TweenLocalRotate({0, 0, static_cast<float>(Random::Range(-20, 20))}, 0.25f)
            .Delay(delay)
            .Yoyo(-1)
            .Unscaled();
    }
}

// A Fisher-Yates shuffle: each place swaps with itself or a later one, and the range's exclusive
// end keeps the index valid. The size is taken as a signed int, so for an empty list n - 1 is -1
// and the loop does not run.
void TreasureQuestProgressPopup::Shuffle(std::vector<Handle<TreasureQuestUserAvatar>>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n - 1; ++i) std::swap(list[i], list[Random::Range(i, n)]);
}

// The counters land their new numbers one after the other, each with its stamp, glow and splash.
void TreasureQuestProgressPopup::AnimateInText(float delay) {
    // With the delay of 0.5 used here, the streak's effect is started with 0.5 s and its text
    // changes at 0.7. The participants' effect gets 1.4 s, and their number counts up from 1.5 to
    // 2.2.
    _streakEffect->Play(*_streak, delay, 0.3f);
    _participantsEffect->Play(*_participantsText, delay + 0.9f, 0.5f);
    Run([](TreasureQuestProgressPopup* self, float delay) -> Task {
        co_await RealSeconds(delay + 0.2f);
        self->_streak->SetText(fmt::format("{} / {}", self->_streakCount, self->_totalLevels));
        co_await RealSeconds(0.8f);
        // The counter runs as a float and is cut to whole numbers for the label, so no fractions
        // show on the way up.
        self->Animate(0.0f, static_cast<float>(self->_participants), 0.7f,
                      [self](float n) { self->_participantsText->SetText(TruncateToInt(n)); })
            .Unscaled();
    }(this, delay));
}

}  // namespace tandix
